// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the measured-data reader on arbitrary bytes. A table it
// accepts holds what its users rely on: temperatures above 0, a value (or
// NaN) for every point of every series, uncertainties absent or one a point,
// no more points than the limit.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "core/measured/MeasuredData.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = olvasti::ParseMeasuredText(text, "fuzz.csv");
  if (const auto* set = std::get_if<olvasti::MeasuredSet>(&read)) {
    Check(!set->T.empty() && set->T.size() <= olvasti::kMostMeasuredPoints);
    Check(!set->Series.empty());
    for (const double T : set->T) Check(T > 0 && std::isfinite(T));
    for (const olvasti::MeasuredSeries& series : set->Series) {
      Check(series.Values.size() == set->T.size());
      Check(series.Errors.empty() || series.Errors.size() == set->T.size());
    }
  }
  return 0;
}
