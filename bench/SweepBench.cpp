// SPDX-License-Identifier: GPL-3.0-or-later
// The bare engine loop of a long sweep: the arithmetic that olvasti-sweep
// does per point (solve and judge) without reading, formatting or writing.
// bench/cli-bench.sh compares the command against it.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/physics/ConductionType.h"
#include "core/physics/Solver.h"
#include "core/materials/MaterialTables.h"
#include "core/sweep/SampleCheck.h"
#include "core/sweep/Sweep.h"

namespace olvasti {
namespace {

// The case of bench/cli-bench.sh: Si, five donors, five acceptors (unequal
// totals, so n and p decide).
const std::vector<Impurity> kDonors = {{1e16, 39}, {2e15, 33}, {3e15, 45}, {4e15, 54}, {5e15, 69}};
const std::vector<Impurity> kAcceptors = {{1e15, 45}, {2e14, 67}, {3e14, 72}, {4e14, 300}, {5e14, 160}};
const double kDonorTotal = DensityTotal(kDonors);
const double kAcceptorTotal = DensityTotal(kAcceptors);

// The temperatures of the command's run: 1 to 1000 K in steps of 0.01 K,
// 99,901 points.
const SweepRange kRange{1, 1000, 0.01};

void BM_BareSweepLoop(benchmark::State& state) {
  const SampleParams si = MaterialConstants(Material::Si);
  std::int64_t points = 0;
  for (auto _ : state) {
    for (SweepCursor cursor(kRange); cursor.HasPoint(); cursor.Advance()) {
      const CarrierPoint p = SolveFermiLevel(cursor.Temperature(), si, kDonors, kAcceptors);
      benchmark::DoNotOptimize(JudgeConductionType(p.n, p.p, kDonorTotal, kAcceptorTotal));
      benchmark::DoNotOptimize(p);
      ++points;
    }
  }
  state.SetItemsProcessed(points);
}
BENCHMARK(BM_BareSweepLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same loop under Fermi-Dirac statistics; the goal is at most twice the
// time of the loop above.
void BM_FermiDiracSweepLoop(benchmark::State& state) {
  const SampleParams si = MaterialConstants(Material::Si);
  std::int64_t points = 0;
  for (auto _ : state) {
    for (SweepCursor cursor(kRange); cursor.HasPoint(); cursor.Advance()) {
      const CarrierPoint p =
          SolveFermiLevel(cursor.Temperature(), si, kDonors, kAcceptors, Statistics::FermiDirac);
      benchmark::DoNotOptimize(JudgeConductionType(p.n, p.p, kDonorTotal, kAcceptorTotal));
      benchmark::DoNotOptimize(p);
      ++points;
    }
  }
  state.SetItemsProcessed(points);
}
BENCHMARK(BM_FermiDiracSweepLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The band gap check of a start request over the longest window run: 10 to
// 1000 K in steps of 1e-4 K, 9,900,001 points, every one of them passed.
// It runs on the UI thread before the run starts.
void BM_NegativeGapCheck(benchmark::State& state) {
  const SampleParams si = MaterialConstants(Material::Si);
  const SweepRange range{10, 1000, 1e-4};
  for (auto _ : state) benchmark::DoNotOptimize(FirstNegativeGap(range, si));
}
BENCHMARK(BM_NegativeGapCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace olvasti
