// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/physics/BoltzmannValidity.h"
#include "core/physics/Solver.h"

namespace olvasti {
namespace {

const SampleParams kSi = MaterialConstants(Material::Si);

// A point at temperature T whose level lies `fromEv` kT above Ev in a gap of
// `gapKT` kT.
CarrierPoint PointAt(double T, double fromEv, double gapKT = 40) {
  const Extended kT = static_cast<Extended>(phys::k) * T;
  CarrierPoint pt;
  pt.T = T;
  pt.Eg = static_cast<double>(gapKT * kT);
  pt.EF = fromEv * kT;
  return pt;
}

struct ValidityCase {
  double fromEv;  // in kT, in a gap of 40 kT
  bool outside;
};

void PrintTo(const ValidityCase& c, std::ostream* os) { *os << "EF = Ev + " << c.fromEv << " kT"; }

class OutsideBoltzmannValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(OutsideBoltzmannValidityTest, JudgesThreeKTFromEitherEdge) {
  const ValidityCase c = GetParam();
  for (double T : {4.0, 300.0, 1000.0})
    EXPECT_EQ(OutsideBoltzmannValidity(PointAt(T, c.fromEv)), c.outside) << c.fromEv << " kT, " << T << " K";
}

INSTANTIATE_TEST_SUITE_P(Levels, OutsideBoltzmannValidityTest,
                         ::testing::Values(ValidityCase{20, false}, ValidityCase{3.01, false},
                                           ValidityCase{2.99, true}, ValidityCase{0, true},
                                           ValidityCase{-5, true}, ValidityCase{36.99, false},
                                           ValidityCase{37.01, true}, ValidityCase{40, true},
                                           ValidityCase{45, true}));

TEST(OutsideBoltzmannValidity, PointsWithoutCarriersAreNotJudged) {
  for (double T : {0.0, -10.0, std::numeric_limits<double>::quiet_NaN()}) {
    CarrierPoint pt = SolveFermiLevel(T, kSi, {}, {});
    EXPECT_FALSE(OutsideBoltzmannValidity(pt)) << T;
  }
}

TEST(ValiditySpans, EmptyUntilAPointFails) {
  ValiditySpans spans;
  EXPECT_FALSE(spans.Any());
  spans.Add(PointAt(300, 20));
  EXPECT_FALSE(spans.Any());
  EXPECT_TRUE(spans.Spans().empty());
}

// A point that holds ends the span before it; a span may be one point.
TEST(ValiditySpans, KeepsEachStretchOfConsecutiveFailingPoints) {
  ValiditySpans spans;
  spans.Add(PointAt(10, 1));    // fails
  spans.Add(PointAt(20, 39));   // fails
  spans.Add(PointAt(30, 20));   // holds
  spans.Add(PointAt(40, -2));   // fails
  spans.Add(PointAt(50, 20));   // holds
  spans.Add(PointAt(60, 20));   // holds
  spans.Add(PointAt(70, 45));   // fails
  spans.Add(PointAt(80, 2));    // fails
  spans.Add(PointAt(90, 0));    // fails
  ASSERT_TRUE(spans.Any());
  EXPECT_EQ(spans.Spans(), (std::vector<FailingSpan>{{10, 20}, {40, 40}, {70, 90}}));
}

// The whole run of a sample through the Boltzmann solver, 10 to 1000 K.
ValiditySpans RunSpans(const SampleParams& sample, const std::vector<Impurity>& donors,
                       const std::vector<Impurity>& acceptors) {
  ValiditySpans spans;
  for (double T = 10; T <= 1000; T += 10) spans.Add(SolveFermiLevel(T, sample, donors, acceptors));
  return spans;
}

TEST(ValiditySpans, LightlyDopedSiliconStaysValid) {
  EXPECT_FALSE(RunSpans(kSi, {{1e15, 45}}, {{1e13, 45}}).Any());
}

TEST(ValiditySpans, DegenerateSiliconFailsOverTheWarmRange) {
  // 1e20 cm^-3 of phosphorus: frozen out near 10 K, where EF sits between the
  // donor level and Ec, some 25 kT below Ec; degenerate once the donors ionise.
  const std::vector<Impurity> donors{{1e20, 45}}, acceptors{{1e17, 45}};
  const ValiditySpans spans = RunSpans(kSi, donors, acceptors);
  ASSERT_EQ(spans.Spans().size(), 1u);
  const FailingSpan span = spans.Spans().front();
  EXPECT_GT(span.FirstT, 10);
  EXPECT_LE(span.FirstT, 300);
  EXPECT_EQ(span.LastT, 1000);
  // Where the span says Boltzmann fails, Fermi-Dirac counts visibly fewer electrons.
  for (double T : {span.FirstT, span.LastT}) {
    const CarrierPoint b = SolveFermiLevel(T, kSi, donors, acceptors);
    const double Nc1 = StateDensity(kSi.MeRatio, T);
    EXPECT_LT(ElectronDensityFermiDirac(b.EF, b.Eg, Nc1, kSi.Mc, T),
              0.99 * ElectronDensity(b.EF, b.Eg, Nc1, kSi.Mc, T)) << T;
  }
}

// Germanium with 3e17 cm^-3 of arsenic (13 meV): EF lies within 3 kT of Ec
// while the donors hold their electrons (30 to 180 K), keeps clear in
// between, and from 790 K on, where the gap has shrunk below 7 kT, the
// donors' electrons put it within 3 kT of Ec again.
TEST(ValiditySpans, ArsenicInGermaniumFailsInTwoSpans) {
  const ValiditySpans spans = RunSpans(MaterialConstants(Material::Ge), {{3e17, 13}}, {});
  EXPECT_EQ(spans.Spans(), (std::vector<FailingSpan>{{30, 180}, {790, 1000}}));
}

// The user's warning names each span's ends as the hover text names a point.
TEST(BoltzmannWarning, NamesEachSpan) {
  ValiditySpans none;
  EXPECT_EQ(BoltzmannWarning(none).Format(), "");

  const std::string tail =
      " で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません。"
      "フェルミ・ディラック統計で計算してください。";
  ValiditySpans one;
  one.Add(PointAt(300, 1));
  EXPECT_EQ(BoltzmannWarning(one).Format(), "T = 300 K" + tail);

  ValiditySpans two;
  two.Add(PointAt(10.5, 1));
  two.Add(PointAt(999.99, 39));
  EXPECT_EQ(BoltzmannWarning(two).Format(), "T = 10.5〜999.99 K" + tail);

  // Phosphorus 1e19 over boron 1e17 in Si, and arsenic 3e17 in Ge, 10 to
  // 1000 K: the warnings the window and the batch command give.
  EXPECT_EQ(BoltzmannWarning(RunSpans(kSi, {{1e19, 45}}, {{1e17, 45}})).Format(), "T = 100〜980 K" + tail);
  EXPECT_EQ(BoltzmannWarning(RunSpans(MaterialConstants(Material::Ge), {{3e17, 13}}, {})).Format(),
            "T = 30〜180 K, 790〜1000 K" + tail);
}

// Spans of one point name one temperature; after the fifth span "…".
TEST(BoltzmannWarning, NamesTheFirstFiveSpans) {
  const std::string tail =
      " で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません。"
      "フェルミ・ディラック統計で計算してください。";
  ValiditySpans spans;
  for (int k = 1; k <= 14; ++k) spans.Add(PointAt(100 * k, k % 2 == 1 || k == 6 ? 1 : 20));
  // Fails at 100, 300, 500 to 700, 900, 1100 and 1300 K: six spans.
  ASSERT_EQ(spans.Spans().size(), 6u);
  EXPECT_EQ(BoltzmannWarning(spans).Format(), "T = 100 K, 300 K, 500〜700 K, 900 K, 1100 K, …" + tail);

  ValiditySpans five;
  for (int k = 1; k <= 10; ++k) five.Add(PointAt(100 * k, k % 2 == 1 ? 1 : 20));
  ASSERT_EQ(five.Spans().size(), 5u);
  EXPECT_EQ(BoltzmannWarning(five).Format(), "T = 100 K, 300 K, 500 K, 700 K, 900 K" + tail);
}

}  // namespace
}  // namespace olvasti
