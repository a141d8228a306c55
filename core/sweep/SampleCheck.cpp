// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/SampleCheck.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/sweep/Sweep.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

namespace olvasti {

SampleCheck CheckSample(const SampleParams& s) {
  if (s == SampleParams{}) return {SampleVerdict::NotChosen, SampleField::Eg0};
  struct Value {
    SampleField Field;
    double Number;
    bool MustBePositive;  // a mass ratio or valley count of 0 gives no carriers
  };
  const Value values[] = {{SampleField::Eg0, s.Eg0, false},         {SampleField::Alpha, s.Alpha, false},
                          {SampleField::Beta, s.Beta, false},       {SampleField::MeRatio, s.MeRatio, true},
                          {SampleField::MhRatio, s.MhRatio, true},  {SampleField::Mc, s.Mc, true}};
  for (const Value& v : values) {
    if (!std::isfinite(v.Number)) return {SampleVerdict::NotFinite, v.Field};
    if (v.MustBePositive && !(v.Number > 0)) return {SampleVerdict::NotPositive, v.Field};
  }
  return {};
}

Message SampleMessage(const SampleCheck& check) {
  const Message::Arg field = Words(kSampleFieldNames[static_cast<std::size_t>(check.Field)]);
  switch (check.Verdict) {
    case SampleVerdict::NotChosen: return {kSampleNotChosenMessage, {}};
    case SampleVerdict::NotFinite: return {kFieldNotFiniteMessage, {field}};
    case SampleVerdict::NotPositive: return {kFieldNotPositiveMessage, {field}};
    case SampleVerdict::Ok: break;
  }
  return {};
}

namespace {

// The first index of the grid whose temperature is at or above T; Count()
// when none is.
std::uint64_t FirstAtOrAbove(const TemperatureGrid& grid, double T) {
  std::uint64_t lo = 0, hi = grid.Count();
  while (lo < hi) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    if (grid.At(mid) < T)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

// The first index in [first, last] whose gap is below 0, where the gap is
// monotone over the temperatures of these indices.
std::optional<std::uint64_t> FirstNegativeIn(const TemperatureGrid& grid, const SampleParams& sample,
                                             std::uint64_t first, std::uint64_t last) {
  const auto negative = [&](std::uint64_t i) { return BandGap(sample, grid.At(i)) < 0; };
  if (negative(first)) return first;
  // Monotone and not below 0 at either end: not below 0 in between.
  if (!negative(last)) return std::nullopt;
  while (last - first > 1) {  // first is not negative, last is
    const std::uint64_t mid = first + (last - first) / 2;
    (negative(mid) ? last : first) = mid;
  }
  return last;
}

}  // namespace

std::optional<double> FirstNegativeGap(const SweepRange& range, const SampleParams& sample) {
  const TemperatureGrid grid(range);
  // Eg(T) = Eg0 - alpha T^2 / (T + beta) is the 0 K gap at and below 0 K.
  // Above, T^2 / (T + beta) rises all the way for beta >= 0; for beta < 0
  // it falls up to its pole at -beta, falls again from there to -2 beta, and
  // rises beyond. On each of these pieces the gap is monotone, so its first
  // temperature below 0 is found by bisection, not by a pass over the points.
  std::array<std::uint64_t, 5> cuts{0, FirstAtOrAbove(grid, std::nextafter(0.0, 1.0))};
  std::size_t count = 2;
  if (sample.Beta < 0) {
    cuts[count++] = FirstAtOrAbove(grid, -sample.Beta);
    cuts[count++] = FirstAtOrAbove(grid, -2 * sample.Beta);
  }
  cuts[count++] = grid.Count();
  for (std::size_t k = 0; k + 1 < count; ++k) {
    if (cuts[k] >= cuts[k + 1]) continue;
    if (const auto i = FirstNegativeIn(grid, sample, cuts[k], cuts[k + 1] - 1)) return grid.At(*i);
  }
  return std::nullopt;
}

// The temperature as the message of a point that is not finite names it.
Message NegativeGapMessage(double T) { return {kNegativeGapMessage, {Verbatim(FormatGeneral15(T))}}; }

}  // namespace olvasti
