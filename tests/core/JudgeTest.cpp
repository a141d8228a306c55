// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/physics/ConductionType.h"
#include "core/text/FixedTexts.h"
#include "core/physics/Solver.h"
#include "core/materials/MaterialTables.h"

namespace olvasti {
namespace {

using TT = ConductionType;

struct JudgeCase {
  const char* name;
  double n;
  double p;
  std::vector<Impurity> donors;  // densities in cm^-3; the levels do not count
  std::vector<Impurity> acceptors;
  ConductionType expected;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

class JudgeTable : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeTable, OnTheDensityTotals) {
  const JudgeCase& c = GetParam();
  EXPECT_EQ(JudgeConductionType(c.n, c.p, DensityTotal(c.donors), DensityTotal(c.acceptors)), c.expected);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Judge, JudgeTable,
    ::testing::Values(
        // Equal totals: intrinsic whatever n and p.
        JudgeCase{"same1e16_nAbove", 2e22, 1e3, {{1e16, 39}}, {{1e16, 45}}, TT::Intrinsic},
        JudgeCase{"same1e16_pAbove", 1e3, 2e22, {{1e16, 39}}, {{1e16, 45}}, TT::Intrinsic},
        JudgeCase{"same1e16_equal", 5, 5, {{1e16, 39}}, {{1e16, 45}}, TT::Intrinsic},
        JudgeCase{"bothEmpty_nAbove", 7, 3, {}, {}, TT::Intrinsic},
        JudgeCase{"bothEmpty_equal", 0, 0, {}, {}, TT::Intrinsic},
        // A row of 0 adds nothing.
        JudgeCase{"zeroDonorNoAcceptor", 7, 3, {{0, 39}}, {}, TT::Intrinsic},
        // Equal totals over other species and counts.
        JudgeCase{"equalTotalsOtherSplit", 2e22, 1e3, {{1e16, 39}, {1e15, 45}}, {{5e15, 45}, {6e15, 57}},
                  TT::Intrinsic},
        JudgeCase{"equalTotalsCountsDiffer", 1e3, 2e22, {{1e16, 39}, {1e15, 45}}, {{1.1e16, 45}},
                  TT::Intrinsic},
        // 0.1 + 0.2 differs from 0.3 in the last bit: still the same total.
        JudgeCase{"roundingOfTheSum", 2e22, 1e3, {{0.1, 39}, {0.2, 45}}, {{0.3, 45}}, TT::Intrinsic},
        JudgeCase{"withinTolerance", 2e22, 1e3, {{1e16, 39}}, {{1e16 * (1 + 5e-13), 45}}, TT::Intrinsic},
        JudgeCase{"beyondTolerance", 2e22, 1e3, {{1e16, 39}}, {{1e16 * (1 + 3e-12), 45}}, TT::NType},
        // Unequal totals: n against p.
        JudgeCase{"donorsOnly", 1e22, 1e9, {{1e16, 39}}, {}, TT::NType},
        JudgeCase{"acceptorsOnly", 1e9, 1e21, {}, {{1e15, 45}}, TT::PType},
        // A matching density in each list no longer makes it intrinsic.
        JudgeCase{"fourSpecies", 1.1e23, 1e3, {{1e16, 39}, {1e17, 45}}, {{1e16, 45}, {1e10, 57}}, TT::NType},
        JudgeCase{"secondMatchesSecond", 1e3, 2e22, {{1e16, 39}, {1e15, 45}}, {{1e14, 45}, {1e15, 57}},
                  TT::PType},
        // A total that is not a number (a cell that is not one) never is intrinsic.
        JudgeCase{"notANumber", 2e22, 1e3, {{kNaN, 39}}, {{kNaN, 45}}, TT::NType},
        // n == p with unequal totals.
        JudgeCase{"equalCarriers", 6.178e15, 6.178e15, {{1e16, 39}, {1e15, 45}}, {{1e15, 45}}, TT::Undecided},
        JudgeCase{"equalCarriers_donorsOnly", 0, 0, {{1e16, 39}}, {}, TT::Undecided}),
    [](const auto& info) { return std::string(info.param.name); });

// One donor 1e16 and one acceptor 1e10 in silicon, at the solver's rows.
class SiliconRows : public ::testing::TestWithParam<double> {};

TEST_P(SiliconRows, DonorDopedSiliconIsNType) {
  const std::vector<Impurity> donors{{1e16, 45}};
  const std::vector<Impurity> acceptors{{1e10, 45}};
  const CarrierPoint pt = SolveFermiLevel(GetParam(), MaterialConstants(Material::Si), donors, acceptors);
  const ConductionType t = JudgeConductionType(pt.n, pt.p, DensityTotal(donors), DensityTotal(acceptors));
  EXPECT_EQ(t, TT::NType);
  EXPECT_EQ(JudgementTexts(t).PnType, "n形半導体");
  EXPECT_EQ(JudgementTexts(t).MajorityCarrier, "電子");
}

INSTANTIATE_TEST_SUITE_P(Judge, SiliconRows, ::testing::Values(10.0, 300.0, 1000.0));

struct TextsCase {
  ConductionType type;
  std::string_view pn;
  std::string_view carrier;
};

class JudgementTextsTable : public ::testing::TestWithParam<TextsCase> {};

TEST_P(JudgementTextsTable, FieldTexts) {
  const TextsCase& c = GetParam();
  EXPECT_EQ(JudgementTexts(c.type).PnType, c.pn);
  EXPECT_EQ(JudgementTexts(c.type).MajorityCarrier, c.carrier);
}

INSTANTIATE_TEST_SUITE_P(Judge, JudgementTextsTable,
                         ::testing::Values(TextsCase{TT::Intrinsic, "真性半導体", "電子？正孔？"},
                                           TextsCase{TT::NType, "n形半導体", "電子"},
                                           TextsCase{TT::PType, "p形半導体", "正孔"},
                                           // Leaves both fields as they are.
                                           TextsCase{TT::Undecided, "", ""}));

}  // namespace
}  // namespace olvasti
