// SPDX-License-Identifier: GPL-3.0-or-later
// The doping fit of three parameters to 40 points: Si:P compensated with B
// (1e16 cm^-3 at 45 meV, 1e15 cm^-3), n from 40 to 400 K with 3 % scatter,
// fitted from donors 3e15 at 85 meV and acceptors 1e14, under either
// statistics. Goal: at most 1 s a fit on one core.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/fit/DopingFit.h"
#include "core/physics/Solver.h"

namespace olvasti {
namespace {

void BM_DopingFitThreeParameters(benchmark::State& state) {
  const auto statistics = static_cast<Statistics>(state.range(0));
  const SampleParams si = MaterialConstants(Material::Si);
  const std::vector<Impurity> donors{{1e16, 45}}, acceptors{{1e15, 45}};
  MeasuredSet data;
  data.Series.push_back({MeasuredQuantity::ElectronDensity, {}, {}});
  for (int i = 0; i < 40; ++i) {
    const double T = 40 + 360.0 * i / 39;
    const double n = SolveFermiLevel(T, si, donors, acceptors, statistics).n * phys::PerM3ToPerCm3;
    // A fixed scatter of +-3 %, alternating in a pattern of seven.
    const double scatter = 1 + 0.03 * std::sin(1.7 * i);
    data.T.push_back(T);
    data.Series[0].Values.push_back(n * scatter);
    data.Series[0].Errors.push_back(0.03 * n * scatter);
  }
  const FitRequest request{si,
                           Material::Si,
                           {{3e15, 85}},
                           {{1e14, 45}},
                           statistics,
                           kDefaultHallFactor,
                           {*ParseFreeParameter("donor1.density"), *ParseFreeParameter("donor1.level"),
                            *ParseFreeParameter("acceptor1.density")}};
  for (auto _ : state) {
    const FitResult fit = FitDoping(request, data);
    if (fit.Outcome != FitResult::Status::Converged) state.SkipWithError("the fit did not converge");
    benchmark::DoNotOptimize(fit.Values.data());
  }
}
BENCHMARK(BM_DopingFitThreeParameters)
    ->Arg(static_cast<int>(Statistics::Boltzmann))
    ->Arg(static_cast<int>(Statistics::FermiDirac))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvasti
