#include "core/sweep/Sweep.h"

#include <algorithm>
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

namespace {

// The last temperature below `limit` of the sequence t, t + step, ... made
// by repeated addition as Advance makes it, or the one where it stops
// rising; t is below `limit`. Between two powers of two every double is a
// multiple of one spacing, so adding `step` there adds a fixed multiple of
// it (when `step` lies half-way between two multiples, the rounding to even
// settles on one after the first addition). Once two additions in a row add
// the same amount with no power of two crossed, the points up to the next
// power of two are exact multiples of it further on and are skipped at once:
// a few additions for each power of two instead of one for each point.
double LastBelow(double t, double step, double limit) {
  double added = 0;  // what the last addition added, 0 after a power of two
  for (;;) {
    double next = t + step;
    if (!(next > t) || !(next < limit)) return t;
    const bool samePower = t > 0 && std::ilogb(next) == std::ilogb(t);
    const double addedNow = next - t;  // exact between two powers of two
    if (samePower && addedNow == added) {
      const double end = std::min(limit, std::ldexp(1.0, std::ilogb(t) + 1));
      // One short of the bound, against the rounding of the division.
      double count = std::floor((end - next) / added) - 1;
      while (count > 0 && !(next + count * added < end)) --count;
      if (count > 0) next += count * added;
    }
    added = samePower ? addedNow : 0;
    t = next;
  }
}

}  // namespace

SweepCursor SweepCursor::AtOrAbove(const SweepRange& range, double T) {
  // No point below T, or no point at all: the run from its start.
  if (!(range.Start < T) || !(range.Start <= range.End)) return SweepCursor(range);
  // No point lies beyond the end raised to whole kelvin.
  const double limit =
      std::min(T, std::nextafter(std::ceil(range.End), std::numeric_limits<double>::infinity()));
  return After(range, LastBelow(range.Start, range.Step, limit));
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
