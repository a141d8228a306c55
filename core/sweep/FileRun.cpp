// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/FileRun.h"

#include <utility>

#include "core/materials/MaterialLibrary.h"
#include "core/materials/MaterialTables.h"
#include "core/physics/ConductionType.h"
#include "core/sweep/HeavyDopingInputs.h"
#include "core/sweep/ImpurityCheck.h"
#include "core/sweep/ParallelSweep.h"
#include "core/sweep/RangeCheck.h"
#include "core/sweep/SampleCheck.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

namespace olvasti {

namespace {

// The numbers of a list, as the window's worker reads them from the list
// that Open filled.
void ListInputs(const std::vector<ImpurityTexts>& rows, std::vector<Impurity>& values) {
  for (const ImpurityTexts& row : rows) values.push_back({StrToFloat(row.Density), StrToFloat(row.Level)});
}

// The checks of PrepareRun on `inputs`, filled in as they go.
std::optional<Message> ReadAndCheck(const CalculationInputs& texts, double mostPoints, SweepInputs& inputs) {
  try {
    // In the order of the run command and the worker: fields, checks, lists.
    const auto range = RangeFieldTexts(texts.Range);
    inputs.Range = {StrToFloat(range[0]), StrToFloat(range[1]), StrToFloat(range[2])};
    const auto s = SampleFieldTexts(texts.Sample);
    inputs.Sample = {StrToFloat(s[0]), StrToFloat(s[1]), StrToFloat(s[2]),
                     StrToFloat(s[3]), StrToFloat(s[4]), StrToFloat(s[5])};
    if (const RangeVerdict v = CheckRange(inputs.Range); v != RangeVerdict::Ok)
      return Message{RangeMessage(v), {}};
    if (const double points = EstimatedPointCount(inputs.Range); points > mostPoints)
      return TooManyPointsMessage(points);
    if (const std::string_view tooMany = TooManyImpuritiesMessage(texts.Donors.size(), texts.Acceptors.size());
        !tooMany.empty())
      return Message{tooMany, {}};
    inputs.CarrierStatistics = texts.CarrierStatistics;
    ListInputs(texts.Donors, inputs.Donors);
    ListInputs(texts.Acceptors, inputs.Acceptors);
    if (const SampleCheck c = CheckSample(inputs.Sample); c.Verdict != SampleVerdict::Ok)
      return SampleMessage(c);
    if (const std::optional<double> T = FirstNegativeGap(inputs.Range, inputs.Sample))
      return NegativeGapMessage(*T);
    // A negative density or level would run as a sample no one has.
    if (std::optional<Message> negative = CheckListValues(inputs.Donors, inputs.Acceptors)) return negative;
    ApplyHeavyDoping(texts, FindMaterial(texts.SampleName), inputs.Sample, inputs);
    // Gap narrowing can take the gap below 0 where the typed sample did not.
    if (const std::optional<double> T = FirstNegativeGap(inputs.Range, inputs.Sample))
      return NegativeGapMessage(*T);
  } catch (const NotANumberError& e) {
    return e.UserMessage();
  }
  return std::nullopt;
}

// The run's side of the shared loop: the sample is the file's at every
// point, each point is judged on the run's own totals and kept.
class RunHost {
 public:
  RunHost(Run& run, const std::atomic<bool>& cancel, const std::function<void(const SweepProgress&)>& progress)
      : run_(run),
        cancel_(cancel),
        progress_(progress),
        sample_(run.Samples.front()),
        donorTotal_(DensityTotal(run.Inputs.Donors)),
        acceptorTotal_(DensityTotal(run.Inputs.Acceptors)) {}

  std::optional<SampleParams> MaterialRow() const { return std::nullopt; }

  bool HandOver(SweepPoint& point) {
    point.Judge(donorTotal_, acceptorTotal_);
    run_.AddPoint(point, sample_);
    return !cancel_.load(std::memory_order_relaxed);
  }

  void ShowProgress(const SweepProgress& progress) {
    if (progress_) progress_(progress);
  }

 private:
  Run& run_;
  const std::atomic<bool>& cancel_;
  const std::function<void(const SweepProgress&)>& progress_;
  const RunSample sample_;
  const double donorTotal_;
  const double acceptorTotal_;
};

}  // namespace

std::variant<Run, Message> PrepareRun(const CalculationInputs& record, std::string name, double mostPoints) {
  Run run;
  if (std::optional<Message> refused = ReadAndCheck(record, mostPoints, run.Inputs)) return *std::move(refused);
  run.Record = record;
  run.Name = std::move(name);
  run.Samples.push_back({0, MaterialNamed(record.SampleName), run.Inputs.Sample});
  return run;
}

ComputedRunEnd ComputeRun(Run& run, const std::atomic<bool>& cancel,
                          const std::function<void(const SweepProgress&)>& progress, int threads) {
  if (run.Samples.empty()) run.Samples.push_back({0, std::nullopt, run.Inputs.Sample});
  run.Samples.resize(1);
  run.Points.clear();
  const TemperatureGrid grid(run.Inputs.Range);
  // One allocation for the points a window holds; longer runs grow as they go.
  if (static_cast<double>(grid.Count()) <= kMaxSweepPoints) run.Points.reserve(grid.Count());
  RunHost host(run, cancel, progress);
  ComputedRunEnd end;
  // A cancel before the first point computes none.
  if (cancel.load(std::memory_order_relaxed)) {
    end.Result = {SweepStop::Aborted, run.Inputs.Range.Start};
    return end;
  }
  end.Result = RunSweepOnThreads(SweepCursor(run.Inputs.Range), run.Inputs.Sample, run.Inputs, threads, host);
  if (end.Result.Stop == SweepStop::NotFinite) end.Failure = NotFinitePointMessage(end.Result.Temperature);
  return end;
}

}  // namespace olvasti
