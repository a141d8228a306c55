#pragma once
// The temperature sequence of a run and its progress arithmetic, shared by the
// window's worker and the batch command.

#include <string>
#include <string_view>

#include "engine/Model.h"

namespace olvasti {

inline constexpr std::string_view kStatusRunning = "計算中";
inline constexpr std::string_view kStatusIdle = "待機中";
inline constexpr std::string_view kCompleteLabel = "完 了";
inline constexpr std::string_view kPercentSuffix = " %　";  // ends in U+3000
inline constexpr double kCompletePercent = 99.95;

// Progress after one point.
struct TProgress {
  int BarMax = 0;
  int BarPos = 0;
  int StepCount = 0;
  double Percent = 0;
  bool Complete = false;
};

// Text of the percentage label for a progress state.
std::string ProgressLabel(const TProgress& progress);

// Steps through Start, Start+Step, ... by repeated addition while T <= End.
// After each point the range's ends are raised to whole kelvin, so a point at
// the raised end is still produced.
class TSweepCursor {
 public:
  explicit TSweepCursor(const TSweepRange& range) : range_(range), t_(range.Start) {}

  bool HasPoint() const { return !stalled_ && t_ <= range_.End; }
  double Temperature() const { return t_; }
  const TSweepRange& Range() const { return range_; }

  // Progress for the point just handed over; raises Start and End to their
  // ceilings. A span shorter than one step counts as complete.
  TProgress Progress();
  // Moves to the next temperature. A step too small to change T ends the sweep.
  void Advance();

 private:
  TSweepRange range_;
  double t_;
  bool stalled_ = false;
};

}  // namespace olvasti
