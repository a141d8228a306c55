// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of a result chart's image in pixels: the window's charts' size,
// which the batch command's images take unless --chart-size gives another,
// and the sides an image may have.

#include <charconv>
#include <optional>
#include <string_view>

namespace olvasti {

inline constexpr int kChartWidth = 385;
inline constexpr int kChartHeight = 345;
inline constexpr int kLeastImagePixels = 16;
inline constexpr int kMostImagePixels = 10000;

struct ChartSize {
  int Width = kChartWidth;
  int Height = kChartHeight;
};

// "WxH" (e.g. "800x600"): two whole numbers of digits alone, each within
// the limits above; nullopt for anything else.
inline std::optional<ChartSize> ChartSizeOf(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto side = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < kLeastImagePixels || value > kMostImagePixels) return std::nullopt;
    return value;
  };
  const std::optional<int> width = side(text.substr(0, x));
  const std::optional<int> height = side(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return ChartSize{*width, *height};
}

}  // namespace olvasti
