// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Tolerance.h"
#include "core/materials/MaterialTables.h"
#include "core/physics/Ionisation.h"
#include "core/physics/Solver.h"

namespace olvasti {
namespace {

using test::Near;

const SampleParams kSi = MaterialConstants(Material::Si);
const SampleParams kGe = MaterialConstants(Material::Ge);

enum class Kind { Donor, Acceptor };

struct FractionCase {
  const char* name;
  Kind kind;
  double T;         // K
  double EFeV;      // above Ev
  double levelMeV;  // below Ec for donors, above Ev for acceptors
};

Extended JoulesOf(double eV) { return static_cast<Extended>(eV) * phys::q; }
double SiliconEc(double T) { return static_cast<double>(BandGap(kSi, T)); }

Extended Fraction(const FractionCase& c, const Impurity& impurity) {
  return c.kind == Kind::Donor
             ? IonisedDonorFraction(impurity, SiliconEc(c.T), JoulesOf(c.EFeV), c.T)
             : IonisedAcceptorFraction(impurity, JoulesOf(c.EFeV), c.T);
}

// The occupation statistics written out directly, in extended precision.
Extended ExpectedFraction(const FractionCase& c) {
  const Extended kT = static_cast<Extended>(phys::k) * c.T;
  const Extended level = static_cast<Extended>(c.levelMeV) * 1e-3L * phys::q;
  const Extended EF = JoulesOf(c.EFeV);
  if (c.kind == Kind::Donor) {
    const Extended ED = SiliconEc(c.T) - level;
    return 1.0L / (1.0L + 2.0L * std::exp((EF - ED) / kT));
  }
  return 1.0L / (1.0L + 4.0L * std::exp((level - EF) / kT));
}

// The share of the species left neutral, written out directly.
Extended ExpectedNeutral(const FractionCase& c) {
  const Extended kT = static_cast<Extended>(phys::k) * c.T;
  const Extended level = static_cast<Extended>(c.levelMeV) * 1e-3L * phys::q;
  const Extended EF = JoulesOf(c.EFeV);
  if (c.kind == Kind::Donor) {
    const Extended x = 2.0L * std::exp((EF - (SiliconEc(c.T) - level)) / kT);
    return x / (1.0L + x);
  }
  const Extended x = 4.0L * std::exp((level - EF) / kT);
  return x / (1.0L + x);
}

class FractionTableTest : public ::testing::TestWithParam<FractionCase> {};

// The model rounds the level to double, which moves the exponent by up to
// 1e-13 at 4 K. Small shares keep their relative precision (a share of 1e-32
// deep in freeze-out is not 0).
TEST_P(FractionTableTest, FollowsTheOccupationStatistics) {
  const auto& c = GetParam();
  const Impurity impurity{3.7e15, c.levelMeV};
  const Extended f = Fraction(c, impurity);
  EXPECT_TRUE(Near(static_cast<double>(f), static_cast<double>(ExpectedFraction(c)), 1e-12));
}

// The neutral share, formed directly: 2 exp((EF - ED)/kT) / (1 + 2 exp(...))
// for a donor, 4 exp((EA - EF)/kT) / (1 + 4 exp(...)) for an acceptor; with
// the ionised share it makes 1.
TEST_P(FractionTableTest, NeutralShareIsTheRest) {
  const auto& c = GetParam();
  const Impurity impurity{3.7e15, c.levelMeV};
  const Shares shares = c.kind == Kind::Donor
                            ? DonorShares(impurity, SiliconEc(c.T), JoulesOf(c.EFeV), c.T)
                            : AcceptorShares(impurity, JoulesOf(c.EFeV), c.T);
  EXPECT_TRUE(Near(static_cast<double>(shares.Neutral), static_cast<double>(ExpectedNeutral(c)), 1e-12));
  EXPECT_EQ(shares.Ionised, Fraction(c, impurity));
  EXPECT_TRUE(Near(static_cast<double>(shares.Ionised + shares.Neutral), 1.0, 1e-18));
}

// The share times the density is the solver's ionised density, bit for bit.
TEST_P(FractionTableTest, TimesTheDensityIsTheIonisedDensity) {
  const auto& c = GetParam();
  const Impurity impurity{3.7e15, c.levelMeV};
  const Extended density = static_cast<Extended>(impurity.Density) * phys::PerCm3ToPerM3;
  const Extended ionised =
      c.kind == Kind::Donor
          ? IonisedDonorDensity(impurity, SiliconEc(c.T), JoulesOf(c.EFeV), c.T)
          : IonisedAcceptorDensity(impurity, JoulesOf(c.EFeV), c.T);
  EXPECT_EQ(Fraction(c, impurity) * density, ionised);
}

INSTANTIATE_TEST_SUITE_P(
    Si, FractionTableTest,
    ::testing::Values(
        // P in Si: ED about 45 meV below Ec.
        FractionCase{"donorRoomTemperature", Kind::Donor, 300, 0.90, 45},
        FractionCase{"donorNitrogen", Kind::Donor, 77, 1.10, 45},
        FractionCase{"donorNearLevel", Kind::Donor, 77, 1.121, 45},
        FractionCase{"donorFreezeOut", Kind::Donor, 20, 1.14, 45},
        FractionCase{"donorDeepFreezeOut", Kind::Donor, 10, 1.136, 45},
        FractionCase{"donorBeyondResolution", Kind::Donor, 4, 1.15, 45},
        FractionCase{"donorDeepLevel", Kind::Donor, 600, 0.55, 300},
        FractionCase{"donorHot", Kind::Donor, 1000, 0.40, 45},
        // B in Si: EA 45 meV above Ev.
        FractionCase{"acceptorRoomTemperature", Kind::Acceptor, 300, 0.2389, 45},
        FractionCase{"acceptorNitrogen", Kind::Acceptor, 77, 0.05, 45},
        FractionCase{"acceptorFreezeOut", Kind::Acceptor, 20, 0.03, 45},
        FractionCase{"acceptorDeepFreezeOut", Kind::Acceptor, 4, 0.02, 45},
        FractionCase{"acceptorDeepLevel", Kind::Acceptor, 600, 0.50, 300},
        FractionCase{"acceptorHot", Kind::Acceptor, 1000, 0.40, 45}),
    [](const auto& info) { return info.param.name; });

struct LimitCase {
  const char* name;
  Kind kind;
  double T;
  double EFeV;
  double levelMeV;
  double expected;  // exactly
};

class FractionLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FractionLimitTest, ReachesExactlyZeroOrOne) {
  const auto& c = GetParam();
  const FractionCase fc{c.name, c.kind, c.T, c.EFeV, c.levelMeV};
  const Extended f = Fraction(fc, Impurity{1e16, c.levelMeV});
  EXPECT_FALSE(std::isnan(static_cast<double>(f)));
  EXPECT_EQ(f, static_cast<Extended>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Si, FractionLimitTest,
    ::testing::Values(
        // Full ionisation: the level lies far on the empty side of EF.
        LimitCase{"donorFull", Kind::Donor, 50, 0.50, 45, 1},
        LimitCase{"donorFullExponentOverflows", Kind::Donor, 0.01, 0.50, 45, 1},
        LimitCase{"acceptorFull", Kind::Acceptor, 4, 0.50, 45, 1},
        LimitCase{"acceptorFullExponentUnderflows", Kind::Acceptor, 0.01, 1.0, 45, 1},
        // Freeze-out: the share underflows to 0.
        LimitCase{"donorFrozenExponentUnderflows", Kind::Donor, 0.01, 1.16, 45, 0},
        LimitCase{"acceptorFrozenExponentOverflows", Kind::Acceptor, 0.01, 0.01, 45, 0}),
    [](const auto& info) { return info.param.name; });

class FrozenTemperatureTest : public ::testing::TestWithParam<double> {};

// Without thermal energy nothing is ionised, whatever the level and EF.
TEST_P(FrozenTemperatureTest, NothingIsIonised) {
  const double T = GetParam();
  const Impurity shallow{1e16, 45};
  const Impurity aboveEF{1e16, -2000};  // donor level under Ev, acceptor over Ec
  const double Ec = SiliconEc(0);
  for (const Extended EF : {0.0L, static_cast<Extended>(Ec) / 2, static_cast<Extended>(Ec)}) {
    for (const Impurity& i : {shallow, aboveEF}) {
      EXPECT_EQ(IonisedDonorFraction(i, Ec, EF, T), 0.0L);
      EXPECT_EQ(IonisedAcceptorFraction(i, EF, T), 0.0L);
    }
  }
  const std::array<Impurity, 2> donors{shallow, aboveEF};
  std::array<double, 2> donorOut{-1, -1};
  std::array<double, 1> acceptorOut{-1};
  IonisedFractions(SolveFermiLevel(T, kSi, donors, {}), donors, std::span(donors).first(1),
                   donorOut, acceptorOut);
  EXPECT_EQ(donorOut, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(acceptorOut[0], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Engine, FrozenTemperatureTest,
                         ::testing::Values(0.0, -0.0, -10.0, -1e300,
                                           std::numeric_limits<double>::quiet_NaN(),
                                           -std::numeric_limits<double>::infinity()));

TEST(IonisedFractions, FillsEachSpeciesFromThePointsLevelAndTemperature) {
  const std::vector<Impurity> donors{{1e16, 45}, {3e15, 39}, {7e14, 54}};
  const std::vector<Impurity> acceptors{{2e15, 45}, {1e13, 160}};
  const CarrierPoint pt = SolveFermiLevel(77, kSi, donors, acceptors);
  std::array<double, 4> donorOut{-1, -1, -1, -1};
  std::array<double, 2> acceptorOut{};
  IonisedFractions(pt, donors, acceptors, donorOut, acceptorOut);
  for (std::size_t i = 0; i < donors.size(); ++i)
    EXPECT_EQ(donorOut[i], static_cast<double>(IonisedDonorFraction(donors[i], pt.Eg, pt.EF, 77)));
  EXPECT_EQ(donorOut[3], -1.0) << "entries past the list are left alone";
  for (std::size_t i = 0; i < acceptors.size(); ++i)
    EXPECT_EQ(acceptorOut[i], static_cast<double>(IonisedAcceptorFraction(acceptors[i], pt.EF, 77)));
  // Compensated at 77 K: the acceptors are all charged, the donors partly.
  EXPECT_EQ(acceptorOut[0], 1.0);
  EXPECT_GT(donorOut[0], 0.1);
  EXPECT_LT(donorOut[0], 1.0);
}

TEST(IonisedFractions, ShortOutputSpanThrowsAndWritesNothing) {
  const std::vector<Impurity> two{{1e16, 45}, {1e15, 39}};
  const CarrierPoint pt = SolveFermiLevel(300, kSi, two, two);
  std::array<double, 2> enough{-1, -1};
  std::array<double, 1> shortOut{-1};
  EXPECT_THROW(IonisedFractions(pt, two, two, shortOut, enough), std::invalid_argument);
  EXPECT_THROW(IonisedFractions(pt, two, two, enough, shortOut), std::invalid_argument);
  EXPECT_EQ(enough, (std::array<double, 2>{-1, -1}));
  EXPECT_EQ(shortOut[0], -1.0);
}

struct NeutralityCase {
  const char* name;
  SampleParams sample;
  std::vector<Impurity> donors;
  std::vector<Impurity> acceptors;
};

class NeutralityTest : public ::testing::TestWithParam<NeutralityCase> {};

// The solver bisects [0, Eg] 34 times, so its EF lies within w = Eg/2^34 of
// the neutral level. No charge term changes faster than itself/kT, so the
// charge left over is at most (sum of the terms) * w/kT to first order; the
// sum is at most (2 + species) times the largest term. The factor 2 covers
// the second order and rounding. Relative to the largest term this allows
// about 3e-7 at 10 K and 2e-9 at 1000 K for Si with one species. The largest
// residuals found come close to the first-order bound itself.
// Under Fermi-Dirac statistics the solver narrows EF to the last bits of a
// double, so what is left over is the rounding of the sums: a few parts in
// 1e15 of the charge, allowed here up to 1e-12.
TEST_P(NeutralityTest, IonisedSharesBalanceTheCarriers) {
  const auto& c = GetParam();
  std::array<double, 8> donorShare{};
  std::array<double, 8> acceptorShare{};
  for (Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac})
  for (double T : {10.0, 30.0, 77.0, 150.0, 300.0, 600.0, 1000.0}) {
    const CarrierPoint pt = SolveFermiLevel(T, c.sample, c.donors, c.acceptors, statistics);
    IonisedFractions(pt, c.donors, c.acceptors, donorShare, acceptorShare);
    double positive = pt.p, negative = pt.n, largest = std::fmax(pt.n, pt.p);
    for (std::size_t i = 0; i < c.donors.size(); ++i) {
      const double ionised = donorShare[i] * c.donors[i].Density * phys::PerCm3ToPerM3;
      positive += ionised;
      largest = std::fmax(largest, ionised);
    }
    for (std::size_t i = 0; i < c.acceptors.size(); ++i) {
      const double ionised = acceptorShare[i] * c.acceptors[i].Density * phys::PerCm3ToPerM3;
      negative += ionised;
      largest = std::fmax(largest, ionised);
    }
    const double kT = phys::k * T;
    const double residual = std::fabs(positive - negative);
    const double allowed = statistics == Statistics::Boltzmann
                               ? 2 * (positive + negative) * std::ldexp(pt.Eg, -kMaxSolverEvaluations) / kT
                               : 1e-12 * (positive + negative);
    EXPECT_LE(residual, allowed) << "statistics " << static_cast<int>(statistics) << ", T = " << T
                                 << ", residual relative to the largest term " << residual / largest;
    EXPECT_GT(largest, 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, NeutralityTest,
    ::testing::Values(
        NeutralityCase{"siliconPhosphorus", kSi, {{1e15, 45}}, {}},
        NeutralityCase{"siliconBoron", kSi, {}, {{1e16, 45}}},
        NeutralityCase{"siliconCompensated", kSi, {{1e16, 45}, {3e15, 39}, {7e14, 54}},
                       {{2e15, 45}, {1e13, 160}}},
        NeutralityCase{"germaniumBoth", kGe, {{5e14, 12}}, {{2e14, 10}, {1e13, 11}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace olvasti
