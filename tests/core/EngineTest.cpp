// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <vector>

#include "Tolerance.h"
#include "core/physics/Solver.h"
#include "core/materials/MaterialTables.h"

namespace olvasti {
namespace {

using test::SameToFigures;

// Silicon constants shared by every test here; tests that need other values copy it first, as the
// zero-gap test does.
const SampleParams kSi = MaterialConstants(Material::Si);
// The model works in joules and m^-3, while the expected figures are in eV and cm^-3, so results
// are scaled by these factors before comparison.
constexpr double kToEV = phys::JouleToEV;
constexpr double kToCm3 = phys::PerM3ToPerCm3;

struct BandGapCase {
  double T;
  double EgEV;  // to six figures
};

class BandGapTest : public ::testing::TestWithParam<BandGapCase> {};

// BandGap returns an Extended in joules; it is narrowed to double, converted to eV, and must agree
// to six significant figures.
TEST_P(BandGapTest, SiliconVarshniGap) {
  const auto c = GetParam();
  EXPECT_TRUE(SameToFigures(static_cast<double>(BandGap(kSi, c.T)) * kToEV, c.EgEV, 6));
}

INSTANTIATE_TEST_SUITE_P(Si, BandGapTest,
                         ::testing::Values(BandGapCase{300, 1.12452}, BandGapCase{10, 1.16993},
                                           BandGapCase{1000, 0.88088}));

// At 0 K the Varshni term vanishes, and the test demands the exact product Eg0·q, so no tolerance
// is used.
TEST(BandGap, AtZeroKelvinIsEg0TimesQExactly) {
  EXPECT_EQ(BandGap(kSi, 0), static_cast<Extended>(kSi.Eg0) * phys::q);
}

TEST(StateDensity, SiliconAt300K) {
  EXPECT_TRUE(SameToFigures(StateDensity(kSi.MeRatio, 300) * kSi.Mc * kToCm3, 2.8553e19, 5));
  EXPECT_TRUE(SameToFigures(StateDensity(kSi.MhRatio, 300) * kToCm3, 1.0239e19, 5));
}

// The expected value is the full density in m^-3: 1e16 cm^-3 × 1e6 = 1e22. It must be reached
// exactly when the exponential saturates.
TEST(IonisedDensity, SaturatesExactlyAtTheDensity) {
  const Impurity impurity{1e16, 45};
  // Energies here are measured from the valence edge, so the gap at 10 K serves as Ec.
  const double Ec = static_cast<double>(BandGap(kSi, 10));
  // EF far below ED at 10 K: the donor's exponential overflows.
  EXPECT_EQ(IonisedDonorDensity(impurity, Ec, 0.0L, 10), 1e16L * 1e6L);
  // EF far above EA: the acceptor's exponential underflows.
  EXPECT_EQ(IonisedAcceptorDensity(impurity, static_cast<Extended>(Ec), 10), 1e16L * 1e6L);
}

// A zero density must give exactly zero even with EF at mid-gap, where the ionised fraction itself
// is finite.
TEST(IonisedDensity, ZeroDensityContributesNothing) {
  const Impurity none{0, 45};
  const double Ec = static_cast<double>(BandGap(kSi, 300));
  EXPECT_EQ(IonisedDonorDensity(none, Ec, Ec / 2, 300), 0.0L);
  EXPECT_EQ(IonisedAcceptorDensity(none, Ec / 2, 300), 0.0L);
}

struct SolverCase {
  const char* name;
  std::vector<Impurity> donors;
  std::vector<Impurity> acceptors;
  double T;
  double EF;  // eV
  double n;   // cm^-3
  double p;   // cm^-3
};

class SolverTableTest : public ::testing::TestWithParam<SolverCase> {};

// EF, n and p are compared to four significant figures. A zero expected p instead demands an exact
// zero, because a relative match against 0 cannot pass.
TEST_P(SolverTableTest, MatchesToFourFigures) {
  const auto& c = GetParam();
  const CarrierPoint pt = SolveFermiLevel(c.T, kSi, c.donors, c.acceptors);
  EXPECT_EQ(pt.T, c.T);
  EXPECT_TRUE(SameToFigures(static_cast<double>(pt.EF) * kToEV, c.EF, 4));
  EXPECT_TRUE(SameToFigures(pt.n * kToCm3, c.n, 4));
  if (c.p == 0)
    EXPECT_EQ(pt.p, 0.0);
  else
    EXPECT_TRUE(SameToFigures(pt.p * kToCm3, c.p, 4));
}

// Shared impurity sets, also reused by the edge-case tests below.
const std::vector<Impurity> kDonor1e16{{1e16, 45}};
const std::vector<Impurity> kAcceptor1e10{{1e10, 45}};

// In doped10 the hole density vanishes in double at 10 K, so p is listed as 0. Names become the
// test suffixes through the lambda.
INSTANTIATE_TEST_SUITE_P(
    Si, SolverTableTest,
    ::testing::Values(
        SolverCase{"intrinsic300", {}, {}, 300, 0.5490, 6.178e9, 6.178e9},
        SolverCase{"doped300", kDonor1e16, kAcceptor1e10, 300, 0.9186, 9.960e15, 3.832e3},
        SolverCase{"doped1000", kDonor1e16, kAcceptor1e10, 1000, 0.3969, 6.335e17, 6.237e17},
        SolverCase{"doped10", kDonor1e16, kAcceptor1e10, 10, 1.136, 1.854, 0},
        SolverCase{"acceptorOnly300", {}, {{1e15, 45}}, 300, 0.2389, 3.825e4, 9.978e14}),
    [](const auto& info) { return info.param.name; });

// At 5 K both carrier counts are zero in double, and the solver then returns exactly half the gap.
TEST(Solver, IntrinsicSiliconAt5KStopsAtMidGap) {
  const CarrierPoint pt = SolveFermiLevel(5, kSi, {}, {});
  EXPECT_EQ(pt.n, 0.0);
  EXPECT_EQ(pt.p, 0.0);
  EXPECT_EQ(pt.EF, BandGap(kSi, 5) * 0.5L);
}

// Clearing Eg0 and Alpha makes the gap zero at every temperature, so EF and Eg must both be
// exactly 0.
TEST(Solver, ZeroBandGapGivesZeroLevel) {
  SampleParams flat = kSi;
  flat.Eg0 = 0;
  flat.Alpha = 0;
  const CarrierPoint pt = SolveFermiLevel(300, flat, kDonor1e16, kAcceptor1e10);
  EXPECT_EQ(pt.EF, 0.0L);
  EXPECT_EQ(pt.Eg, 0.0);
}

// Zero-density impurities add exactly 0.0L to each sum, so the results must match bit for bit at
// every temperature.
TEST(Solver, ZeroDensityImpuritiesChangeNothing) {
  const std::vector<Impurity> donors{{1e16, 45}, {0, 39}};
  const std::vector<Impurity> acceptors{{0, 160}, {1e10, 45}};
  for (double T : {10.0, 300.0, 1000.0}) {
    const CarrierPoint a = SolveFermiLevel(T, kSi, kDonor1e16, kAcceptor1e10);
    const CarrierPoint b = SolveFermiLevel(T, kSi, donors, acceptors);
    EXPECT_EQ(a.EF, b.EF) << T;
    EXPECT_EQ(a.n, b.n) << T;
    EXPECT_EQ(a.p, b.p) << T;
  }
}

// Reversing the lists only reorders the summation, so EF is required to agree to 8 figures and n
// to 6.
TEST(Solver, OrderOfImpuritiesOnlyAffectsRounding) {
  const std::vector<Impurity> donors{{1e16, 45}, {3e15, 39}, {7e14, 54}};
  const std::vector<Impurity> reversed(donors.rbegin(), donors.rend());
  const std::vector<Impurity> acceptors{{2e15, 45}, {1e13, 160}};
  const std::vector<Impurity> acceptorsReversed(acceptors.rbegin(), acceptors.rend());
  for (double T : {20.0, 77.0, 300.0, 600.0}) {
    const CarrierPoint a = SolveFermiLevel(T, kSi, donors, acceptors);
    const CarrierPoint b = SolveFermiLevel(T, kSi, reversed, acceptorsReversed);
    EXPECT_TRUE(SameToFigures(static_cast<double>(a.EF), static_cast<double>(b.EF), 8)) << T;
    EXPECT_TRUE(SameToFigures(a.n, b.n, 6)) << T;
  }
}

TEST(Solver, NeutralLevelAboveTheGapEndsAtTheConductionBandEdge) {
  // A donor level typed below the valence band pushes the neutral level past Ec.
  const std::vector<Impurity> deep{{1e20, -2000}};
  const CarrierPoint pt = SolveFermiLevel(300, kSi, deep, {});
  const Extended gap = BandGap(kSi, 300);
  // EF may sit at most gap/2^34 below Ec, the width left after halving the gap 34 times.
  EXPECT_LE(gap - pt.EF, gap / (1ULL << 34));
  EXPECT_GT(pt.EF, 0.0L);
}

class NonPositiveTemperatureTest : public ::testing::TestWithParam<double> {};

// Zero, negative, NaN and −∞ temperatures must all give no carriers, the 0 K gap, and a finite EF
// at its middle.
TEST_P(NonPositiveTemperatureTest, NoCarriersAndNoNaN) {
  const double T = GetParam();
  const CarrierPoint pt = SolveFermiLevel(T, kSi, kDonor1e16, kAcceptor1e10);
  EXPECT_EQ(pt.n, 0.0);
  EXPECT_EQ(pt.p, 0.0);
  EXPECT_EQ(pt.Eg, kSi.Eg0 * phys::q);
  EXPECT_EQ(pt.EF, BandGap(kSi, 0) * 0.5L);
  EXPECT_TRUE(std::isfinite(static_cast<double>(pt.EF)));
}

// Both signed zeros are covered, as are NaN and −∞; neither NaN nor −∞ compares greater than zero.
INSTANTIATE_TEST_SUITE_P(Engine, NonPositiveTemperatureTest,
                         ::testing::Values(0.0, -0.0, -10.0, -636.0, -1e300,
                                           std::numeric_limits<double>::quiet_NaN(),
                                           -std::numeric_limits<double>::infinity()));

}  // namespace
}  // namespace olvasti
