// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a start request's temperature range, shared by the window and the
// batch command. Order matters: only the first failing check speaks.

#include <string_view>

#include "core/physics/Model.h"
#include "core/text/FixedTexts.h"

namespace olvasti {

inline constexpr double kMaxTemperature = 1000;

enum class RangeVerdict { Ok, EndNotAboveStart, AboveLimit, StepNotPositive, StartNotPositive, StepTooSmall };

// A step below 1 K asks the user first.
constexpr bool NeedsLongRunConfirmation(const SweepRange& r) { return r.Step < 1.0; }

// The first check the range fails, or Ok.
RangeVerdict CheckRange(const SweepRange& r);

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

// The number of points a run of the range makes: those of its
// TemperatureGrid, from Start up to the end raised to whole kelvin. 0 when
// Start is above End, infinity for a step of 0 or below or not a number; a
// step too small to raise Start, which CheckRange refuses, is counted as the
// range's arithmetic gives it.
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
