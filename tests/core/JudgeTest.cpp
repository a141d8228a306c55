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
using Texts = std::vector<std::string>;

struct JudgeCase {
  const char* name;
  double n;
  double p;
  Texts donors;
  Texts acceptors;
  ConductionType expected;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

class JudgeTable : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeTable, WithStdString) {
  const JudgeCase& c = GetParam();
  EXPECT_EQ(JudgeConductionType(c.n, c.p, c.donors, c.acceptors), c.expected);
}

TEST_P(JudgeTable, WithStringView) {
  const JudgeCase& c = GetParam();
  const std::vector<std::string_view> donors(c.donors.begin(), c.donors.end());
  const std::vector<std::string_view> acceptors(c.acceptors.begin(), c.acceptors.end());
  EXPECT_EQ(JudgeConductionType(c.n, c.p, donors, acceptors), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Judge, JudgeTable,
    ::testing::Values(
        // Equal counts with an identical density text: intrinsic whatever n and p.
        JudgeCase{"same1e16_nAbove", 2e22, 1e3, {"1e16"}, {"1e16"}, TT::Intrinsic},
        JudgeCase{"same1e16_pAbove", 1e3, 2e22, {"1e16"}, {"1e16"}, TT::Intrinsic},
        JudgeCase{"same1e16_equal", 5, 5, {"1e16"}, {"1e16"}, TT::Intrinsic},
        JudgeCase{"donorsOnly", 1e22, 1e9, {"1e16"}, {}, TT::NType},
        JudgeCase{"twoDonorsOnly", 1e22, 1e9, {"1e16", "1e15"}, {}, TT::NType},
        JudgeCase{"acceptorsOnly", 1e9, 1e21, {}, {"1e15"}, TT::PType},
        JudgeCase{"bothEmpty_nAbove", 7, 3, {}, {}, TT::Intrinsic},
        JudgeCase{"bothEmpty_equal", 0, 0, {}, {}, TT::Intrinsic},
        // Compared as written, not as numbers.
        JudgeCase{"caseDiffers_nAbove", 2e22, 1e3, {"1e16"}, {"1E16"}, TT::NType},
        JudgeCase{"caseDiffers_pAbove", 1e3, 2e22, {"1e16"}, {"1E16"}, TT::PType},
        JudgeCase{"trailingBlankDiffers", 1e3, 2e22, {"1e16 "}, {"1e16"}, TT::PType},
        JudgeCase{"sameValueOtherText", 1e3, 2e22, {"1.0E+16"}, {"1e16"}, TT::PType},
        // Any donor text against any acceptor text.
        JudgeCase{"secondMatchesSecond", 2e22, 1e3, {"1e16", "1e15"}, {"1e14", "1e15"}, TT::Intrinsic},
        JudgeCase{"firstMatchesSecond", 1e3, 2e22, {"1e15", "1e16"}, {"1e14", "1e15"}, TT::Intrinsic},
        JudgeCase{"twoNoMatch", 1e3, 2e22, {"1e16", "1e15"}, {"1e14", "1e13"}, TT::PType},
        // The counts decide before the texts.
        JudgeCase{"countsDiffer_nAbove", 2e22, 1e3, {"1e16", "1e15"}, {"1e15"}, TT::NType},
        JudgeCase{"countsDiffer_pAbove", 1e3, 2e22, {"1e16", "1e15"}, {"1e15"}, TT::PType},
        // n == p with nothing else deciding.
        JudgeCase{"equalCarriers_countsDiffer", 6.178e15, 6.178e15, {"1e16", "1e15"}, {"1e15"},
                  TT::Undecided},
        JudgeCase{"equalCarriers_noMatch", 0, 0, {"1e16"}, {"1e10"}, TT::Undecided},
        JudgeCase{"equalCarriers_donorsOnly", 0, 0, {"1e16"}, {}, TT::Undecided}),
    [](const auto& info) { return std::string(info.param.name); });

// One donor 1e16 and one acceptor 1e10 in silicon, at the solver's rows.
class SiliconRows : public ::testing::TestWithParam<double> {};

TEST_P(SiliconRows, DonorDopedSiliconIsNType) {
  const std::vector<Impurity> donors{{1e16, 45}};
  const std::vector<Impurity> acceptors{{1e10, 45}};
  const CarrierPoint pt = SolveFermiLevel(GetParam(), MaterialConstants(Material::Si), donors, acceptors);
  const ConductionType t = JudgeConductionType(pt.n, pt.p, Texts{"1e16"}, Texts{"1e10"});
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
