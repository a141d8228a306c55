#include "core/sweep/RangeCheck.h"

#include <cmath>

#include "core/text/NumberText.h"

namespace olvasti {

namespace {

// Below this a count is written out in full, above in the exponent form.
constexpr double kLargestWrittenCount = 1e15;

// 20000000 -> "20,000,000".
std::string GroupedCount(double count) {
  std::string digits = std::to_string(static_cast<long long>(count));
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

std::string CountText(double count) {
  if (count < kLargestWrittenCount) return GroupedCount(std::floor(count));
  return FormatExponent2(count);
}

}  // namespace

double EstimatedPointCount(const SweepRange& r) {
  if (!(r.Start <= r.End)) return 0;
  if (!(r.Step > 0)) return std::numeric_limits<double>::infinity();
  return std::floor((std::ceil(r.End) - r.Start) / r.Step) + 1;
}

Message TooManyPointsMessage(double points) {
  return {kTooManyPointsMessage, {Verbatim(CountText(points)), Verbatim(CountText(kMaxSweepPoints))}};
}

}  // namespace olvasti
