// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "NeutralityReference.h"
#include "Tolerance.h"
#include "core/materials/MaterialTables.h"
#include "core/physics/FermiDirac.h"
#include "core/physics/Solver.h"

namespace olvasti {
namespace {

using test::Mp;
using test::Near;
using test::ReferenceNeutrality;
using test::Within;

constexpr double kToEV = phys::JouleToEV;
const SampleParams kSi = MaterialConstants(Material::Si);
const SampleParams kGe = MaterialConstants(Material::Ge);

double KT(double T) { return phys::k * T; }

// n + sum NA- against p + sum ND+ at the point's level, with the model's own
// functions: the relative mismatch of the two sides.
double NeutralityMismatch(const CarrierPoint& pt, std::span<const Impurity> donors,
                          std::span<const Impurity> acceptors) {
  Extended negative = pt.n, positive = pt.p;
  for (const Impurity& a : acceptors) negative += IonisedAcceptorDensity(a, pt.EF, pt.T);
  for (const Impurity& d : donors) positive += IonisedDonorDensity(d, pt.Eg, pt.EF, pt.T);
  return static_cast<double>(std::fabs(negative - positive) / std::fmax(negative, positive));
}

struct SampleCase {
  const char* name;
  SampleParams sample;
  std::vector<Impurity> donors;
  std::vector<Impurity> acceptors;
  double T;
};

std::string CaseName(const ::testing::TestParamInfo<SampleCase>& info) { return info.param.name; }
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

const std::vector<Impurity> kLightDonors{{1e15, 45}};
const std::vector<Impurity> kLightAcceptors{{1e13, 45}};
// Phosphorus and boron at the densities where silicon turns degenerate.
const std::vector<Impurity> kHeavyDonors{{1e20, 45}};
const std::vector<Impurity> kCounterAcceptors{{1e17, 45}};
const std::vector<Impurity> kHeavyAcceptors{{5e20, 45}};
const std::vector<Impurity> kCounterDonors{{1e17, 45}};
const std::vector<Impurity> kGeDonors{{1e17, 13}, {2e16, 9.6}};
const std::vector<Impurity> kGeAcceptors{{3e15, 11}};

const std::vector<SampleCase> kSamples{
    {"LightSi30", kSi, kLightDonors, kLightAcceptors, 30},
    {"LightSi100", kSi, kLightDonors, kLightAcceptors, 100},
    {"LightSi300", kSi, kLightDonors, kLightAcceptors, 300},
    {"LightSi700", kSi, kLightDonors, kLightAcceptors, 700},
    {"DegenerateNSi20", kSi, kHeavyDonors, kCounterAcceptors, 20},
    {"DegenerateNSi100", kSi, kHeavyDonors, kCounterAcceptors, 100},
    {"DegenerateNSi300", kSi, kHeavyDonors, kCounterAcceptors, 300},
    {"DegenerateNSi600", kSi, kHeavyDonors, kCounterAcceptors, 600},
    {"DegeneratePSi100", kSi, kCounterDonors, kHeavyAcceptors, 100},
    {"DegeneratePSi300", kSi, kCounterDonors, kHeavyAcceptors, 300},
    {"DegeneratePSi500", kSi, kCounterDonors, kHeavyAcceptors, 500},
    {"DegeneratePSi900", kSi, kCounterDonors, kHeavyAcceptors, 900},
    {"Ge500", kGe, kGeDonors, kGeAcceptors, 500},
    {"Ge800", kGe, kGeDonors, kGeAcceptors, 800},
    {"Ge1000", kGe, kGeDonors, kGeAcceptors, 1000},
    {"IntrinsicGe700", kGe, {}, {}, 700},
};

class FermiDiracSolverTest : public ::testing::TestWithParam<SampleCase> {
 protected:
  CarrierPoint Solve() const {
    const SampleCase& c = GetParam();
    return SolveFermiLevel(c.T, c.sample, c.donors, c.acceptors, Statistics::FermiDirac);
  }
};

// The level is checked first by the sign of the 50-digit balance 1e-8 eV to
// either side, which alone bounds its error; bisection between the two then
// gives the 40-digit level and densities.
TEST_P(FermiDiracSolverTest, MatchesTheFortyDigitSolution) {
  const SampleCase& c = GetParam();
  const CarrierPoint pt = Solve();
  const ReferenceNeutrality reference(c.T, c.sample, c.donors, c.acceptors);
  const Mp step = Mp("1e-8") * Mp(phys::q);
  const Mp lower = Mp(pt.EF) - step, upper = Mp(pt.EF) + step;
  ASSERT_LT(reference.Excess(lower), 0) << "the level lies more than 1e-8 eV too high";
  ASSERT_GT(reference.Excess(upper), 0) << "the level lies more than 1e-8 eV too low";

  const Mp EF = reference.Solve(lower, upper);
  EXPECT_TRUE(Within(static_cast<double>(pt.EF) * kToEV, static_cast<double>(EF / Mp(phys::q)), 1e-8));
  EXPECT_TRUE(Near(pt.n, static_cast<double>(reference.ElectronDensity(EF)), 1e-6));
  EXPECT_TRUE(Near(pt.p, static_cast<double>(reference.HoleDensity(EF)), 1e-6));
  EXPECT_EQ(pt.T, c.T);
  EXPECT_EQ(pt.Eg, static_cast<double>(BandGap(c.sample, c.T)));
}

TEST_P(FermiDiracSolverTest, SatisfiesNeutrality) {
  const SampleCase& c = GetParam();
  const CarrierPoint pt = Solve();
  EXPECT_LE(NeutralityMismatch(pt, c.donors, c.acceptors), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Samples, FermiDiracSolverTest, ::testing::ValuesIn(kSamples), CaseName);

// Heavy boron fills the top of the valence band: EF sinks below Ev, which the
// 50-digit balance confirms (it is already positive at Ev).
class DegeneratePTypeTest : public ::testing::TestWithParam<double> {};

TEST_P(DegeneratePTypeTest, LevelLiesBelowTheValenceEdge) {
  const double T = GetParam();
  const CarrierPoint pt = SolveFermiLevel(T, kSi, kCounterDonors, kHeavyAcceptors, Statistics::FermiDirac);
  const ReferenceNeutrality reference(T, kSi, kCounterDonors, kHeavyAcceptors);
  ASSERT_GT(reference.Excess(Mp(phys::Ev)), 0);
  EXPECT_LT(pt.EF, phys::Ev);
  // There the Boltzmann tail would overcount the holes.
  const double Nv = StateDensity(kSi.MhRatio, T);
  EXPECT_LT(pt.p, HoleDensity(pt.EF, Nv, T));
}

INSTANTIATE_TEST_SUITE_P(Si, DegeneratePTypeTest, ::testing::Values(300.0, 500.0));

// Far from both edges the Fermi-Dirac occupation is the Boltzmann tail: with EF
// at least 20 kT inside, F1/2 and exp differ by less than e^-20 / 2^(3/2) = 7e-10.
class NonDegenerateTest : public ::testing::TestWithParam<double> {};

const std::vector<Impurity> kTraceDonors{{1e10, 45}};
const std::vector<Impurity> kTraceAcceptors{{1e9, 45}};

TEST_P(NonDegenerateTest, AgreesWithBoltzmann) {
  const double T = GetParam();
  const CarrierPoint b = SolveFermiLevel(T, kSi, kTraceDonors, kTraceAcceptors);
  const CarrierPoint fd = SolveFermiLevel(T, kSi, kTraceDonors, kTraceAcceptors, Statistics::FermiDirac);
  ASSERT_GT(b.Eg - b.EF, 20 * KT(T));
  ASSERT_GT(b.EF, 20 * KT(T));

  EXPECT_TRUE(Near(static_cast<double>(fd.EF), static_cast<double>(b.EF), 1e-9));
  const double Nc1 = StateDensity(kSi.MeRatio, T), Nv = StateDensity(kSi.MhRatio, T);
  EXPECT_TRUE(Near(fd.n, ElectronDensity(fd.EF, fd.Eg, Nc1, kSi.Mc, T), 1e-9));
  EXPECT_TRUE(Near(fd.p, HoleDensity(fd.EF, Nv, T), 1e-9));
  // The Boltzmann solver stops at the 34th midpoint, which may lie Eg/2^34
  // from the root: that much of kT it may miss in n and p.
  const double resolution = b.Eg / std::ldexp(1.0, 34) / KT(T);
  EXPECT_TRUE(Near(fd.n, b.n, 1e-9 + resolution));
  EXPECT_TRUE(Near(fd.p, b.p, 1e-9 + resolution));
}

INSTANTIATE_TEST_SUITE_P(Si, NonDegenerateTest, ::testing::Values(150.0, 200.0, 250.0, 300.0));

// The Boltzmann choice is the Boltzmann solver, to the bit.
struct StatisticsChoiceCase {
  const SampleParams* sample;
  std::vector<Impurity> donors;
  std::vector<Impurity> acceptors;
};
void PrintTo(const StatisticsChoiceCase& c, std::ostream* os) {
  *os << (c.sample == &kGe ? "Ge" : "Si") << ", " << c.donors.size() << " donors, "
      << c.acceptors.size() << " acceptors";
}

class BoltzmannChoiceTest : public ::testing::TestWithParam<StatisticsChoiceCase> {};

TEST_P(BoltzmannChoiceTest, IsTheBoltzmannSolverBitForBit) {
  const StatisticsChoiceCase& c = GetParam();
  for (double T : {0.0, 5.0, 10.0, 77.0, 300.0, 1000.0}) {
    const CarrierPoint a = SolveFermiLevel(T, *c.sample, c.donors, c.acceptors);
    const CarrierPoint b = SolveFermiLevel(T, *c.sample, c.donors, c.acceptors, Statistics::Boltzmann);
    EXPECT_EQ(a.EF, b.EF) << T;
    EXPECT_EQ(a.n, b.n) << T;
    EXPECT_EQ(a.p, b.p) << T;
    EXPECT_EQ(a.Eg, b.Eg) << T;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, BoltzmannChoiceTest,
    ::testing::Values(StatisticsChoiceCase{&kSi, {}, {}},
                      StatisticsChoiceCase{&kSi, {{1e16, 45}}, {{1e10, 45}}},
                      StatisticsChoiceCase{&kSi, kHeavyDonors, kCounterAcceptors},
                      StatisticsChoiceCase{&kGe, kGeDonors, kGeAcceptors}));

class FermiDiracNonPositiveTemperatureTest : public ::testing::TestWithParam<double> {};

TEST_P(FermiDiracNonPositiveTemperatureTest, NoCarriersAndEFAtMidGap) {
  const double T = GetParam();
  const CarrierPoint pt = SolveFermiLevel(T, kSi, kLightDonors, kLightAcceptors, Statistics::FermiDirac);
  EXPECT_EQ(pt.n, 0.0);
  EXPECT_EQ(pt.p, 0.0);
  EXPECT_EQ(pt.Eg, kSi.Eg0 * phys::q);
  EXPECT_EQ(pt.EF, BandGap(kSi, 0) * 0.5L);
}

INSTANTIATE_TEST_SUITE_P(FermiDirac, FermiDiracNonPositiveTemperatureTest,
                         ::testing::Values(0.0, -0.0, -10.0, -1e300,
                                           std::numeric_limits<double>::quiet_NaN(),
                                           -std::numeric_limits<double>::infinity()));

// Samples past the ordinary: levels typed inside a band, so that the bracket
// must widen past 1 eV; no gap; temperatures outside the physical range. The
// solver ends with finite, non-negative numbers, and where the balance can be
// resolved in double it holds.
struct HardCase {
  const char* name;
  SampleParams sample;
  std::vector<Impurity> donors;
  std::vector<Impurity> acceptors;
  double T;
  bool balanced;  // whether the balance can be resolved in double at this T
};

void PrintTo(const HardCase& c, std::ostream* os) { *os << c.name; }

class FermiDiracHardCaseTest : public ::testing::TestWithParam<HardCase> {};

TEST_P(FermiDiracHardCaseTest, EndsFiniteAndBalanced) {
  const HardCase& c = GetParam();
  const CarrierPoint pt = SolveFermiLevel(c.T, c.sample, c.donors, c.acceptors, Statistics::FermiDirac);
  EXPECT_TRUE(std::isfinite(static_cast<double>(pt.EF)));
  EXPECT_TRUE(std::isfinite(pt.n) && pt.n >= 0) << pt.n;
  EXPECT_TRUE(std::isfinite(pt.p) && pt.p >= 0) << pt.p;
  if (c.balanced) {
    EXPECT_LE(NeutralityMismatch(pt, c.donors, c.acceptors), 1e-9);
  }
}

const std::vector<Impurity> kDeepInBand{{1e23, -20000}};

SampleParams NoGap() {
  SampleParams s = kSi;
  s.Eg0 = 0;
  s.Alpha = 0;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    FermiDirac, FermiDiracHardCaseTest,
    ::testing::Values(
        // 1e23 cm^-3 of donors 20 eV up in the conduction band, all ionised:
        // EF about 7 eV above Ec. The acceptor counterpart puts it 14 eV below Ev.
        HardCase{"DonorsBeyondOneElectronVolt", kSi, kDeepInBand, {}, 300, true},
        HardCase{"DonorsBeyondOneElectronVoltAt4K", kSi, kDeepInBand, {}, 4, true},
        HardCase{"AcceptorsBeyondOneElectronVolt", kSi, {}, kDeepInBand, 300, true},
        HardCase{"HeavyDonors", kSi, {{1e25, 45}}, {}, 300, true},
        // A donor level typed 2 eV above Ec gives all its electrons to the band.
        HardCase{"DonorLevelAboveTheBand", kSi, {{1e20, -2000}}, {}, 300, true},
        HardCase{"NoGap", NoGap(), {{1e16, 45}}, {{1e10, 45}}, 300, true},
        HardCase{"MilliKelvin", kSi, {{1e16, 45}}, {{1e10, 45}}, 1e-3, false},
        HardCase{"NoStatesLeft", kSi, {{1e16, 45}}, {{1e10, 45}}, 1e-250, false},
        HardCase{"IntrinsicAt5K", kSi, {}, {}, 5, false},
        HardCase{"GapClosedByHeat", kSi, {{1e16, 45}}, {}, 1e5, true},
        HardCase{"ZeroDensities", kSi, {{0, 45}}, {{0, 45}}, 300, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FermiDiracSolver, BracketWidensPastOneElectronVolt) {
  const CarrierPoint above = SolveFermiLevel(300, kSi, kDeepInBand, {}, Statistics::FermiDirac);
  EXPECT_GT(above.EF - above.Eg, phys::q);
  EXPECT_TRUE(Near(above.n, 1e23 * phys::PerCm3ToPerM3, 1e-9));
  const CarrierPoint below = SolveFermiLevel(300, kSi, {}, kDeepInBand, Statistics::FermiDirac);
  EXPECT_LT(below.EF, phys::Ev - phys::q);
  EXPECT_TRUE(Near(below.p, 1e23 * phys::PerCm3ToPerM3, 1e-9));
}

TEST(FermiDiracSolver, IntrinsicSiliconAt5KStopsAtMidGap) {
  // Both carrier counts vanish in double there, as under Boltzmann statistics.
  const CarrierPoint pt = SolveFermiLevel(5, kSi, {}, {}, Statistics::FermiDirac);
  EXPECT_EQ(pt.n, 0.0);
  EXPECT_EQ(pt.p, 0.0);
  EXPECT_TRUE(Within(static_cast<double>(pt.EF / BandGap(kSi, 5)), 0.5, 1e-15));
}

// The densities themselves.

TEST(FermiDiracDensities, AreTheBoltzmannDensitiesDeepInTheGap) {
  const double T = 300;
  const double Ec = static_cast<double>(BandGap(kSi, T));
  const double Nc1 = StateDensity(kSi.MeRatio, T), Nv = StateDensity(kSi.MhRatio, T);
  const Extended mid = Ec / 2.0L;
  EXPECT_TRUE(Near(ElectronDensityFermiDirac(mid, Ec, Nc1, kSi.Mc, T),
                   ElectronDensity(mid, Ec, Nc1, kSi.Mc, T), 1e-9));
  EXPECT_TRUE(Near(HoleDensityFermiDirac(mid, Nv, T), HoleDensity(mid, Nv, T), 1e-9));
}

TEST(FermiDiracDensities, AtTheBandEdgeCountF12OfZero) {
  const double T = 300;
  const double Ec = static_cast<double>(BandGap(kSi, T));
  const double Nc1 = StateDensity(kSi.MeRatio, T), Nv = StateDensity(kSi.MhRatio, T);
  EXPECT_TRUE(Near(ElectronDensityFermiDirac(Ec, Ec, Nc1, kSi.Mc, T), Nc1 * kSi.Mc * 0.76514702462540794, 1e-15));
  EXPECT_TRUE(Near(HoleDensityFermiDirac(0.0L, Nv, T), Nv * 0.76514702462540794, 1e-15));
}

TEST(FermiDiracDensities, NoTemperatureOrNoStatesGiveNoCarriers) {
  const double Ec = static_cast<double>(BandGap(kSi, 0));
  EXPECT_EQ(ElectronDensityFermiDirac(Ec, Ec, 1e25, 6, 0), 0.0);
  EXPECT_EQ(HoleDensityFermiDirac(0.0L, 1e25, -5), 0.0);
  // F1/2 overflows this far into the band; without states that is still 0, not NaN.
  EXPECT_EQ(ElectronDensityFermiDirac(Ec * 1e10L, Ec, 0, 6, 1e-200), 0.0);
  EXPECT_EQ(HoleDensityFermiDirac(-1e-9L, 0, 1e-200), 0.0);
}

}  // namespace
}  // namespace olvasti
