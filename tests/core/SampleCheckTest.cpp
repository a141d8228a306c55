// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/sweep/SampleCheck.h"
#include "core/sweep/Sweep.h"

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
                   "試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください。"},
        SampleCase{"AllZeroWithNegativeZero", {-0.0, 0, 0, -0.0, 0, 0}, {V::NotChosen, F::Eg0},
                   "試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください。"},
        // Eg(0), alpha and beta of 0 are a sample without a gap shrink.
        SampleCase{"GapConstantsZero", {0, 0, 0, 0.33, 0.55, 6}, {}, ""},
        SampleCase{"ElectronMassZero", Si(&SampleParams::MeRatio, 0), {V::NotPositive, F::MeRatio},
                   "電子の有効質量比 me*/m0 を0より大きくしてください。"},
        SampleCase{"HoleMassNegative", Si(&SampleParams::MhRatio, -0.55), {V::NotPositive, F::MhRatio},
                   "正孔の有効質量比 mh*/m0 を0より大きくしてください。"},
        SampleCase{"ValleysZero", Si(&SampleParams::Mc, 0), {V::NotPositive, F::Mc},
                   "伝導帯の谷の数 Mc を0より大きくしてください。"},
        // Only Mc given: the first failing field speaks.
        SampleCase{"OnlyValleysGiven", {0, 0, 0, 0, 0, 6}, {V::NotPositive, F::MeRatio},
                   "電子の有効質量比 me*/m0 を0より大きくしてください。"},
        SampleCase{"ElectronMassNotANumber", Si(&SampleParams::MeRatio, kNaN), {V::NotFinite, F::MeRatio},
                   "電子の有効質量比 me*/m0 には有限の値を入れてください。"},
        SampleCase{"ValleysInfinite", Si(&SampleParams::Mc, kInf), {V::NotFinite, F::Mc},
                   "伝導帯の谷の数 Mc には有限の値を入れてください。"},
        SampleCase{"GapNotANumber", Si(&SampleParams::Eg0, kNaN), {V::NotFinite, F::Eg0},
                   "禁制帯幅 Eg(0) には有限の値を入れてください。"},
        SampleCase{"AlphaInfinite", Si(&SampleParams::Alpha, -kInf), {V::NotFinite, F::Alpha},
                   "係数 α には有限の値を入れてください。"},
        SampleCase{"BetaInfinite", Si(&SampleParams::Beta, kInf), {V::NotFinite, F::Beta},
                   "係数 β には有限の値を入れてください。"},
        // A finite beta is the sweep's business: beta = -T fails at that T only.
        SampleCase{"BetaNegative", Si(&SampleParams::Beta, -300), {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the band gap over the run

struct GapCase {
  const char* name;
  SampleParams sample;
  SweepRange range;
  std::optional<double> firstNegative;
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class NegativeGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(NegativeGap, FirstTemperatureOfTheRunBelowZero) {
  const GapCase& c = GetParam();
  EXPECT_EQ(FirstNegativeGap(c.range, c.sample), c.firstNegative);
}

// Eg(T) = Eg(0) - alpha T^2/(T + beta) (Varshni); with alpha 40e-4 eV/K and
// Si's Eg(0) and beta it crosses 0 at T = 601.68 K.
INSTANTIATE_TEST_SUITE_P(
    SampleCheck, NegativeGap,
    ::testing::Values(
        GapCase{"Si", MaterialConstants(Material::Si), {10, 1000, 10}, std::nullopt},
        GapCase{"Ge", MaterialConstants(Material::Ge), {1, 1000, 0.5}, std::nullopt},
        GapCase{"AlphaForty", Si(&SampleParams::Alpha, 40), {10, 1000, 10}, 610},
        GapCase{"AlphaFortyInTenths", Si(&SampleParams::Alpha, 40), {10, 1000, 0.1}, 601.7},
        // The run ends at 600 K, before the gap closes; raised to 610 K, after.
        GapCase{"AlphaFortyEndingBefore", Si(&SampleParams::Alpha, 40), {10, 605, 10}, std::nullopt},
        GapCase{"AlphaFortyEndRaised", Si(&SampleParams::Alpha, 40), {10, 609.5, 10}, 610},
        GapCase{"Eg0Negative", Si(&SampleParams::Eg0, -0.1), {10, 1000, 10}, 10},
        // Eg(300 K) divides by zero: minus infinity; below 300 K the gap widens.
        GapCase{"BetaMinusT", Si(&SampleParams::Beta, -300), {10, 1000, 10}, 300},
        // A gap of exactly 0 is a gap.
        GapCase{"GapZero", {0, 0, 0, 0.33, 0.55, 6}, {10, 1000, 10}, std::nullopt},
        // 0/0 at 300 K is no number, not below 0: the run stops there instead.
        GapCase{"GapNotANumber", {1.17, 0, -300, 0.33, 0.55, 6}, {10, 1000, 10}, std::nullopt},
        GapCase{"NoPoint", Si(&SampleParams::Eg0, -0.1), {20, 10, 1}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The bisection finds what a pass over every point finds, also where the
// gap is not monotone over the run: beta < 0 puts a pole at -beta and a turn
// at -2 beta inside the range, alpha < 0 widens the gap with T.
TEST(NegativeGap, AsAPassOverEveryPoint) {
  const SweepRange range{1, 1000, 0.5};
  const TemperatureGrid grid(range);
  for (const double eg0 : {-0.5, 0.0, 0.3, 1.17, 5.0}) {
    for (const double alpha : {-40.0, -4.73, 0.0, 4.73, 40.0}) {
      for (const double beta : {-700.0, -400.0, -250.25, -100.0, -0.5, 0.0, 50.0, 636.0}) {
        const SampleParams sample{eg0, alpha, beta, 0.33, 0.55, 6};
        std::optional<double> pass;
        for (std::uint64_t i = 0; i < grid.Count() && !pass; ++i)
          if (BandGap(sample, grid.At(i)) < 0) pass = grid.At(i);
        EXPECT_EQ(FirstNegativeGap(range, sample), pass)
            << "Eg0 " << eg0 << ", alpha " << alpha << ", beta " << beta;
      }
    }
  }
}

TEST(NegativeGap, MessageNamesTheTemperature) {
  EXPECT_EQ(NegativeGapMessage(610).Format(),
            "T = 610 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。");
  EXPECT_TRUE(NegativeGapMessage(601.7).Format().starts_with("T = 601.7 K で"));
}

}  // namespace
}  // namespace olvasti
