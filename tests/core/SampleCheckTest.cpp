#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/sweep/SampleCheck.h"

namespace olvasti {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct SampleCase {
  const char* name;
  SampleParams sample;
  SampleCheck check;
  std::string message;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class SampleChecks : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleChecks, VerdictFieldAndMessage) {
  const SampleCase& c = GetParam();
  EXPECT_EQ(CheckSample(c.sample), c.check);
  EXPECT_EQ(SampleMessage(CheckSample(c.sample)).Format(), c.message);
}

using V = SampleVerdict;
using F = SampleField;

// Si with one constant changed.
SampleParams Si(double SampleParams::*field, double value) {
  SampleParams s = MaterialConstants(Material::Si);
  s.*field = value;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    SampleCheck, SampleChecks,
    ::testing::Values(
        SampleCase{"Si", MaterialConstants(Material::Si), {}, ""},
        SampleCase{"Ge", MaterialConstants(Material::Ge), {}, ""},
        // What a file saved before a sample was chosen holds.
        SampleCase{"AllZero", {}, {V::NotChosen, F::Eg0},
                   "試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください"},
        SampleCase{"AllZeroWithNegativeZero", {-0.0, 0, 0, -0.0, 0, 0}, {V::NotChosen, F::Eg0},
                   "試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください"},
        // Eg(0), alpha and beta of 0 are a sample without a gap shrink.
        SampleCase{"GapConstantsZero", {0, 0, 0, 0.33, 0.55, 6}, {}, ""},
        SampleCase{"ElectronMassZero", Si(&SampleParams::MeRatio, 0), {V::NotPositive, F::MeRatio},
                   "電子の有効質量比 me*/m0 を0より大きくしてください"},
        SampleCase{"HoleMassNegative", Si(&SampleParams::MhRatio, -0.55), {V::NotPositive, F::MhRatio},
                   "正孔の有効質量比 mh*/m0 を0より大きくしてください"},
        SampleCase{"ValleysZero", Si(&SampleParams::Mc, 0), {V::NotPositive, F::Mc},
                   "伝導帯の谷の数 Mc を0より大きくしてください"},
        // Only Mc given: the first failing field speaks.
        SampleCase{"OnlyValleysGiven", {0, 0, 0, 0, 0, 6}, {V::NotPositive, F::MeRatio},
                   "電子の有効質量比 me*/m0 を0より大きくしてください"},
        SampleCase{"ElectronMassNotANumber", Si(&SampleParams::MeRatio, kNaN), {V::NotFinite, F::MeRatio},
                   "電子の有効質量比 me*/m0 には有限の値を入れてください"},
        SampleCase{"ValleysInfinite", Si(&SampleParams::Mc, kInf), {V::NotFinite, F::Mc},
                   "伝導帯の谷の数 Mc には有限の値を入れてください"},
        SampleCase{"GapNotANumber", Si(&SampleParams::Eg0, kNaN), {V::NotFinite, F::Eg0},
                   "禁制帯幅 Eg(0) には有限の値を入れてください"},
        SampleCase{"AlphaInfinite", Si(&SampleParams::Alpha, -kInf), {V::NotFinite, F::Alpha},
                   "係数 α には有限の値を入れてください"},
        SampleCase{"BetaInfinite", Si(&SampleParams::Beta, kInf), {V::NotFinite, F::Beta},
                   "係数 β には有限の値を入れてください"},
        // A finite beta is the sweep's business: beta = -T fails at that T only.
        SampleCase{"BetaNegative", Si(&SampleParams::Beta, -300), {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvasti
