// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour of a kept run by its slot (Run::ColourSlot): the one home of
// the palette the charts, their legends, the images and the kept runs'
// dialog draw from.

#include <QColor>

namespace olvasti {

// Colours chosen by hand: dark enough to read on every chart's light
// gradient, and apart from each other and from the current run's line on
// each chart (red, blue, teal, magenta, sienna).
inline constexpr int kChosenRunColours = 12;

// Slots from 0 up; the first kChosenRunColours are the hand-picked ones,
// the slots after them hues spread round the circle, darker.
QColor RunColour(int slot);

}  // namespace olvasti
