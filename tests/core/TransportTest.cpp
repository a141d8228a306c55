// SPDX-License-Identifier: GPL-3.0-or-later
// Mobility against the published models' own numbers, resistivity and
// majority mobility of silicon at 23 degrees C against ASTM F723, and the
// Hall coefficient's sign and limits.

#include <cmath>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Tolerance.h"
#include "core/materials/MaterialLibrary.h"
#include "core/materials/MaterialTables.h"
#include "core/npfile/CalculationInputs.h"
#include "core/physics/Ionisation.h"
#include "core/physics/Mobility.h"
#include "core/physics/Solver.h"
#include "core/physics/Transport.h"
#include "core/sweep/FileRun.h"
#include "core/text/NumberText.h"

namespace olvasti {
namespace {

using test::Near;

const SampleParams kSi = MaterialConstants(Material::Si);

// ---- mobility

struct MobilityCase {
  const char* name;
  Material material;
  double T;            // K
  double N;            // ionised impurities, cm^-3
  double electrons;    // cm^2/(V s), published
  double holes;        // cm^2/(V s), published
  double relative;     // how near
};

void PrintTo(const MobilityCase& c, std::ostream* os) { *os << c.name; }

class MobilityPublished : public ::testing::TestWithParam<MobilityCase> {};

TEST_P(MobilityPublished, AsTheSourceGivesIt) {
  const MobilityCase& c = GetParam();
  const CarrierMobility mu = MobilityOf(c.material, c.T, c.N);
  EXPECT_TRUE(Near(mu.Electrons, c.electrons, c.relative)) << "electrons";
  EXPECT_TRUE(Near(mu.Holes, c.holes, c.relative)) << "holes";
}

INSTANTIATE_TEST_SUITE_P(
    Transport, MobilityPublished,
    ::testing::Values(
        // Arora et al. (1982) at 300 K: mu_min + mu_0 = 88 + 1252 and 54.3 + 407
        // for pure silicon; at N = N_ref the doping term is halved; far above
        // N_ref only mu_min is left.
        MobilityCase{"SiPure300K", Material::Si, 300, 0, 1340, 461.3, 1e-3},
        MobilityCase{"SiElectronsAtTheirNref", Material::Si, 300, 1.26e17, 88 + 1252 / 2.0, 54.3 + 407 / (1 + std::pow(1.26 / 2.35, 0.88)), 1e-3},
        MobilityCase{"SiHolesAtTheirNref", Material::Si, 300, 2.35e17, 88 + 1252 / (1 + std::pow(2.35 / 1.26, 0.88)), 54.3 + 407 / 2.0, 1e-3},
        MobilityCase{"SiHeavilyDoped", Material::Si, 300, 1e21, 88, 54.3, 1e-2},
        // Arora's lattice terms at 400 K: mu_0 = 7.4e8 T^-2.33 and 1.36e8 T^-2.23.
        MobilityCase{"SiPure400K", Material::Si, 400, 0, 88 * std::pow(4 / 3.0, -0.57) + 7.4e8 * std::pow(400, -2.33),
                     54.3 * std::pow(4 / 3.0, -0.57) + 1.36e8 * std::pow(400, -2.23), 1e-3},
        // Germanium at 300 K: Prince (1953), 3900 and 1900; with 1e17 ionised
        // impurities Hilsum's relation halves them.
        MobilityCase{"GePure300K", Material::Ge, 300, 0, 3900, 1900, 1e-9},
        MobilityCase{"GeHilsumAt1e17", Material::Ge, 300, 1e17, 1950, 950, 1e-9},
        // The Ioffe archive's fits for weakly doped Ge, 4.9e7 T^-1.66 (77-300 K)
        // and 1.05e9 T^-2.33 (100-300 K), agree with the power laws from 300 K
        // to within their own scatter.
        MobilityCase{"Ge77K", Material::Ge, 77, 0, 4.9e7 * std::pow(77, -1.66), 1.05e9 * std::pow(77, -2.33), 0.08},
        MobilityCase{"Ge150K", Material::Ge, 150, 0, 4.9e7 * std::pow(150, -1.66), 1.05e9 * std::pow(150, -2.33), 0.08}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mobility, LessWithMoreImpuritiesMoreWhenColder) {
  for (Material m : {Material::Si, Material::Ge}) {
    for (double T : {100.0, 300.0, 600.0}) {
      const CarrierMobility low = MobilityOf(m, T, 1e14), high = MobilityOf(m, T, 1e18);
      EXPECT_GT(low.Electrons, high.Electrons);
      EXPECT_GT(low.Holes, high.Holes);
    }
    EXPECT_GT(MobilityOf(m, 200, 1e15).Electrons, MobilityOf(m, 400, 1e15).Electrons);
  }
}

TEST(Mobility, NoneAtOrBelowZeroKelvin) {
  for (Material m : {Material::Si, Material::Ge}) {
    for (double T : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
      const CarrierMobility mu = MobilityOf(m, T, 1e15);
      EXPECT_EQ(mu.Electrons, 0);
      EXPECT_EQ(mu.Holes, 0);
    }
  }
}

// ---- ionised impurity density

TEST(IonisedImpurityDensity, EachSpeciesTimesItsIonisedShare) {
  const std::vector<Impurity> donors{{1e17, 45}, {3e15, 39}};
  const std::vector<Impurity> acceptors{{2e16, 45}};
  for (double T : {30.0, 296.0, 1000.0}) {
    const CarrierPoint point = SolveFermiLevel(T, kSi, donors, acceptors);
    double f[2], g[1];
    IonisedFractions(point, donors, acceptors, f, g);
    const double want = 1e17 * f[0] + 3e15 * f[1] + 2e16 * g[0];
    EXPECT_TRUE(Near(IonisedImpurityDensity(point, donors, acceptors), want, 1e-14)) << T;
  }
  // Not the total doping: at 30 K most of the phosphorus is neutral.
  const CarrierPoint cold = SolveFermiLevel(30, kSi, donors, acceptors);
  EXPECT_LT(IonisedImpurityDensity(cold, donors, acceptors), 0.5 * (1e17 + 3e15 + 2e16));
  CarrierPoint zero;  // T = 0: frozen out
  EXPECT_EQ(IonisedImpurityDensity(zero, donors, acceptors), 0);
}

// ---- silicon at 23 degrees C against ASTM F723

// ASTM F723-99, dopant density to resistivity at 23 degrees C, after
// Thurber et al., NBS Special Publication 400-64 (phosphorus) and 400-64 /
// 400-66 (boron): for boron
//   rho = 1.305e16/N + 1.133e17/(N (1 + (2.58e-19 N)^-0.737)),
// for phosphorus rho = (6.242e18/N) 10^Z with x = log10 N - 16 and
//   Z = (A0 + A1 x + A2 x^2 + A3 x^3)/(1 + B1 x + B2 x^2 + B3 x^3),
//   A = -3.0769, 2.2108, -0.62272, 0.057501; B = -0.68157, 0.19833, -0.018376.
double F723Boron(double N) { return 1.305e16 / N + 1.133e17 / (N * (1 + std::pow(2.58e-19 * N, -0.737))); }
double F723Phosphorus(double N) {
  const double x = std::log10(N) - 16;
  const double z = (-3.0769 + x * (2.2108 + x * (-0.62272 + x * 0.057501))) /
                   (1 + x * (-0.68157 + x * (0.19833 + x * -0.018376)));
  return 6.242e18 / N * std::pow(10, z);
}

struct F723Case {
  const char* name;
  bool phosphorus;  // else boron
  double N;         // cm^-3
  double Tolerance = 0.10;  // relative, of rho
};

void PrintTo(const F723Case& c, std::ostream* os) { *os << c.name; }

class SiliconAt23C : public ::testing::TestWithParam<F723Case> {};

// One species (P or B, both 45 meV) in silicon at 296 K, Boltzmann as a file
// without a statistics section: rho within 10 % of the standard's, and the
// majority mobility within 10 % of 1/(q N rho_F723).
TEST_P(SiliconAt23C, ResistivityAndMajorityMobility) {
  const F723Case& c = GetParam();
  const std::vector<Impurity> one{{c.N, 45}};
  const std::vector<Impurity> none;
  const auto& donors = c.phosphorus ? one : none;
  const auto& acceptors = c.phosphorus ? none : one;
  const CarrierPoint point = SolveFermiLevel(296, kSi, donors, acceptors);
  const std::optional<TransportPoint> t = TransportAt(Material::Si, point, donors, acceptors, kDefaultHallFactor);
  ASSERT_TRUE(t);
  const double rhoF723 = c.phosphorus ? F723Phosphorus(c.N) : F723Boron(c.N);
  EXPECT_TRUE(Near(t->Rho, rhoF723, 0.10)) << "rho";
  const double majority = c.phosphorus ? t->MuN : t->MuP;
  EXPECT_TRUE(Near(majority, 1 / (phys::q * c.N * rhoF723), 0.10)) << "majority mobility";
  EXPECT_TRUE(Near(t->Sigma * t->Rho, 1, 1e-15));
}

INSTANTIATE_TEST_SUITE_P(Transport, SiliconAt23C,
                         ::testing::Values(F723Case{"P1e14", true, 1e14}, F723Case{"P1e15", true, 1e15},
                                           F723Case{"P1e16", true, 1e16}, F723Case{"P1e17", true, 1e17},
                                           F723Case{"B1e14", false, 1e14}, F723Case{"B1e15", false, 1e15},
                                           F723Case{"B1e16", false, 1e16}),
                         [](const auto& info) { return std::string(info.param.name); });

// With level lowering (Altermatt et al. 2006 for P and B), the modern
// silicon's masses and Fermi-Dirac statistics: within 10 % of the table to
// 3e17 cm^-3 (4 % and 3 %), and at 1e18 within 15 % (12 % P, 15 % B), where
// the same run with fixed levels is 15 % and 26 % above the table. What is
// left at 1e18 is the mobility: Arora et al. fitted theirs against the total
// density as if every dopant were ionised, here it meets the ionised density
// of Altermatt's 80 % ionised dopants.
class LoweredSiliconAt23C : public ::testing::TestWithParam<F723Case> {};

TEST_P(LoweredSiliconAt23C, ResistivityTo1e18) {
  const F723Case& c = GetParam();
  CalculationInputs in;
  in.SampleName = "Si (Green 1990)";
  in.Sample = FindMaterial(in.SampleName)->Sample;
  const ImpurityTexts row{c.phosphorus ? "P" : "B", DensityText(c.N), "45"};
  (c.phosphorus ? in.Donors : in.Acceptors).push_back(row);
  in.Range = {296, 297, 1};
  in.CarrierStatistics = Statistics::FermiDirac;
  in.Doping.LevelLowering = true;
  auto prepared = PrepareRun(in, "F723");
  ASSERT_TRUE(std::holds_alternative<olvasti::Run>(prepared));
  const SweepInputs& inputs = std::get<olvasti::Run>(prepared).Inputs;
  const CarrierPoint point = SolveFermiLevel(296, inputs.Sample, inputs.Donors, inputs.Acceptors, Statistics::FermiDirac);
  const std::optional<TransportPoint> t =
      TransportAt(Material::Si, point, inputs.Donors, inputs.Acceptors, kDefaultHallFactor);
  ASSERT_TRUE(t);
  const double rhoF723 = c.phosphorus ? F723Phosphorus(c.N) : F723Boron(c.N);
  EXPECT_TRUE(Near(t->Rho, rhoF723, c.Tolerance)) << t->Rho << " against " << rhoF723;
}

INSTANTIATE_TEST_SUITE_P(Transport, LoweredSiliconAt23C,
                         ::testing::Values(F723Case{"P1e14", true, 1e14}, F723Case{"P1e16", true, 1e16},
                                           F723Case{"P1e17", true, 1e17}, F723Case{"P3e17", true, 3e17},
                                           F723Case{"P1e18", true, 1e18, 0.15}, F723Case{"B1e14", false, 1e14},
                                           F723Case{"B1e16", false, 1e16}, F723Case{"B1e17", false, 1e17},
                                           F723Case{"B3e17", false, 3e17}, F723Case{"B1e18", false, 1e18, 0.15}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Hall coefficient

// Lightly boron-doped silicon is p-type at room temperature and intrinsic,
// electrons outweighing holes by mobility, at 1000 K: R_H changes sign
// between, and at every point it has the sign of p mu_p^2 - n mu_n^2.
TEST(Hall, SignOfBoronDopedSiliconOverTemperature) {
  const std::vector<Impurity> boron{{1e14, 45}};
  bool changed = false;
  for (double T = 100; T <= 1000; T += 10) {
    const CarrierPoint point = SolveFermiLevel(T, kSi, {}, boron);
    const TransportPoint t = *TransportAt(Material::Si, point, {}, boron, kDefaultHallFactor);
    const double n = point.n * phys::PerM3ToPerCm3, p = point.p * phys::PerM3ToPerCm3;
    const double balance = p * t.MuP * t.MuP - n * t.MuN * t.MuN;
    ASSERT_NE(balance, 0) << T;
    EXPECT_EQ(t.Hall > 0, balance > 0) << T;
    if (T == 300) EXPECT_GT(t.Hall, 0);
    changed |= t.Hall < 0;
  }
  EXPECT_TRUE(changed);
  const CarrierPoint hot = SolveFermiLevel(1000, kSi, {}, boron);
  EXPECT_LT(TransportAt(Material::Si, hot, {}, boron, kDefaultHallFactor)->Hall, 0);
}

// One carrier alone: R_H = -r_H/(q n) for electrons, r_H/(q p) for holes; the
// Hall mobility is r_H mu and the Hall density the carriers' own.
TEST(Hall, OneCarrierAlone) {
  CarrierPoint point;
  point.T = 300;
  point.Eg = static_cast<double>(BandGap(kSi, 300));
  for (const bool electrons : {true, false}) {
    for (const double r : {1.0, 1.18}) {
      point.n = electrons ? 1e21 : 0;  // m^-3: 1e15 cm^-3
      point.p = electrons ? 0 : 1e21;
      const TransportPoint t = *TransportAt(Material::Si, point, {}, {}, r);
      const double mu = electrons ? t.MuN : t.MuP;
      EXPECT_TRUE(Near(t.Hall, (electrons ? -r : r) / (phys::q * 1e15), 1e-14));
      EXPECT_TRUE(Near(t.Sigma, phys::q * 1e15 * mu, 1e-15));
      EXPECT_TRUE(Near(t.HallMobility, r * mu, 1e-14));
      EXPECT_TRUE(Near(t.HallDensity, 1e15, 1e-14));
    }
  }
}

// The Hall factor scales R_H and the Hall mobility only.
TEST(Hall, FactorScalesTheHallCoefficientOnly) {
  const std::vector<Impurity> donors{{1e15, 45}};
  const CarrierPoint point = SolveFermiLevel(296, kSi, donors, {});
  const TransportPoint one = *TransportAt(Material::Si, point, donors, {}, 1);
  const TransportPoint more = *TransportAt(Material::Si, point, donors, {}, 1.93);
  EXPECT_EQ(more.MuN, one.MuN);
  EXPECT_EQ(more.Sigma, one.Sigma);
  EXPECT_EQ(more.Rho, one.Rho);
  EXPECT_TRUE(Near(more.Hall, 1.93 * one.Hall, 1e-15));
  EXPECT_TRUE(Near(more.HallMobility, 1.93 * one.HallMobility, 1e-15));
  EXPECT_TRUE(Near(more.HallDensity, one.HallDensity, 1e-15));
}

// No carrier: sigma 0, rho infinite, the Hall quantities undefined; densities
// at the bottom of the double range still give numbers, never NaN.
TEST(Transport, WithoutCarriersAndAtTheEdgeOfTheRange) {
  const std::vector<Impurity> donors{{1e16, 45}};
  CarrierPoint zero;  // T = 0
  const TransportPoint none = *TransportAt(Material::Si, zero, donors, {}, kDefaultHallFactor);
  EXPECT_EQ(none.Sigma, 0);
  EXPECT_EQ(none.Rho, std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(none.Hall) && std::isnan(none.HallMobility) && std::isnan(none.HallDensity));

  CarrierPoint tiny;
  tiny.T = 5;
  tiny.n = 1e-300;  // m^-3: R_H beyond the double range
  tiny.p = 0;
  const TransportPoint t = *TransportAt(Material::Si, tiny, donors, {}, kDefaultHallFactor);
  EXPECT_FALSE(std::isnan(t.Rho) || std::isnan(t.Hall) || std::isnan(t.HallMobility) || std::isnan(t.HallDensity));
  EXPECT_LT(t.Hall, 0);
  EXPECT_TRUE(Near(t.HallMobility, t.MuN, 1e-15));
}

TEST(Transport, NoneForTypedConstants) {
  const CarrierPoint point = SolveFermiLevel(300, kSi, std::vector<Impurity>{{1e15, 45}}, {});
  EXPECT_FALSE(TransportAt(std::nullopt, point, {}, {}, kDefaultHallFactor));
}

}  // namespace
}  // namespace olvasti
