// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/RangeCheck.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/sweep/Sweep.h"
#include "core/text/NumberText.h"

namespace olvasti {

namespace {

// Distance from x (x >= 1) to the next larger double.
double Spacing(double x) {
  double power = 1;
  while (power * 2 <= x) power *= 2;
  return power * std::numeric_limits<double>::epsilon();
}

// Below this a count is written out in full, above in the exponent form.
constexpr double kLargestWrittenCount = 1e15;

// 20000000 -> "20,000,000".
std::string GroupedCount(double count) {
  std::string digits = std::to_string(static_cast<long long>(count));
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}


}  // namespace

std::string CountText(double count) {
  if (count < kLargestWrittenCount) return GroupedCount(std::floor(count));
  return FormatExponent2(count);
}

RangeVerdict CheckRange(const SweepRange& r) {
  if (r.Start >= r.End) return RangeVerdict::EndNotAboveStart;
  if (r.Start > kMaxTemperature || r.End > kMaxTemperature) return RangeVerdict::AboveLimit;
  // A step of 0 or below never reaches the end, and the physics has no
  // carriers at or below 0 K: both are refused after the checks above.
  if (!(r.Step > 0)) return RangeVerdict::StepNotPositive;
  if (!(r.Start > 0)) return RangeVerdict::StartNotPositive;
  // A step that adding leaves some temperature of the run unchanged would
  // stall it there (10 + 1e-300 == 10). More than half the spacing of
  // doubles at the highest temperature, the end raised to whole kelvin as
  // the cursor raises it, raises every temperature up to it.
  if (!(r.Step > Spacing(std::ceil(r.End)) / 2)) return RangeVerdict::StepTooSmall;
  return RangeVerdict::Ok;
}

double EstimatedPointCount(const SweepRange& r) {
  if (!(r.Start <= r.End)) return 0;
  if (!(r.Step > 0)) return std::numeric_limits<double>::infinity();
  return StepsToRaisedEnd(r) + 1;
}

Message TooManyPointsMessage(double points) {
  return {kTooManyPointsMessage, {Verbatim(CountText(points)), Verbatim(CountText(kMaxSweepPoints))}};
}

Message KeptPointsQuestion(double points, double keptPoints) {
  return {kKeptPointsQuestion, {Verbatim(CountText(points + keptPoints)), Verbatim(CountText(kMaxSweepPoints))}};
}

double EstimatedRunSeconds(double points, Statistics statistics, std::size_t species) {
  const PointCost cost = WindowPointCost(statistics);
  return points * (cost.PointSeconds + cost.SpeciesSeconds * static_cast<double>(species));
}

namespace {
// Up to two minutes in seconds, up to two hours in minutes, then hours.
constexpr double kMostSecondsWritten = 120;
constexpr double kMostMinutesWritten = 120;

Message DurationText(double seconds) {
  const auto whole = [](double v) { return std::to_string(std::llround(v)); };
  if (seconds < kMostSecondsWritten) return {kDurationSeconds, {Verbatim(whole(seconds))}};
  const double minutes = seconds / 60;
  if (minutes < kMostMinutesWritten) return {kDurationMinutes, {Verbatim(whole(minutes))}};
  return {kDurationHours, {Verbatim(whole(minutes / 60))}};
}
}  // namespace

Message LongRunQuestion(double points, double seconds) {
  return {kLongRunQuestion, {Verbatim(CountText(points)), Listed({DurationText(seconds)}, "")}};
}

}  // namespace olvasti
