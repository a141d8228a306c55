// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Button captions that fit their buttons. The controls keep the places and
// sizes they were laid out with; a caption wider than its button (a font
// wider than the one the layout was made for) gets a smaller font instead.

#include <QAbstractButton>
#include <QRect>

namespace olvasti {

// Where the style draws the caption of a push button, check box or radio
// button at its present size; for a check box or radio button, the part
// right of the indicator.
QRect CaptionArea(const QAbstractButton* button);
// True when the caption, in the button's font, fits inside CaptionArea.
bool CaptionFits(const QAbstractButton* button);
// Every button under `root` (root included) whose caption does not fit gets
// its font a pixel smaller at a time until it does. A root not yet shown is
// fitted when it first shows: only then have the groups that place their
// buttons on a resize (RadioGroupBox) done so.
void FitButtonCaptions(QWidget* root);

}  // namespace olvasti
