#pragma once
// Checks of a start request's temperature range, shared by the window and the
// batch command. Order matters: only the first failing check speaks.

#include <string_view>

#include "core/physics/Model.h"

namespace olvasti {

inline constexpr double kMaxTemperature = 1000;

inline constexpr std::string_view kLongRunQuestion = "処理に時間がかかりますがよろしいですか";
inline constexpr std::string_view kLongRunCaption = "お知らせ";

enum class TRangeVerdict { Ok, EndNotAboveStart, AboveLimit, StepNotPositive, StartNotPositive };

// A step below 1 K asks the user first.
constexpr bool NeedsLongRunConfirmation(const TSweepRange& r) { return r.Step < 1.0; }

constexpr TRangeVerdict CheckRange(const TSweepRange& r) {
  if (r.Start >= r.End) return TRangeVerdict::EndNotAboveStart;
  if (r.Start > kMaxTemperature || r.End > kMaxTemperature) return TRangeVerdict::AboveLimit;
  // A step of 0 or below never reaches the end, and the physics has no
  // carriers at or below 0 K: both are refused after the checks above.
  if (!(r.Step > 0)) return TRangeVerdict::StepNotPositive;
  if (!(r.Start > 0)) return TRangeVerdict::StartNotPositive;
  return TRangeVerdict::Ok;
}

constexpr std::string_view RangeMessage(TRangeVerdict v) {
  switch (v) {
    case TRangeVerdict::EndNotAboveStart: return "終了値を開始値より大きくしてください";
    case TRangeVerdict::AboveLimit: return "開始値または終了値を1000より大きくしないでください";
    case TRangeVerdict::StepNotPositive: return "増加幅を0より大きくしてください";
    case TRangeVerdict::StartNotPositive: return "開始値を0より大きくしてください";
    case TRangeVerdict::Ok: break;
  }
  return {};
}

}  // namespace olvasti
