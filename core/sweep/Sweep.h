#pragma once
// The temperature sequence of a run, its progress arithmetic, and the per-point
// work and loop, shared by the window's worker and the batch command.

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

// The progress after the point at T of a run over `range`: what the run's
// cursor gives there, its ends raised to whole kelvin as after any point.
SweepProgress ProgressAt(const SweepRange& range, double T);

// Steps through Start, Start+Step, ... by repeated addition while T <= End.
// After each point the range's ends are raised to whole kelvin, so a point at
// the raised end is still produced.
class SweepCursor {
 public:
  explicit SweepCursor(const SweepRange& range) : range_(range), t_(range.Start) {}
  // The cursor of a run going on after its point at T: at the temperature
  // that follows T, as if every point up to T had been handed over.
  static SweepCursor After(const SweepRange& range, double T);
  // The cursor of a run at its first temperature at or above T, as if every
  // point before it had been handed over: from there the temperatures and
  // progress of the whole run, bit for bit, found without stepping through
  // the points below T one by one.
  static SweepCursor AtOrAbove(const SweepRange& range, double T);

  bool HasPoint() const { return !stalled_ && t_ <= range_.End; }
  double Temperature() const { return t_; }
  const SweepRange& Range() const { return range_; }

  // Progress for the point just handed over; raises Start and End to their
  // ceilings. A span shorter than one step counts as complete.
  SweepProgress Progress();
  // Moves to the next temperature. A step that does not raise T (0, negative,
  // too small for T, NaN) ends the sweep.
  void Advance();

 private:
  SweepRange range_;
  double t_;
  bool stalled_ = false;
};


// The inputs of one run, in the units of the lists (cm^-3, meV).
struct SweepInputs {
  SweepRange Range;
  SampleParams Sample;  // in force until the material hook gives a row
  std::vector<Impurity> Donors;     // at most kMaxImpurities
  std::vector<Impurity> Acceptors;  // at most kMaxImpurities
  Statistics CarrierStatistics = Statistics::Boltzmann;
};

struct SweepPoint {
  CarrierPoint Point;
  ConductionType Type = ConductionType::Undecided;

  // The conduction type on the lists' density totals as they stand at the
  // moment of the call; the host calls it inside its hand-over, so the
  // window reads the lists on its UI thread in the same visit that shows the
  // point.
  ConductionType Judge(double donorTotal, double acceptorTotal) {
    Type = JudgeConductionType(Point.n, Point.p, donorTotal, acceptorTotal);
    return Type;
  }
};

// One temperature of a run: settle the sample, solve. The host supplies
//   std::optional<SampleParams> MaterialRow()
//       the built-in row in force at this temperature; nullopt keeps `sample`
template <class Host>
SweepPoint ComputePoint(double T, SampleParams& sample, std::span<const Impurity> donors,
                       std::span<const Impurity> acceptors, Host& host, Statistics statistics) {
  if (std::optional<SampleParams> row = host.MaterialRow()) sample = *row;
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
