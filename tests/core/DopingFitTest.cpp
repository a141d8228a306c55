// SPDX-License-Identifier: GPL-3.0-or-later
// The doping fit: synthetic data from known doping with 3 % noise give the
// doping back within three standard errors (densities within 10 %), under
// either statistics, from n, rho and R_H data; a compensated sample's
// freeze-out; a parameter the data cannot fix is named; refusals; cancel.

#include <atomic>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/fit/DopingFit.h"
#include "core/physics/Solver.h"
#include "tests/Tolerance.h"

namespace olvasti {
namespace {

const SampleParams kSi = MaterialConstants(Material::Si);

std::vector<double> Temperatures(double from, double to, std::size_t count) {
  std::vector<double> T;
  for (std::size_t i = 0; i < count; ++i)
    T.push_back(from + (to - from) * static_cast<double>(i) / static_cast<double>(count - 1));
  return T;
}

// Normal deviates from a fixed seed by Box-Muller on mt19937's raw output
// (std::normal_distribution differs between standard libraries).
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : engine_(seed) {}
  double Next() {
    const double u1 = (static_cast<double>(engine_()) + 1) / 4294967297.0;
    const double u2 = static_cast<double>(engine_()) / 4294967296.0;
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
  }

 private:
  std::mt19937 engine_;
};

// The model's values of `quantities` at `T` for the true doping, each
// multiplied by (1 + relative * a normal deviate), with uncertainty columns
// of that relative size when `errors`.
MeasuredSet Synthetic(const FitRequest& truth, const std::vector<double>& T,
                      const std::vector<MeasuredQuantity>& quantities, double relative, bool errors,
                      std::uint32_t seed = 7) {
  Noise noise(seed);
  MeasuredSet set;
  set.Name = "synthetic";
  set.T = T;
  for (MeasuredQuantity q : quantities) set.Series.push_back({q, {}, {}});
  for (double t : T) {
    const CarrierPoint c = SolveFermiLevel(t, truth.Sample, truth.Donors, truth.Acceptors, truth.CarrierStatistics);
    const auto transport = TransportAt(truth.MobilityMaterial, c, truth.Donors, truth.Acceptors, truth.HallFactor);
    for (MeasuredSeries& s : set.Series) {
      double v = 0;
      switch (s.Quantity) {
        case MeasuredQuantity::ElectronDensity: v = c.n * phys::PerM3ToPerCm3; break;
        case MeasuredQuantity::HoleDensity: v = c.p * phys::PerM3ToPerCm3; break;
        case MeasuredQuantity::Resistivity: v = transport->Rho; break;
        case MeasuredQuantity::HallCoefficient: v = transport->Hall; break;
      }
      v *= 1 + relative * noise.Next();
      s.Values.push_back(v);
      if (errors) s.Errors.push_back(relative * std::fabs(v));
    }
  }
  return set;
}

FreeParameter Free(const char* name) { return *ParseFreeParameter(name); }

// The truth's value of a free parameter.
double TrueValue(const FitRequest& truth, const FreeParameter& f) {
  const Impurity& s = f.Donor ? truth.Donors[f.Row] : truth.Acceptors[f.Row];
  return f.What == FreeParameter::Kind::Density ? s.Density : s.Level;
}

void ExpectRecovered(const FitRequest& truth, const FitRequest& request, const FitResult& result) {
  ASSERT_EQ(result.Outcome, FitResult::Status::Converged) << result.Reason.Format();
  ASSERT_EQ(result.Values.size(), request.Free.size());
  for (std::size_t i = 0; i < request.Free.size(); ++i) {
    const FreeParameter& f = request.Free[i];
    const double want = TrueValue(truth, f);
    SCOPED_TRACE(FreeParameterName(f));
    EXPECT_LE(std::fabs(result.Values[i] - want), 3 * result.StdErrors[i])
        << result.Values[i] << " +- " << result.StdErrors[i] << ", truth " << want;
    if (f.What == FreeParameter::Kind::Density) EXPECT_TRUE(test::Near(result.Values[i], want, 0.10));
    // The lists carry the fitted values.
    const Impurity& fitted = f.Donor ? result.Donors[f.Row] : result.Acceptors[f.Row];
    EXPECT_EQ(f.What == FreeParameter::Kind::Density ? fitted.Density : fitted.Level, result.Values[i]);
  }
  // 3 % noise and 3 % uncertainties: chi^2/dof near 1 (40 values: within 0.5 to 1.6 at 99 %).
  EXPECT_GT(result.ChiSquarePerDof, 0.45);
  EXPECT_LT(result.ChiSquarePerDof, 1.7);
  for (std::size_t i = 0; i < result.Correlation.size(); ++i) EXPECT_NEAR(result.Correlation[i][i], 1, 1e-12);
}

// ---- recovery from synthetic data

struct RecoveryCase {
  const char* name;
  std::vector<Impurity> donors, acceptors;   // the truth
  std::vector<Impurity> startDonors, startAcceptors;
  std::vector<const char*> free;
  std::vector<double> T;
  std::vector<MeasuredQuantity> quantities;
};
void PrintTo(const RecoveryCase& c, std::ostream* os) { *os << c.name; }

class DopingFitRecovery : public ::testing::TestWithParam<std::tuple<RecoveryCase, Statistics>> {};

TEST_P(DopingFitRecovery, GivesTheDopingBackWithinThreeStandardErrors) {
  const auto& [c, statistics] = GetParam();
  FitRequest truth{kSi, Material::Si, c.donors, c.acceptors, statistics, kDefaultHallFactor, {}};
  FitRequest request = truth;
  request.Donors = c.startDonors;
  request.Acceptors = c.startAcceptors;
  for (const char* name : c.free) request.Free.push_back(Free(name));
  const MeasuredSet data = Synthetic(truth, c.T, c.quantities, 0.03, true);
  const FitResult result = FitDoping(request, data);
  ExpectRecovered(truth, request, result);
  EXPECT_EQ(result.Points, c.T.size() * c.quantities.size());
  EXPECT_EQ(result.Residuals.size(), result.Points);
}

const std::vector<RecoveryCase> kRecoveryCases{
    // Si:P with B compensation, n(T) from freeze-out to saturation; every
    // start off by a factor of 3 to 10, the level by 40 meV.
    {"SiPWithBoron", {{1e16, 45}}, {{1e15, 45}}, {{3e15, 85}}, {{1e14, 45}},
     {"donor1.density", "donor1.level", "acceptor1.density"}, Temperatures(40, 400, 40),
     {MeasuredQuantity::ElectronDensity}},
    // ND > NA and n << NA below 60 K: there ln n falls with slope ED/k,
    // not ED/2k; a fit that took the uncompensated slope would give 90 meV.
    {"CompensatedFreezeOut", {{3e15, 45}}, {{1e15, 45}}, {{1e16, 30}}, {{3e14, 45}},
     {"donor1.density", "acceptor1.density", "donor1.level"}, Temperatures(25, 300, 40),
     {MeasuredQuantity::ElectronDensity}},
    // Resistivity and Hall coefficient of Si:B (R_H > 0 throughout).
    {"ResistivityAndHall", {}, {{3e16, 45}}, {}, {{1e16, 60}}, {"acceptor1.density", "acceptor1.level"},
     Temperatures(50, 350, 30), {MeasuredQuantity::Resistivity, MeasuredQuantity::HallCoefficient}},
    // Lightly doped Si:B into the intrinsic range: R_H changes sign (electrons
    // are the more mobile), so it is fitted as it is, not on a log scale.
    {"HallChangingSign", {}, {{1e14, 45}}, {}, {{1e15, 45}}, {"acceptor1.density"}, Temperatures(300, 600, 30),
     {MeasuredQuantity::HallCoefficient}},
    // Holes of Si:B with a donor background.
    {"HolesWithDonorBackground", {{2e14, 45}}, {{5e15, 45}}, {{2e14, 45}}, {{1e15, 30}},
     {"acceptor1.density", "acceptor1.level"}, Temperatures(40, 300, 40), {MeasuredQuantity::HoleDensity}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DopingFitRecovery,
                         ::testing::Combine(::testing::ValuesIn(kRecoveryCases),
                                            ::testing::Values(Statistics::Boltzmann, Statistics::FermiDirac)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Statistics::Boltzmann ? "Boltzmann" : "FermiDirac");
                         });

// The data of the sign-changing case do change sign, or the case tests nothing.
TEST(DopingFit, HallCaseChangesSign) {
  const FitRequest truth{kSi, Material::Si, {}, {{1e14, 45}}, Statistics::Boltzmann, kDefaultHallFactor, {}};
  const MeasuredSet data = Synthetic(truth, Temperatures(300, 600, 30), {MeasuredQuantity::HallCoefficient}, 0, false);
  EXPECT_GT(data.Series[0].Values.front(), 0);
  EXPECT_LT(data.Series[0].Values.back(), 0);
}

// Without uncertainty columns every value weighs the same and the
// covariance takes the scatter from chi^2/dof: the errors come out as with
// the true 3 % uncertainties given.
TEST(DopingFit, WithoutUncertaintiesTheScatterSetsTheErrors) {
  const FitRequest truth{kSi, Material::Si, {{1e16, 45}}, {{1e15, 45}}, Statistics::Boltzmann, kDefaultHallFactor, {}};
  FitRequest request = truth;
  request.Free = {Free("donor1.density"), Free("donor1.level"), Free("acceptor1.density")};
  const auto T = Temperatures(40, 400, 40);
  const FitResult weighted = FitDoping(request, Synthetic(truth, T, {MeasuredQuantity::ElectronDensity}, 0.03, true));
  const FitResult equal = FitDoping(request, Synthetic(truth, T, {MeasuredQuantity::ElectronDensity}, 0.03, false));
  ASSERT_EQ(equal.Outcome, FitResult::Status::Converged) << equal.Reason.Format();
  // ln(1 + 0.03 x) scatters by about 0.03: chi^2/dof is its square.
  EXPECT_TRUE(test::Near(equal.ChiSquarePerDof, 0.03 * 0.03, 0.5));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(test::Near(equal.Values[i], weighted.Values[i], 0.01)) << i;
    EXPECT_TRUE(test::Near(equal.StdErrors[i], weighted.StdErrors[i], 0.3)) << i;
  }
}

// ---- what the data cannot say

struct UnconstrainedCase {
  const char* name;
  std::vector<Impurity> donors, acceptors;
  std::vector<const char*> free;
  std::vector<double> T;
  std::vector<std::size_t> unconstrained;  // indices into free that must be named
  std::vector<std::size_t> constrained;    // and those that must not
};
void PrintTo(const UnconstrainedCase& c, std::ostream* os) { *os << c.name; }

class DopingFitUnconstrained : public ::testing::TestWithParam<UnconstrainedCase> {};

TEST_P(DopingFitUnconstrained, NamesTheParameter) {
  const UnconstrainedCase& c = GetParam();
  FitRequest request{kSi, Material::Si, c.donors, c.acceptors, Statistics::Boltzmann, kDefaultHallFactor, {}};
  for (const char* name : c.free) request.Free.push_back(Free(name));
  const FitResult result = FitDoping(request, Synthetic(request, c.T, {MeasuredQuantity::ElectronDensity}, 0.03, true));
  EXPECT_EQ(result.Outcome, FitResult::Status::Unconstrained);
  const auto named = [&](std::size_t i) {
    return std::find(result.UnconstrainedParameters.begin(), result.UnconstrainedParameters.end(), i) !=
           result.UnconstrainedParameters.end();
  };
  for (std::size_t i : c.unconstrained) EXPECT_TRUE(named(i)) << c.free[i];
  for (std::size_t i : c.constrained) EXPECT_FALSE(named(i)) << c.free[i];
  std::string names;
  for (std::size_t i : result.UnconstrainedParameters) names += (names.empty() ? "" : ", ") + std::string(c.free[i]);
  EXPECT_EQ(result.Reason.Format(), "測定データでは " + names + " が決まらないので、固定するかデータを増やしてください。");
  for (std::size_t i = 0; i < c.free.size(); ++i)
    if (!named(i)) EXPECT_TRUE(std::isfinite(result.StdErrors[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DopingFitUnconstrained,
    ::testing::Values(
        // Acceptors 1000 times fewer than donors, and only saturation data:
        // EF lies far above the acceptor level, which changes nothing there.
        UnconstrainedCase{"AcceptorLevelUnderDonors", {{1e16, 45}}, {{1e13, 45}},
                          {"donor1.density", "acceptor1.level"}, Temperatures(200, 400, 20), {1}, {0}},
        // In saturation n = ND - NA: the acceptors cannot be told from fewer
        // acceptors and fewer donors (the fit may run NA down to nothing,
        // which fixes ND, or leave the two moving together).
        UnconstrainedCase{"BothDensitiesInSaturation", {{1e16, 45}}, {{1e15, 45}},
                          {"donor1.density", "acceptor1.density"}, Temperatures(300, 450, 20), {1}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refusals and cancel

struct RefusalCase {
  const char* name;
  std::optional<Material> material;
  std::vector<const char*> free;
  std::vector<MeasuredQuantity> quantities;
  std::size_t points;
  const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class DopingFitRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DopingFitRefusal, SaysWhy) {
  const RefusalCase& c = GetParam();
  FitRequest request{kSi, c.material, {{1e16, 45}}, {{1e14, 45}}, Statistics::Boltzmann, kDefaultHallFactor, {}};
  FitRequest truth = request;
  truth.MobilityMaterial = Material::Si;
  for (const char* name : c.free) request.Free.push_back(Free(name));
  const FitResult result = FitDoping(request, Synthetic(truth, Temperatures(50, 300, c.points), c.quantities, 0, false));
  EXPECT_EQ(result.Outcome, FitResult::Status::Refused);
  EXPECT_EQ(result.Reason.Format(), c.message);
  EXPECT_TRUE(result.Values.empty());
  EXPECT_EQ(result.Donors, request.Donors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DopingFitRefusal,
    ::testing::Values(
        RefusalCase{"NothingFree", Material::Si, {}, {MeasuredQuantity::ElectronDensity}, 10,
                    "フィットで動かすパラメータを一つ以上選んでください。"},
        RefusalCase{"RowBeyondTheList", Material::Si, {"donor1.level", "acceptor2.density"},
                    {MeasuredQuantity::ElectronDensity}, 10,
                    "acceptor2.density に当たる行がリストにないので、フィットできません。"},
        RefusalCase{"SameParameterTwice", Material::Si, {"donor1.level", "donor1.level"},
                    {MeasuredQuantity::ElectronDensity}, 10, "donor1.level が二度選ばれています。"},
        RefusalCase{"ResistivityWithoutMobilityModel", std::nullopt, {"donor1.density"},
                    {MeasuredQuantity::ElectronDensity, MeasuredQuantity::Resistivity}, 10,
                    "試料に移動度のモデルがないので、抵抗率とホール係数の測定値には合わせられません（Si か Ge を選んでください）。"},
        RefusalCase{"NoMoreValuesThanParameters", Material::Si, {"donor1.density", "donor1.level"},
                    {MeasuredQuantity::ElectronDensity}, 2,
                    "測定値が 2 個で、動かすパラメータの 2 個より多くないので、フィットできません。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DopingFit, ZeroValueCannotBeFittedOnALogScale) {
  FitRequest request{kSi, Material::Si, {{1e16, 45}}, {}, Statistics::Boltzmann, kDefaultHallFactor,
                     {Free("donor1.density")}};
  MeasuredSet data = Synthetic(request, {100, 200, 300}, {MeasuredQuantity::HoleDensity}, 0, false);
  data.Series[0].Values[1] = 0;
  const FitResult result = FitDoping(request, data);
  EXPECT_EQ(result.Outcome, FitResult::Status::Refused);
  EXPECT_EQ(result.Reason.Format(), "T = 200 K の p_cm3 が 0 なので、対数でフィットできません。");
}

// Empty cells are points without that value, not zeros.
TEST(DopingFit, EmptyCellsAreLeftOut) {
  const FitRequest truth{kSi, Material::Si, {{1e16, 45}}, {{1e15, 45}}, Statistics::Boltzmann, kDefaultHallFactor, {}};
  FitRequest request = truth;
  request.Donors = {{2e16, 45}};
  request.Free = {Free("donor1.density")};
  MeasuredSet data = Synthetic(truth, Temperatures(100, 300, 10), {MeasuredQuantity::ElectronDensity}, 0, false);
  data.Series[0].Values[3] = std::numeric_limits<double>::quiet_NaN();
  const FitResult result = FitDoping(request, data);
  ASSERT_EQ(result.Outcome, FitResult::Status::Converged) << result.Reason.Format();
  EXPECT_EQ(result.Points, 9u);
  EXPECT_TRUE(test::Near(result.Values[0], 1e16, 1e-6));
}

TEST(DopingFit, CancelEndsTheFit) {
  const FitRequest truth{kSi, Material::Si, {{1e16, 45}}, {{1e15, 45}}, Statistics::FermiDirac, kDefaultHallFactor, {}};
  FitRequest request = truth;
  request.Free = {Free("donor1.density"), Free("donor1.level")};
  const std::atomic<bool> cancel{true};
  const FitResult result =
      FitDoping(request, Synthetic(truth, Temperatures(40, 400, 40), {MeasuredQuantity::ElectronDensity}, 0.03, true),
                &cancel);
  EXPECT_EQ(result.Outcome, FitResult::Status::Cancelled);
  EXPECT_EQ(result.Reason.Format(), "フィットを中止しました。");
  EXPECT_TRUE(result.Values.empty());
  EXPECT_EQ(result.Donors, request.Donors);
}

// ---- the parameters' names

struct NameCase {
  const char* name;
  std::optional<FreeParameter> parameter;
};

TEST(FreeParameterNames, ReadAndWrittenAsTheListRows) {
  using K = FreeParameter::Kind;
  const NameCase cases[] = {
      {"donor1.density", FreeParameter{true, 0, K::Density}},
      {"donor12.level", FreeParameter{true, 11, K::Level}},
      {"acceptor2.level", FreeParameter{false, 1, K::Level}},
      {"acceptor1.density", FreeParameter{false, 0, K::Density}},
      {"donor0.density", std::nullopt},
      {"donor.density", std::nullopt},
      {"donor-1.density", std::nullopt},
      {"donor+1.density", std::nullopt},
      {"donor1.Density", std::nullopt},
      {"Donor1.density", std::nullopt},
      {"donor1", std::nullopt},
      {"donor1.density ", std::nullopt},
      {"acceptor99999999999999999999999.level", std::nullopt},
      {"", std::nullopt},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseFreeParameter(c.name), c.parameter);
    if (c.parameter) EXPECT_EQ(FreeParameterName(*c.parameter), c.name);
  }
}

}  // namespace
}  // namespace olvasti
