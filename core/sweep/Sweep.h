// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The temperature sequence of a run, its progress arithmetic, and the per-point
// work and loop, shared by the window's worker and the batch command.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/physics/ConductionType.h"
#include "core/physics/Model.h"
#include "core/physics/Solver.h"
#include "core/text/FixedTexts.h"

namespace olvasti {

inline constexpr double kCompletePercent = 99.95;

// Progress after one point.
struct SweepProgress {
  int BarMax = 0;
  int BarPos = 0;
  int StepCount = 0;
  double Percent = 0;
  bool Complete = false;
};

// The words of the percentage label: after the percentage, and in place of
// it when the run is complete. Japanese unless a translation is given.
struct ProgressWords {
  std::string_view PercentSuffix = kPercentSuffix;
  std::string_view Complete = kCompleteLabel;
};

// Text of the percentage label for a progress state.
std::string ProgressLabel(const SweepProgress& progress, const ProgressWords& words = {});

// How near a whole number of steps the raised end must lie to be the last
// point of a run, in steps: 1 to 1000 K in steps of 0.27 K is
// 3699.9999999999995 steps by the doubles' arithmetic, and the end is meant.
inline constexpr double kEndOnGridSteps = 1e-9;

// The steps from Start to the end raised to whole kelvin: the index of the
// last point of a run whose Start <= End and whose step raises Start. Whole
// steps, or the nearest whole number when the raised end lies within
// kEndOnGridSteps of it.
double StepsToRaisedEnd(const SweepRange& range);

// The temperatures of a run: T_i = Start + i*Step, each from its index, so
// that no rounding piles up from point to point (three additions of 0.1 to
// 10 give 10.299999999999999). The sum is taken in decimal, as the numbers
// were typed, and T_i is the double nearest to it: 10 + 37*0.1 is 13.7, where
// the doubles' 0.1, a little above a tenth, would give 13.700000000000001.
// The first point is there when Start <= End; the others run up to the end
// raised to whole kelvin, and when that end lies on the grid
// (StepsToRaisedEnd) the last point is the end itself. A step that does not
// raise Start (0, negative, too small for Start, not a number) leaves the
// first point alone.
class TemperatureGrid {
 public:
  explicit TemperatureGrid(const SweepRange& range);

  const SweepRange& Range() const { return range_; }
  std::uint64_t Count() const { return count_; }
  // The temperature of point i; i < Count().
  double At(std::uint64_t i) const;
  bool IsLast(std::uint64_t i) const { return i + 1 == count_; }

 private:
  SweepRange range_;
  double end_;  // raised to whole kelvin
  std::uint64_t count_ = 0;
  bool endOnGrid_ = false;
  // T_i = (startUnits_ + i*stepUnits_) times or divided by unit_, a power of
  // ten; exact integers, when Start and Step are short decimals.
  bool decimal_ = false;
  std::int64_t startUnits_ = 0;
  std::int64_t stepUnits_ = 0;
  double unit_ = 1;
  bool divideByUnit_ = false;
};

// The progress after point `index` of a run over grid.Range(): what the
// run's cursor gives there, its ends raised to whole kelvin as after any
// point.
SweepProgress ProgressAt(const TemperatureGrid& grid, std::uint64_t index);

// Steps through the run's TemperatureGrid. After each point the range's
// ends are raised to whole kelvin for the progress arithmetic.
class SweepCursor {
 public:
  explicit SweepCursor(const SweepRange& range) : range_(range), grid_(range) {}
  // The cursor of a run going on after its point `index`: at the point that
  // follows, as if every point up to it had been handed over.
  static SweepCursor After(const SweepRange& range, std::uint64_t index);
  // The cursor of a run at its first temperature at or above T, as if every
  // point before it had been handed over: from there the temperatures and
  // progress of the whole run, found without stepping through the points
  // below T.
  static SweepCursor AtOrAbove(const SweepRange& range, double T);

  bool HasPoint() const { return index_ < grid_.Count(); }
  // The point's place in the run, from 0.
  std::uint64_t Index() const { return index_; }
  double Temperature() const { return grid_.At(index_); }
  const SweepRange& Range() const { return range_; }

  // Progress for the point just handed over; raises Start and End to their
  // ceilings. A span shorter than one step counts as complete at its last
  // point.
  SweepProgress Progress();
  void Advance() { ++index_; }

 private:
  SweepRange range_;
  TemperatureGrid grid_;  // of the range as given: raising Start moves no point
  std::uint64_t index_ = 0;
};


// The inputs of one run, in the units of the lists (cm^-3, meV).
struct SweepInputs {
  SweepRange Range;
  SampleParams Sample;  // in force until the material hook gives a row
  std::vector<Impurity> Donors;     // at most kMaxImpurities
  std::vector<Impurity> Acceptors;  // at most kMaxImpurities
  Statistics CarrierStatistics = Statistics::Boltzmann;
  // With LevelLowering the lists above hold the lowered levels and band
  // shares (LowerLevels), set when the inputs are read.
  HeavyDoping Doping;
};

struct SweepPoint {
  CarrierPoint Point;
  ConductionType Type = ConductionType::Undecided;
  std::uint64_t Index = 0;  // the point's place in the run's TemperatureGrid

  // The conduction type on the lists' density totals as they stand at the
  // moment of the call; the host calls it inside its hand-over, so the
  // window reads the lists on its UI thread in the same visit that shows the
  // point.
  ConductionType Judge(double donorTotal, double acceptorTotal) {
    Type = JudgeConductionType(Point.n, Point.p, donorTotal, acceptorTotal);
    return Type;
  }
};

// The material row in force becomes the sample; the run's gap narrowing
// stays, as it comes from the doping, not from the row.
inline void TakeMaterialRow(SampleParams& sample, const std::optional<SampleParams>& row) {
  if (!row) return;
  const double narrowing = sample.GapNarrowing;
  sample = *row;
  sample.GapNarrowing = narrowing;
}

// One temperature of a run: settle the sample, solve. The host supplies
//   std::optional<SampleParams> MaterialRow()
//       the built-in row in force at this temperature; nullopt keeps `sample`
template <class Host>
SweepPoint ComputePoint(double T, SampleParams& sample, std::span<const Impurity> donors,
                       std::span<const Impurity> acceptors, Host& host, Statistics statistics) {
  TakeMaterialRow(sample, host.MaterialRow());
  SweepPoint result;
  result.Point = SolveFermiLevel(T, sample, donors, acceptors, statistics);
  return result;
}

// How a run ended.
enum class SweepStop {
  Finished,   // every point of the range was handed over
  Aborted,    // HandOver returned false
  NotFinite,  // a point's n, p, EF or Eg was infinite or not a number
};

struct SweepResult {
  SweepStop Stop = SweepStop::Finished;
  // Aborted: the temperature of the last point handed over. NotFinite: the
  // temperature of the point that was not handed over.
  double Temperature = 0;
};

// True when n, p, EF and Eg are all finite.
bool IsFinitePoint(const CarrierPoint& point);

// "T = 300 K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。…"
Message NotFinitePointMessage(double T);
// The status bar after that stop: "停止: T = 300 K で…".
Message NotFiniteStatus(double T);

// The loop of a run from `cursor` on, with `sample` in force until the
// material hook gives a row. Beyond SweepPoint's hook:
//   bool HandOver(SweepPoint&)
//       judges the point (point.Judge(donorTotal, acceptorTotal)), shows the
//       outcome (Undecided leaves the fields alone) and the point; false
//       stops the run at once (abort), without the progress of this point.
//       A pause waits in here.
//   void ShowProgress(const SweepProgress&)
// A point that is not finite (senseless sample constants, e.g. beta = -T)
// ends the run before it is handed over; the points before it stand, and
// the result names its temperature for the host to report.
template <class Host>
SweepResult RunSweepFrom(SweepCursor cursor, SampleParams sample, const SweepInputs& in, Host& host) {
  while (cursor.HasPoint()) {
    SweepPoint point = ComputePoint(cursor.Temperature(), sample, in.Donors, in.Acceptors, host,
                                    in.CarrierStatistics);
    point.Index = cursor.Index();
    if (!IsFinitePoint(point.Point)) return {SweepStop::NotFinite, cursor.Temperature()};
    if (!host.HandOver(point)) return {SweepStop::Aborted, cursor.Temperature()};
    host.ShowProgress(cursor.Progress());
    cursor.Advance();
  }
  return {};
}

// The whole run over the temperature sequence.
template <class Host>
SweepResult RunSweep(const SweepInputs& in, Host& host) {
  return RunSweepFrom(SweepCursor(in.Range), in.Sample, in, host);
}

}  // namespace olvasti
