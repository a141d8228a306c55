// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <vector>

#include "core/physics/FermiDirac.h"
#include "core/physics/Solver.h"
#include "core/materials/MaterialTables.h"

namespace olvasti {
namespace {

// Impurity lists of the given total size, half donors and half acceptors.
void MakeLists(int total, std::vector<Impurity>& donors, std::vector<Impurity>& acceptors) {
  const double levels[] = {39, 33, 45, 54, 69};
  for (int i = 0; i < total; ++i) {
    Impurity imp{1e15 * (i + 1), levels[i % 5]};
    (i % 2 == 0 ? donors : acceptors).push_back(imp);
  }
}

// One temperature point, cycling over 1..1000 K.
void BM_SolveFermiLevel(benchmark::State& state) {
  std::vector<Impurity> donors, acceptors;
  MakeLists(static_cast<int>(state.range(0)), donors, acceptors);
  const SampleParams si = MaterialConstants(Material::Si);
  double T = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolveFermiLevel(T, si, donors, acceptors));
    T = T >= 1000 ? 1 : T + 0.37;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SolveFermiLevel)->Arg(0)->Arg(2)->Arg(10);

// The same points under Fermi-Dirac statistics.
void BM_SolveFermiLevelFermiDirac(benchmark::State& state) {
  std::vector<Impurity> donors, acceptors;
  MakeLists(static_cast<int>(state.range(0)), donors, acceptors);
  const SampleParams si = MaterialConstants(Material::Si);
  double T = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolveFermiLevel(T, si, donors, acceptors, Statistics::FermiDirac));
    T = T >= 1000 ? 1 : T + 0.37;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SolveFermiLevelFermiDirac)->Arg(0)->Arg(2)->Arg(10);

// F1/2 alone, over the range a sweep visits.
void BM_FermiDiracHalf(benchmark::State& state) {
  double eta = -60;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FermiDiracHalf(eta));
    eta = eta >= 100 ? -60 : eta + 0.37;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FermiDiracHalf);

}  // namespace
}  // namespace olvasti
