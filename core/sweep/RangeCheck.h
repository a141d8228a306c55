#pragma once
// Checks of a start request's temperature range, shared by the window and the
// batch command. Order matters: only the first failing check speaks.

#include <string_view>

#include "core/physics/Model.h"
#include "core/text/FixedTexts.h"

namespace olvasti {

inline constexpr double kMaxTemperature = 1000;


enum class RangeVerdict { Ok, EndNotAboveStart, AboveLimit, StepNotPositive, StartNotPositive };

// A step below 1 K asks the user first.
constexpr bool NeedsLongRunConfirmation(const SweepRange& r) { return r.Step < 1.0; }

constexpr RangeVerdict CheckRange(const SweepRange& r) {
  if (r.Start >= r.End) return RangeVerdict::EndNotAboveStart;
  if (r.Start > kMaxTemperature || r.End > kMaxTemperature) return RangeVerdict::AboveLimit;
  // A step of 0 or below never reaches the end, and the physics has no
  // carriers at or below 0 K: both are refused after the checks above.
  if (!(r.Step > 0)) return RangeVerdict::StepNotPositive;
  if (!(r.Start > 0)) return RangeVerdict::StartNotPositive;
  return RangeVerdict::Ok;
}

constexpr std::string_view RangeMessage(RangeVerdict v) {
  switch (v) {
    case RangeVerdict::EndNotAboveStart: return kEndNotAboveStartMessage;
    case RangeVerdict::AboveLimit: return kAboveLimitMessage;
    case RangeVerdict::StepNotPositive: return kStepNotPositiveMessage;
    case RangeVerdict::StartNotPositive: return kStartNotPositiveMessage;
    case RangeVerdict::Ok: break;
  }
  return {};
}

}  // namespace olvasti
