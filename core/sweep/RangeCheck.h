// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a start request's temperature range, shared by the window and the
// batch command. Order matters: only the first failing check speaks.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/physics/Model.h"
#include "core/text/FixedTexts.h"

namespace olvasti {

inline constexpr double kMaxTemperature = 1000;

enum class RangeVerdict { Ok, EndNotAboveStart, AboveLimit, StepNotPositive, StartNotPositive, StepTooSmall };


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

// The most points the window holds, its current run and the kept ones
// together. A point costs about 100 bytes while it is held: the 48-byte
// record of its run and what its curves on the charts keep of it. 20
// million points are about 2 GB, which a desktop can hold. A step of 1e-4 K
// over the whole range (about 10 million points) still fits.
inline constexpr double kMaxSweepPoints = 20'000'000;

// A count of points as the messages write it: "20,000,000", or 2.0E+15
// from 1e15 on.
std::string CountText(double count);

// The refusal of a run over kMaxSweepPoints, naming its point count and
// the limit.
Message TooManyPointsMessage(double points);
// The question before a run whose points fit alone but, with `keptPoints`
// of the runs kept beside it, exceed kMaxSweepPoints: delete the kept runs?
Message KeptPointsQuestion(double points, double keptPoints);

// What one point of a run costs the window, from the computation on all
// cores to the point on the charts: a part for the point and a part for
// each species of the lists. Measured with bench/window-bench.sh (the
// n(T) chart shown, 99,901 points, both cores of a 2-core machine),
// microseconds a point with 1+1, 5+5 and 100+100 species: Boltzmann 23, 58
// and 1507, Fermi-Dirac 17, 39 and 639. The parts below lie above every
// one of these, so that the estimate errs on the long side.
struct PointCost {
  double PointSeconds;
  double SpeciesSeconds;
};
constexpr PointCost WindowPointCost(Statistics statistics) {
  return statistics == Statistics::FermiDirac ? PointCost{12e-6, 3.3e-6} : PointCost{16e-6, 7.5e-6};
}
// The time a run of `points` points with `species` donors and acceptors
// takes the window.
double EstimatedRunSeconds(double points, Statistics statistics, std::size_t species);

// A run expected to take longer than this asks the user first.
inline constexpr double kLongRunSeconds = 10;
constexpr bool NeedsLongRunConfirmation(double seconds) { return seconds > kLongRunSeconds; }
// The question: "990,001 点の計算には約 31 秒かかりますが、…"; the time in
// seconds, minutes or hours as it reads best.
Message LongRunQuestion(double points, double seconds);

}  // namespace olvasti
