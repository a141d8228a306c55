// SPDX-License-Identifier: GPL-3.0-or-later
// The solver where the balance is a difference of nearly equal numbers:
// exact compensation, where every ionised density is 1e16 (1 - tiny), and
// deep freeze-out, where every density is far below 1 cm^-3. Both statistics,
// against the balance solved in 250 digits.

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "NeutralityReference.h"
#include "Tolerance.h"
#include "core/materials/MaterialTables.h"
#include "core/physics/Solver.h"

namespace olvasti {
namespace {

using test::MpWide;
using test::Near;
using Reference = test::ReferenceNeutralityOf<MpWide>;

const SampleParams kSi = MaterialConstants(Material::Si);
const SampleParams kGe = MaterialConstants(Material::Ge);

// Phosphorus against boron at equal density: the textbook compensated sample.
const std::vector<Impurity> kPhosphorus16{{1e16, 45}};
const std::vector<Impurity> kBoron16{{1e16, 45}};
const std::vector<Impurity> kAntimony16{{1e16, 39}};
const std::vector<Impurity> kPhosphorus15{{1e15, 45}};
const std::vector<Impurity> kGePhosphorus{{1e15, 12}};
const std::vector<Impurity> kGeGallium{{1e15, 11}};

struct PrecisionCase {
  const char* name;
  SampleParams sample;
  std::vector<Impurity> donors;
  std::vector<Impurity> acceptors;
  double T;
};

void PrintTo(const PrecisionCase& c, std::ostream* os) { *os << c.name; }

const std::vector<PrecisionCase> kCases{
    {"CompensatedSi30K", kSi, kPhosphorus16, kBoron16, 30},
    {"CompensatedSi35K", kSi, kPhosphorus16, kBoron16, 35},
    {"CompensatedSi50K", kSi, kPhosphorus16, kBoron16, 50},
    {"CompensatedSi100K", kSi, kPhosphorus16, kBoron16, 100},
    {"AntimonyAgainstBoron100K", kSi, kAntimony16, kBoron16, 100},
    {"AntimonyAgainstBoron130K", kSi, kAntimony16, kBoron16, 130},
    {"AntimonyAgainstBoron160K", kSi, kAntimony16, kBoron16, 160},
    {"CompensatedGe20K", kGe, kGePhosphorus, kGeGallium, 20},
    {"FreezeOutSi2K", kSi, kPhosphorus15, {}, 2},
    {"FreezeOutSi2_5K", kSi, kPhosphorus15, {}, 2.5},
    {"FreezeOutSi3K", kSi, kPhosphorus15, {}, 3},
    {"FreezeOutSi5K", kSi, kPhosphorus15, {}, 5},
    {"PureSi10K", kSi, {}, {}, 10},
    {"PureGe10K", kGe, {}, {}, 10},
};

struct StatisticsCase {
  PrecisionCase sample;
  Statistics statistics;
};

void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.sample.name; }

std::string Name(const ::testing::TestParamInfo<StatisticsCase>& info) {
  return std::string(info.param.sample.name) +
         (info.param.statistics == Statistics::Boltzmann ? "Boltzmann" : "FermiDirac");
}

std::vector<StatisticsCase> UnderBothStatistics() {
  std::vector<StatisticsCase> all;
  for (const PrecisionCase& c : kCases)
    for (Statistics s : {Statistics::Boltzmann, Statistics::FermiDirac}) all.push_back({c, s});
  return all;
}

// How far from the neutral level the solver may end, in J: the Boltzmann
// bisection's last midpoint lies within Eg/2^34 of it; the Fermi-Dirac search
// narrows to the last bit of a double, and the model rounds its levels and
// exponents to doubles, which moves the root by about 1e-16 eV.
double LevelResolution(const CarrierPoint& pt, Statistics statistics) {
  if (statistics == Statistics::Boltzmann)
    return std::ldexp(pt.Eg, -kMaxSolverEvaluations) * (1 + 1e-9) + 1e-15 * phys::q;
  return 1e-14 * phys::q;
}

class SolverPrecisionTest : public ::testing::TestWithParam<StatisticsCase> {};

// The sign of the 250-digit balance on either side of the level bounds its
// error; bisection between the two gives the densities.
TEST_P(SolverPrecisionTest, MatchesTheHighPrecisionSolution) {
  const PrecisionCase& c = GetParam().sample;
  const Statistics statistics = GetParam().statistics;
  const CarrierPoint pt = SolveFermiLevel(c.T, c.sample, c.donors, c.acceptors, statistics);
  const Reference reference(c.T, c.sample, c.donors, c.acceptors, statistics);

  const double resolution = LevelResolution(pt, statistics);
  const MpWide lower = MpWide(pt.EF) - MpWide(resolution);
  const MpWide upper = MpWide(pt.EF) + MpWide(resolution);
  ASSERT_LE(reference.Excess(lower), 0) << "the level lies too high by more than "
                                        << resolution / phys::q << " eV";
  ASSERT_GE(reference.Excess(upper), 0) << "the level lies too low by more than "
                                        << resolution / phys::q << " eV";

  const MpWide EF = reference.Solve(lower, upper);
  // A level error of dE moves n and p by dE/kT; the exponents, rounded to
  // doubles, add a few parts in 1e14 at a few kelvin.
  const double relative = resolution / (phys::k * c.T) + 1e-12;
  EXPECT_TRUE(Near(pt.n, static_cast<double>(reference.ElectronDensity(EF)), relative));
  EXPECT_TRUE(Near(pt.p, static_cast<double>(reference.HoleDensity(EF)), relative));
}

INSTANTIATE_TEST_SUITE_P(Samples, SolverPrecisionTest, ::testing::ValuesIn(UnderBothStatistics()),
                         Name);

class FreezeOutTest : public ::testing::TestWithParam<Statistics> {};

// Through freeze-out the electrons come from the donors alone, and more of
// them with every kelvin.
TEST_P(FreezeOutTest, ElectronDensityRisesWithTemperature) {
  double previous = 0;
  for (double T = 1; T <= 60; T += 0.5) {
    const CarrierPoint pt = SolveFermiLevel(T, kSi, kPhosphorus15, {}, GetParam());
    EXPECT_GT(pt.n, previous) << "at " << T << " K";
    previous = pt.n;
  }
}

// Without impurities every electron leaves a hole: n = p to the resolution
// of the level.
TEST_P(FreezeOutTest, PureSampleHasAsManyElectronsAsHoles) {
  for (const SampleParams& sample : {kSi, kGe}) {
    for (double T : {4.0, 10.0, 20.0, 77.0, 300.0}) {
      const CarrierPoint pt = SolveFermiLevel(T, sample, {}, {}, GetParam());
      const double relative = 2 * LevelResolution(pt, GetParam()) / (phys::k * T) + 1e-12;
      EXPECT_TRUE(Near(pt.n, pt.p, relative)) << "at " << T << " K";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Solver, FreezeOutTest,
                         ::testing::Values(Statistics::Boltzmann, Statistics::FermiDirac),
                         [](const auto& info) {
                           return info.param == Statistics::Boltzmann ? "Boltzmann" : "FermiDirac";
                         });

}  // namespace
}  // namespace olvasti
