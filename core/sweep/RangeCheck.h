#pragma once
// Checks of a start request's temperature range, shared by the window and the
// batch command. Order matters: only the first failing check speaks.

#include <limits>
#include <string>
#include <string_view>

#include "core/physics/Model.h"
#include "core/text/FixedTexts.h"

namespace olvasti {

inline constexpr double kMaxTemperature = 1000;


enum class RangeVerdict { Ok, EndNotAboveStart, AboveLimit, StepNotPositive, StartNotPositive, StepTooSmall };

// A step below 1 K asks the user first.
constexpr bool NeedsLongRunConfirmation(const SweepRange& r) { return r.Step < 1.0; }

namespace range_detail {
// The highest temperature a run can reach: the cursor raises the end to whole
// kelvin after the first point.
constexpr double RaisedEnd(double end) {
  if (!(end > 0 && end <= kMaxTemperature)) return end;  // refused before, or not a number
  const double whole = static_cast<double>(static_cast<long long>(end));
  return whole < end ? whole + 1 : whole;
}
// Distance from x (x >= 1) to the next larger double.
constexpr double Spacing(double x) {
  double power = 1;
  while (power * 2 <= x) power *= 2;
  return power * std::numeric_limits<double>::epsilon();
}
}  // namespace range_detail

constexpr RangeVerdict CheckRange(const SweepRange& r) {
  if (r.Start >= r.End) return RangeVerdict::EndNotAboveStart;
  if (r.Start > kMaxTemperature || r.End > kMaxTemperature) return RangeVerdict::AboveLimit;
  // A step of 0 or below never reaches the end, and the physics has no
  // carriers at or below 0 K: both are refused after the checks above.
  if (!(r.Step > 0)) return RangeVerdict::StepNotPositive;
  if (!(r.Start > 0)) return RangeVerdict::StartNotPositive;
  // A step that adding leaves some temperature of the run unchanged would
  // stall it there (10 + 1e-300 == 10). More than half the spacing of
  // doubles at the highest temperature raises every temperature up to it.
  if (!(r.Step > range_detail::Spacing(range_detail::RaisedEnd(r.End)) / 2))
    return RangeVerdict::StepTooSmall;
  return RangeVerdict::Ok;
}

constexpr std::string_view RangeMessage(RangeVerdict v) {
  switch (v) {
    case RangeVerdict::EndNotAboveStart: return kEndNotAboveStartMessage;
    case RangeVerdict::AboveLimit: return kAboveLimitMessage;
    case RangeVerdict::StepNotPositive: return kStepNotPositiveMessage;
    case RangeVerdict::StartNotPositive: return kStartNotPositiveMessage;
    case RangeVerdict::StepTooSmall: return kStepTooSmallMessage;
    case RangeVerdict::Ok: break;
  }
  return {};
}

// The number of points a run of the range makes, from the arithmetic of the
// range (repeated addition may give one point more or less): points from
// Start up to the end raised to whole kelvin. 0 when Start is above End,
// infinity for a step of 0 or below or not a number.
double EstimatedPointCount(const SweepRange& range);

// The most points the window holds for one run. The window keeps each point
// in its table, four charts and the export record, about 100 bytes a point:
// 20 million points are about 2 GB, which a desktop can hold. A step of
// 1e-4 K over the whole range (about 10 million points) still fits.
inline constexpr double kMaxSweepPoints = 20'000'000;

// The refusal of a run over kMaxSweepPoints, naming its point count and
// the limit.
Message TooManyPointsMessage(double points);

}  // namespace olvasti
