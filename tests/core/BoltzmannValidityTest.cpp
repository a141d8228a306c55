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

TEST(ValiditySpan, EmptyUntilAPointFails) {
  ValiditySpan span;
  EXPECT_FALSE(span.Any());
  EXPECT_TRUE(std::isnan(span.LowestT()));
  EXPECT_TRUE(std::isnan(span.HighestT()));
  span.Add(PointAt(300, 20));
  EXPECT_FALSE(span.Any());
}

TEST(ValiditySpan, KeepsTheLowestAndHighestFailingTemperatureInAnyOrder) {
  ValiditySpan span;
  span.Add(PointAt(500, 1));    // fails
  span.Add(PointAt(100, 20));   // holds
  span.Add(PointAt(700, 39));   // fails
  span.Add(PointAt(50, -2));    // fails
  span.Add(PointAt(900, 20));   // holds
  span.Add(PointAt(20, 20));    // holds
  ASSERT_TRUE(span.Any());
  EXPECT_EQ(span.LowestT(), 50);
  EXPECT_EQ(span.HighestT(), 700);
}

// The whole run of a sample through the Boltzmann solver, 10 to 1000 K.
ValiditySpan RunSpan(const std::vector<Impurity>& donors, const std::vector<Impurity>& acceptors) {
  ValiditySpan span;
  for (double T = 10; T <= 1000; T += 10) span.Add(SolveFermiLevel(T, kSi, donors, acceptors));
  return span;
}

TEST(ValiditySpan, LightlyDopedSiliconStaysValid) {
  EXPECT_FALSE(RunSpan({{1e15, 45}}, {{1e13, 45}}).Any());
}

TEST(ValiditySpan, DegenerateSiliconFailsOverTheWarmRange) {
  // 1e20 cm^-3 of phosphorus: frozen out near 10 K, where EF sits between the
  // donor level and Ec, some 25 kT below Ec; degenerate once the donors ionise.
  const std::vector<Impurity> donors{{1e20, 45}}, acceptors{{1e17, 45}};
  const ValiditySpan span = RunSpan(donors, acceptors);
  ASSERT_TRUE(span.Any());
  EXPECT_GT(span.LowestT(), 10);
  EXPECT_LE(span.LowestT(), 300);
  EXPECT_EQ(span.HighestT(), 1000);
  // Where the span says Boltzmann fails, Fermi-Dirac counts visibly fewer electrons.
  for (double T : {span.LowestT(), span.HighestT()}) {
    const CarrierPoint b = SolveFermiLevel(T, kSi, donors, acceptors);
    const double Nc1 = StateDensity(kSi.MeRatio, T);
    EXPECT_LT(ElectronDensityFermiDirac(b.EF, b.Eg, Nc1, kSi.Mc, T),
              0.99 * ElectronDensity(b.EF, b.Eg, Nc1, kSi.Mc, T)) << T;
  }
}

// The user's warning names the span's ends as the hover text names a point.
TEST(BoltzmannWarning, NamesTheSpan) {
  ValiditySpan none;
  EXPECT_EQ(BoltzmannWarning(none).Format(), "");

  const std::string tail =
      " K で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません。"
      "フェルミ・ディラック統計で計算してください";
  ValiditySpan one;
  one.Add(PointAt(300, 1));
  EXPECT_EQ(BoltzmannWarning(one).Format(), "T = 300" + tail);

  ValiditySpan two;
  two.Add(PointAt(999.99, 39));
  two.Add(PointAt(10.5, 1));
  EXPECT_EQ(BoltzmannWarning(two).Format(), "T = 10.5〜999.99" + tail);

  // Phosphorus 1e19 over boron 1e17, 10 to 1000 K: the warning the window
  // and the batch command give for this sample.
  EXPECT_EQ(BoltzmannWarning(RunSpan({{1e19, 45}}, {{1e17, 45}})).Format(), "T = 100〜980" + tail);
}

}  // namespace
}  // namespace olvasti
