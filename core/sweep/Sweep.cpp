#include "core/sweep/Sweep.h"

#include <cmath>
#include <limits>

#include "core/text/NumberText.h"

namespace olvasti {

namespace {
// Truncation toward zero, saturated to the int range (NaN gives 0).
int TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

std::string ProgressLabel(const SweepProgress& progress, const ProgressWords& words) {
  if (progress.Complete) return std::string(words.Complete);
  return FormatPercent2(progress.Percent) + std::string(words.PercentSuffix);
}

namespace {
// The ends as the progress of a point leaves them; raising twice changes nothing.
SweepRange Raised(SweepRange range) {
  range.End = std::ceil(range.End);
  range.Start = std::ceil(range.Start);
  return range;
}
}  // namespace

SweepProgress ProgressAt(const SweepRange& range, double t) {
  const SweepRange r = Raised(range);
  SweepProgress p;
  p.BarMax = TruncToInt(static_cast<float>(r.End - r.Start));
  p.StepCount = TruncToInt((r.End - r.Start) / r.Step);
  p.BarPos = TruncToInt(t - r.Start);
  if (p.StepCount == 0) {
    // The raised span is shorter than one step: no percentage to divide out;
    // the run is complete at its last point.
    const double next = t + r.Step;
    p.Percent = (next > t && next <= r.End) ? 0 : 100;
  } else {
    p.Percent = (((t - r.Start) / p.StepCount) * 100) / r.Step;
  }
  p.Complete = p.Percent >= kCompletePercent;
  return p;
}

SweepCursor SweepCursor::After(const SweepRange& range, double T) {
  SweepCursor cursor(Raised(range));
  cursor.t_ = T;
  cursor.Advance();
  return cursor;
}

SweepProgress SweepCursor::Progress() {
  range_ = Raised(range_);
  return ProgressAt(range_, t_);
}

bool IsFinitePoint(const CarrierPoint& p) {
  return std::isfinite(p.n) && std::isfinite(p.p) && std::isfinite(p.EF) && std::isfinite(p.Eg);
}

Message NotFinitePointMessage(double T) { return {kNotFinitePointMessage, {Verbatim(FormatGeneral15(T))}}; }

void SweepCursor::Advance() {
  const double next = t_ + range_.Step;
  // A temperature that does not rise (step 0, below 0, too small for T, or
  // not a number) would never pass the end.
  if (!(next > t_)) stalled_ = true;
  t_ = next;
}

}  // namespace olvasti
