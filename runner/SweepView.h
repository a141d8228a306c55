// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run needs of the window it shows its points in. The worker calls
// these on the UI thread, one point after the other in order, never inside
// a command of the user: so what they read and show never overlaps one.

#include "core/sweep/Sweep.h"

namespace olvasti {

class SweepView {
 public:
  virtual ~SweepView() = default;

  // The sample list's index as it stands now: the built-in row (if any) that
  // the next point is computed with. Read after each point shown, and at a
  // resume.
  virtual int SelectedMaterial() const = 0;
  // Judges the point on the list densities as they stand now
  // (point.Judge), shows the outcome and adds the point to the results.
  virtual void ShowPoint(SweepPoint& point) = 0;
  // Progress after a point, once the point has passed its check point.
  virtual void ShowProgress(const SweepProgress& progress) = 0;
};

}  // namespace olvasti
