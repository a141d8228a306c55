// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/npfile/NpFormat.h"
#include "core/physics/Model.h"
#include "core/sweep/ImpurityCheck.h"

namespace olvasti {
namespace {

// Quiet NaN. The notANumber case expects it to pass with no message, while -kInf is refused like
// any other negative value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Turns an optional refusal into its formatted text, or "(none)" when there is none, so each case
// can compare against a single string.
std::string Text(const std::optional<Message>& m) { return m ? m->Format() : "(none)"; }

// One cell and value passed to CheckListValue, with the exact text it should produce. The name
// becomes the test suffix and is what PrintTo shows.
struct ValueCase {
  const char* name;
  ImpurityCell cell;
  double value;
  std::string message;  // "(none)": may stand
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ListValueChecks : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ListValueChecks, RefusedWithTheCellNamed) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(Text(CheckListValue(c.cell, c.value)), c.message);
}

// The row number in the cell appears unchanged in the message: row 2 gives "2 行目", and row 100
// gives "100 行目".
constexpr ImpurityCell kDonorDensity2{ImpurityKind::Donor, 2, ImpurityQuantity::Density};
constexpr ImpurityCell kAcceptorLevel1{ImpurityKind::Acceptor, 1, ImpurityQuantity::Level};

INSTANTIATE_TEST_SUITE_P(
    ImpurityCheck, ListValueChecks,
    ::testing::Values(
        ValueCase{"negativeDensity", kDonorDensity2, -1e16,
                  "ドナーの 2 行目の密度が負なので、0 以上にしてください。"},
        ValueCase{"negativeLevel", kAcceptorLevel1, -45,
                  "アクセプタの 1 行目の準位が負なので、0 以上にしてください。"},
        ValueCase{"tinyNegative", kDonorDensity2, -1e-300,
                  "ドナーの 2 行目の密度が負なので、0 以上にしてください。"},
        ValueCase{"minusInfinity", kAcceptorLevel1, -kInf,
                  "アクセプタの 1 行目の準位が負なので、0 以上にしてください。"},
        ValueCase{"rowAboveNine", {ImpurityKind::Acceptor, 100, ImpurityQuantity::Density}, -1,
                  "アクセプタの 100 行目の密度が負なので、0 以上にしてください。"},
        // Zero is a row without effect; -0 is zero.
        ValueCase{"zero", kDonorDensity2, 0, "(none)"},
        ValueCase{"minusZero", kAcceptorLevel1, -0.0, "(none)"},
        ValueCase{"positive", kDonorDensity2, 1e16, "(none)"},
        ValueCase{"notANumber", kDonorDensity2, kNaN, "(none)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first refusal: donors before acceptors, row by row, density before level.
TEST(ImpurityCheck, FirstNegativeOfBothLists) {
  // The all-zero row {0, 0} stands, because zero is a row without effect. The empty lists below
  // also give no refusal.
  const std::vector<Impurity> fine{{1e16, 39}, {0, 0}};
  EXPECT_EQ(Text(CheckListValues(fine, fine)), "(none)");
  EXPECT_EQ(Text(CheckListValues<Impurity>({}, {})), "(none)");
  // Acceptor row 2 has both a negative density and a negative level. The density is named because
  // it is checked before the level.
  EXPECT_EQ(Text(CheckListValues(fine, std::vector<Impurity>{{1e10, 45}, {-1, -1}})),
            "アクセプタの 2 行目の密度が負なので、0 以上にしてください。");
  // Donor row 2's negative level is reported ahead of acceptor row 1's negative density, because
  // donors are checked before acceptors.
  EXPECT_EQ(Text(CheckListValues(std::vector<Impurity>{{1e16, 39}, {1e15, -45}},
                                 std::vector<Impurity>{{-1e10, 45}})),
            "ドナーの 2 行目の準位が負なので、0 以上にしてください。");
  // The rows Open reads, with their names.
  EXPECT_EQ(Text(CheckListValues(std::vector<NpImpurity>{{"Sb", -1e16, 39}}, std::vector<NpImpurity>{})),
            "ドナーの 1 行目の密度が負なので、0 以上にしてください。");
}

}  // namespace
}  // namespace olvasti
