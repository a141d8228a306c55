// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RunColours.h"

#include <array>
#include <cmath>

namespace olvasti {

namespace {

const std::array<QColor, kChosenRunColours> kPalette{
    QColor(230, 120, 0),   // orange
    QColor(30, 150, 40),   // green
    QColor(120, 50, 190),  // violet
    QColor(150, 130, 0),   // olive gold
    QColor(60, 140, 230),  // sky blue
    QColor(80, 80, 80),    // dark grey
    QColor(205, 50, 120),  // rose
    QColor(0, 90, 60),     // dark green
    QColor(50, 50, 130),   // indigo
    QColor(170, 110, 160), // mauve
    QColor(90, 190, 60),   // lime
    QColor(130, 20, 40),   // wine
};

// The golden angle: hues of consecutive slots lie far apart on the circle.
constexpr double kGoldenAngle = 137.50776405;

}  // namespace

QColor RunColour(int slot) {
  if (slot >= 0 && slot < kChosenRunColours) return kPalette[static_cast<std::size_t>(slot)];
  const int beyond = slot < 0 ? -slot : slot - kChosenRunColours;
  const double hue = std::fmod(20 + beyond * kGoldenAngle, 360.0);
  // Two brightnesses in turn, both dark enough for the light backgrounds.
  return QColor::fromHsv(static_cast<int>(hue), 210, beyond % 2 ? 140 : 185);
}

}  // namespace olvasti
