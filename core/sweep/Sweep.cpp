// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/Sweep.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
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

// The progress at temperature `t` of a run whose ends are raised.
SweepProgress ProgressOf(const SweepRange& r, double t, bool last) {
  SweepProgress p;
  p.BarMax = TruncToInt(static_cast<float>(r.End - r.Start));
  p.StepCount = TruncToInt((r.End - r.Start) / r.Step);
  p.BarPos = TruncToInt(t - r.Start);
  if (p.StepCount == 0) {
    // The raised span is shorter than one step: no percentage to divide out;
    // the run is complete at its last point.
    p.Percent = last ? 100 : 0;
  } else {
    p.Percent = (((t - r.Start) / p.StepCount) * 100) / r.Step;
  }
  p.Complete = p.Percent >= kCompletePercent;
  return p;
}

// Beyond this an index no longer counts points one by one (a step too
// small for the range, which the range check refuses).
constexpr double kMostSteps = 0x1p62;
}  // namespace

namespace {
// StepsToRaisedEnd, and whether the raised end lies on the grid.
double GridSteps(const SweepRange& r, bool& endOnGrid) {
  // In extended precision, so that the quotient's own rounding stays far
  // below kEndOnGridSteps at millions of steps.
  const Extended steps = (static_cast<Extended>(std::ceil(r.End)) - r.Start) / r.Step;
  const Extended whole = std::nearbyint(steps);
  endOnGrid = std::fabs(steps - whole) <= kEndOnGridSteps;
  return static_cast<double>(endOnGrid ? whole : std::floor(steps));
}
}  // namespace

double StepsToRaisedEnd(const SweepRange& r) {
  bool endOnGrid = false;
  return GridSteps(r, endOnGrid);
}

namespace {

// Integers up to this are doubles exactly.
constexpr std::int64_t kExactIntegers = std::int64_t{1} << 53;
// The powers of ten that are doubles exactly.
constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A double as a whole number of units of a power of ten, from its shortest
// text: 0.25 is 25 units of 1e-2.
struct Decimal {
  std::int64_t Units = 0;
  int Exponent = 0;
};

std::optional<Decimal> ShortestDecimal(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  if (written.ec != std::errc()) return std::nullopt;
  const std::string_view s(text, static_cast<std::size_t>(written.ptr - text));
  const std::size_t e = s.find('e');
  if (e == std::string_view::npos) return std::nullopt;  // inf, nan
  Decimal d;
  bool negative = false;
  int fractionDigits = 0;
  bool inFraction = false;
  for (const char c : s.substr(0, e)) {
    if (c == '-') negative = true;
    else if (c == '.') inFraction = true;
    else {
      d.Units = d.Units * 10 + (c - '0');  // at most 17 digits
      if (inFraction) ++fractionDigits;
    }
  }
  std::string_view exponent = s.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
  int power = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
  d.Exponent = power - fractionDigits;
  if (negative) d.Units = -d.Units;
  return d;
}

// `units` in units of 10^`from`, in units of the smaller 10^`to`; none
// beyond the exact integers.
std::optional<std::int64_t> InUnitsOf(std::int64_t units, int from, int to) {
  for (int i = to; i < from; ++i) {
    if (units > kExactIntegers / 10 || units < -kExactIntegers / 10) return std::nullopt;
    units *= 10;
  }
  return units;
}

}  // namespace

TemperatureGrid::TemperatureGrid(const SweepRange& r) : range_(r), end_(std::ceil(r.End)) {
  if (!(r.Start <= r.End)) return;
  count_ = 1;
  // A temperature that does not rise would never pass the end.
  if (!(r.Start + r.Step > r.Start)) return;
  const double steps = GridSteps(r, endOnGrid_);
  if (!(steps >= 0 && steps <= kMostSteps)) {
    endOnGrid_ = false;
    if (steps > kMostSteps) count_ = static_cast<std::uint64_t>(kMostSteps);
    return;
  }
  count_ = static_cast<std::uint64_t>(steps) + 1;

  // Whole units of one power of ten for both, while every point's sum is an
  // exact integer: then one rounding, by an exact power of ten, gives T_i.
  const std::optional<Decimal> start = ShortestDecimal(r.Start);
  const std::optional<Decimal> step = ShortestDecimal(r.Step);
  if (!start || !step) return;
  const int exponent = std::min(start->Exponent, step->Exponent);
  if (std::abs(exponent) >= static_cast<int>(kExactPowersOfTen.size())) return;
  const std::optional<std::int64_t> startUnits = InUnitsOf(start->Units, start->Exponent, exponent);
  const std::optional<std::int64_t> stepUnits = InUnitsOf(step->Units, step->Exponent, exponent);
  if (!startUnits || !stepUnits) return;
  const Extended lastUnits = *startUnits + steps * static_cast<Extended>(*stepUnits);
  if (!(std::fabs(lastUnits) <= static_cast<Extended>(kExactIntegers))) return;
  decimal_ = true;
  startUnits_ = *startUnits;
  stepUnits_ = *stepUnits;
  unit_ = kExactPowersOfTen[static_cast<std::size_t>(std::abs(exponent))];
  divideByUnit_ = exponent < 0;
}

double TemperatureGrid::At(std::uint64_t i) const {
  if (i == 0) return range_.Start;  // whatever the step, even one that is no number
  if (endOnGrid_ && IsLast(i)) return end_;
  if (decimal_) {
    const auto units = static_cast<double>(startUnits_ + static_cast<std::int64_t>(i) * stepUnits_);
    return divideByUnit_ ? units / unit_ : units * unit_;
  }
  // One rounding: the double nearest to Start + i*Step.
  return std::fma(static_cast<double>(i), range_.Step, range_.Start);
}

SweepProgress ProgressAt(const TemperatureGrid& grid, std::uint64_t index) {
  return ProgressOf(Raised(grid.Range()), grid.At(index), grid.IsLast(index));
}

SweepCursor SweepCursor::After(const SweepRange& range, std::uint64_t index) {
  SweepCursor cursor(range);
  cursor.range_ = Raised(range);
  cursor.index_ = index + 1;
  return cursor;
}

SweepCursor SweepCursor::AtOrAbove(const SweepRange& range, double T) {
  // The grid's temperatures rise with the index: the first one at or above T
  // by bisection of the index.
  const TemperatureGrid grid(range);
  std::uint64_t below = 0, atOrAbove = grid.Count();
  if (atOrAbove == 0 || !(grid.At(0) < T)) return SweepCursor(range);
  // grid.At(below) < T; every index from atOrAbove on is at or above T or past the end.
  while (atOrAbove - below > 1) {
    const std::uint64_t mid = below + (atOrAbove - below) / 2;
    (grid.At(mid) < T ? below : atOrAbove) = mid;
  }
  return After(range, below);
}

SweepProgress SweepCursor::Progress() {
  range_ = Raised(range_);
  return ProgressOf(range_, Temperature(), grid_.IsLast(index_));
}

bool IsFinitePoint(const CarrierPoint& p) {
  return std::isfinite(p.n) && std::isfinite(p.p) && std::isfinite(p.EF) && std::isfinite(p.Eg);
}

Message NotFinitePointMessage(double T) { return {kNotFinitePointMessage, {Verbatim(FormatGeneral15(T))}}; }
Message NotFiniteStatus(double T) { return {kStatusStoppedNotFinite, {Verbatim(FormatGeneral15(T))}}; }

}  // namespace olvasti
