#pragma once
// Checks of a start request's temperature range, shared by the window and the
// batch command. Order matters: only the first failing check speaks.

#include <string_view>

#include "core/physics/Model.h"

namespace olvasti {

inline constexpr double kMaxTemperature = 1000;

inline constexpr std::string_view kLongRunQuestion = "処理に時間がかかりますがよろしいですか";
inline constexpr std::string_view kLongRunCaption = "お知らせ";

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
    case RangeVerdict::EndNotAboveStart: return "終了値を開始値より大きくしてください";
    case RangeVerdict::AboveLimit: return "開始値または終了値を1000より大きくしないでください";
    case RangeVerdict::StepNotPositive: return "増加幅を0より大きくしてください";
    case RangeVerdict::StartNotPositive: return "開始値を0より大きくしてください";
    case RangeVerdict::Ok: break;
  }
  return {};
}

}  // namespace olvasti
