// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "Tolerance.h"
#include "core/materials/MaterialTables.h"
#include "core/physics/ActivationEnergy.h"
#include "core/sweep/Sweep.h"
#include "core/text/ActivationText.h"

namespace olvasti {
namespace {

using test::Near;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// kT in eV, in extended precision, apart from the fit's own arithmetic.
double ThermalEnergyEV(double T) {
  return static_cast<double>(static_cast<Extended>(phys::k) * T / phys::q);
}

ActivationFit FitOf(const std::variant<ActivationFit, ActivationFitError>& result) {
  if (const auto* fit = std::get_if<ActivationFit>(&result)) return *fit;
  ADD_FAILURE() << "no fit, error " << static_cast<int>(std::get<ActivationFitError>(result));
  return {};
}

struct ExactCase {
  const char* name;
  double energyEV;
  double lnPrefactor;  // ln of the density at 1/kT = 0
  double T1, T2, step;  // the fitted range; the data reach two steps beyond
};

class ExactLineTest : public ::testing::TestWithParam<ExactCase> {};

// Noise-free Arrhenius data over several decades give back the line; also
// where 1/kT spans a narrow band far from zero and raw sums of squares would
// cancel.
TEST_P(ExactLineTest, RecoversSlopeAndIntercept) {
  const auto& c = GetParam();
  std::vector<double> Ts, densities;
  const int steps = static_cast<int>(std::lround((c.T2 - c.T1) / c.step));
  for (int i = -2; i <= steps + 2; ++i) {
    const double T = i == steps ? c.T2 : c.T1 + i * c.step;
    Ts.push_back(T);
    densities.push_back(std::exp(c.lnPrefactor - c.energyEV / ThermalEnergyEV(T)));
  }
  const ActivationFit fit = FitOf(FitActivationEnergy(Ts, densities, c.T1, c.T2));
  EXPECT_TRUE(Near(fit.Energy, c.energyEV, 1e-12));
  EXPECT_EQ(fit.Slope, -fit.Energy);
  EXPECT_TRUE(Near(fit.Intercept, c.lnPrefactor, 1e-12));
  EXPECT_EQ(fit.Points, Ts.size() - 4);
  EXPECT_EQ(fit.TMin, c.T1);
  EXPECT_EQ(fit.TMax, c.T2);
  for (const double T : {c.T1, (c.T1 + c.T2) / 2, c.T2})
    EXPECT_TRUE(Near(FittedDensity(fit, T), std::exp(c.lnPrefactor - c.energyEV / ThermalEnergyEV(T)),
                     1e-10))
        << T;
}

INSTANTIATE_TEST_SUITE_P(
    Arrhenius, ExactLineTest,
    ::testing::Values(ExactCase{"shallowDonorEightDecades", 0.0225, std::log(3e16), 10, 40, 1},
                      ExactCase{"intrinsicSiliconThreeDecades", 0.6, std::log(5e21), 500, 1200, 10},
                      ExactCase{"deepLevelFifteenDecades", 1.2, std::log(1e19), 200, 400, 2},
                      ExactCase{"narrowBandFarFromZero", 0.5, std::log(1e17), 1000, 1002, 0.02},
                      ExactCase{"twoPoints", 0.045, std::log(1e15), 20, 21, 1},
                      ExactCase{"risingWithT", -0.1, std::log(1e10), 100, 300, 5}),
    [](const auto& info) { return info.param.name; });

struct ErrorCase {
  const char* name;
  std::vector<double> Ts;
  std::vector<double> densities;
  double T1, T2;
  ActivationFitError expected;
};

class FitErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FitErrorTest, NamesTheReason) {
  const auto& c = GetParam();
  const auto result = FitActivationEnergy(c.Ts, c.densities, c.T1, c.T2);
  ASSERT_TRUE(std::holds_alternative<ActivationFitError>(result));
  EXPECT_EQ(std::get<ActivationFitError>(result), c.expected);
  // Too few is fewer than two usable points; no spread has two or more.
  const std::size_t usable = UsablePointCount(c.Ts, c.densities, c.T1, c.T2);
  EXPECT_EQ(usable < 2, c.expected == ActivationFitError::TooFewPoints) << usable;
}

using E = ActivationFitError;
const std::vector<double> kTs{100, 200, 300, 400};
const std::vector<double> kNs{1e10, 1e12, 1e13, 1e14};

INSTANTIATE_TEST_SUITE_P(
    Arrhenius, FitErrorTest,
    ::testing::Values(
        ErrorCase{"noData", {}, {}, 0, 1000, E::TooFewPoints},
        ErrorCase{"onePointInRange", kTs, kNs, 150, 250, E::TooFewPoints},
        ErrorCase{"rangeBetweenPoints", kTs, kNs, 310, 390, E::TooFewPoints},
        ErrorCase{"rangeBeyondPoints", kTs, kNs, 500, 900, E::TooFewPoints},
        ErrorCase{"reversedRange", kTs, kNs, 400, 100, E::TooFewPoints},
        ErrorCase{"notANumberRange", kTs, kNs, kNaN, 400, E::TooFewPoints},
        ErrorCase{"onlyOneDensityAboveZero", kTs, {0, 1e12, -1e13, kNaN}, 0, 1000, E::TooFewPoints},
        ErrorCase{"nonPositiveTemperatures", {-300, 0, 100}, {1, 2, 3}, -1000, 1000, E::TooFewPoints},
        ErrorCase{"twoPointsAtOneTemperature", {77, 77}, {1e10, 2e10}, 0, 1000, E::NoSpread},
        ErrorCase{"threeUsableAtOneTemperature", {50, 77, 77, 77}, {1e9, 1e10, 2e10, 3e10}, 60, 100,
                  E::NoSpread}),
    [](const auto& info) { return info.param.name; });

// Points without a usable logarithm or 1/kT drop out; the rest fit as alone.
TEST(FitActivationEnergy, SkipsUnusablePoints) {
  const std::vector<double> Ts{100, 150, 200, 250, 300, 350, 0, -20, kNaN, kInf, 400};
  const std::vector<double> ns{1e10, 0, 3e12, -5e11, 2e13, kNaN, 1e9, 1e9, 1e9, 1e9, kInf};
  const std::vector<double> cleanTs{100, 200, 300};
  const std::vector<double> cleanNs{1e10, 3e12, 2e13};
  const ActivationFit fit = FitOf(FitActivationEnergy(Ts, ns, -kInf, kInf));
  const ActivationFit clean = FitOf(FitActivationEnergy(cleanTs, cleanNs, 0, 1000));
  EXPECT_EQ(fit.Points, 3u);
  EXPECT_EQ(UsablePointCount(Ts, ns, -kInf, kInf), fit.Points);
  EXPECT_EQ(UsablePointCount(Ts, ns, 150, 250), 1u);
  EXPECT_EQ(fit.Slope, clean.Slope);
  EXPECT_EQ(fit.Intercept, clean.Intercept);
  EXPECT_EQ(fit.TMin, 100);
  EXPECT_EQ(fit.TMax, 300);
}

TEST(FitActivationEnergy, SpansOfDifferentLengthThrow) {
  const std::vector<double> Ts{100, 200, 300};
  const std::vector<double> ns{1e10, 1e12};
  EXPECT_THROW(FitActivationEnergy(Ts, ns, 0, 1000), std::invalid_argument);
  EXPECT_THROW(UsablePointCount(Ts, ns, 0, 1000), std::invalid_argument);
}

// ---- the texts of a fit: the window's caption and note, the batch command's rows

TEST(ActivationText, CaptionInMilliElectronvoltsWithTheSpanUsed) {
  ActivationFit fit;
  fit.Energy = 0.022512;
  fit.Points = 16;
  fit.TMin = 15;
  fit.TMax = 30;
  EXPECT_EQ(ActivationCaption(fit).Format(), "Ea = 22.5 meV (15–30 K, 16点)");
  fit.Energy = 0.56049;
  fit.TMin = 800;
  fit.TMax = 1000;
  fit.Points = 201;
  EXPECT_EQ(ActivationCaption(fit).Format(), "Ea = 560 meV (800–1000 K, 201点)");
}

TEST(ActivationText, FailureNamesTheCarrierSpanAndReason) {
  const std::string tail = "、活性化エネルギーが求まりません。2点以上を含む範囲を選んでください。";
  EXPECT_EQ(ActivationFailureMessage("n", ActivationFitError::TooFewPoints, 5, 10, 1).Format(),
            "n: T = 5〜10 K の範囲に使える点（濃度が正の点）が 1 点しかなく" + tail);
  EXPECT_EQ(ActivationFailureMessage("p", ActivationFitError::TooFewPoints, 11.25, 18.5, 0).Format(),
            "p: T = 11.25〜18.5 K の範囲に使える点（濃度が正の点）がなく" + tail);
  EXPECT_EQ(ActivationFailureMessage("n", ActivationFitError::NoSpread, 77, 77, 3).Format(),
            "n: T = 77〜77 K の範囲の点がすべて同じ温度で、活性化エネルギーが求まりません。");
}

TEST(ActivationText, CsvRowsWithAndWithoutAFit) {
  ActivationFit fit;
  fit.Energy = 0.1 + 0.2;  // 0.30000000000000004: every digit that reads back
  fit.Points = 16;
  std::string line;
  AppendActivationCsvRow(line, "n", fit, 16);
  EXPECT_EQ(line, "n,0.30000000000000004,16");
  line.clear();
  AppendActivationCsvRow(line, "p", ActivationFitError::TooFewPoints, 1);
  EXPECT_EQ(line, "p,,1");
  EXPECT_EQ(kActivationCsvHeader, "carrier,activation_eV,points");
}

// A run of Si with phosphorus alone, every kelvin.
struct SweepRecord {
  std::vector<double> T, n, p;  // K, cm^-3

  std::optional<SampleParams> MaterialRow() { return std::nullopt; }
  bool HandOver(SweepPoint& point) {
    T.push_back(point.Point.T);
    n.push_back(point.Point.n * phys::PerM3ToPerCm3);
    p.push_back(point.Point.p * phys::PerM3ToPerCm3);
    return true;
  }
  void ShowProgress(const SweepProgress&) {}
};

constexpr double kPhosphorusMeV = 45;
const SampleParams kSi = MaterialConstants(Material::Si);

const SweepRecord& PhosphorusRun() {
  static const SweepRecord run = [] {
    SweepInputs in;
    in.Range = {5, 1200, 1};
    in.Sample = kSi;
    in.Donors = {{1e15, kPhosphorusMeV}};
    SweepRecord record;
    RunSweep(in, record);
    return record;
  }();
  return run;
}

// Deep in freeze-out n ~ sqrt(Nc ND / 2) exp(-dED / 2kT); the T^3/4 of
// sqrt(Nc) adds about 3/4 kT, some 6 % here.
TEST(SiliconSweepFit, FreezeOutGivesHalfTheDonorDepth) {
  const SweepRecord& run = PhosphorusRun();
  const ActivationFit fit = FitOf(FitActivationEnergy(run.T, run.n, 15, 30));
  EXPECT_EQ(fit.Points, 16u);
  EXPECT_TRUE(Near(fit.Energy, kPhosphorusMeV * phys::MeVToEV / 2, 0.10));
}

// Intrinsic: n = p ~ T^3/2 exp(-Eg(T) / 2kT). With the gap shrinking along
// its tangent, the slope gives half the gap extrapolated to 0 K, Eg - T dEg/dT,
// plus 3/2 kT from the prefactor, both taken at the middle of the range in 1/T.
TEST(SiliconSweepFit, IntrinsicRegionGivesHalfTheExtrapolatedGap) {
  const SweepRecord& run = PhosphorusRun();
  const double T1 = 800, T2 = 1200;
  const double Tm = 2 / (1 / T1 + 1 / T2);
  const auto gapEV = [](double T) { return static_cast<double>(BandGap(kSi, T)) * phys::JouleToEV; };
  const double extrapolatedGap = gapEV(Tm) - Tm * (gapEV(Tm + 1) - gapEV(Tm - 1)) / 2;
  const double expected = extrapolatedGap / 2 + 1.5 * ThermalEnergyEV(Tm);
  for (const auto* density : {&run.n, &run.p}) {
    const ActivationFit fit = FitOf(FitActivationEnergy(run.T, *density, T1, T2));
    EXPECT_EQ(fit.Points, 401u);
    EXPECT_TRUE(Near(fit.Energy, expected, 0.05)) << (density == &run.n ? "n" : "p");
  }
}

}  // namespace
}  // namespace olvasti
