// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run needs of the window it shows its points in. The worker calls
// these on the UI thread, one point after the other in order, never inside
// a command of the user: so what they show never overlaps one. The view
// reads nothing back for the run: the window pushes its choices (the
// sample, the density totals of the judgement) to the controller as they
// change.

#include "core/sweep/Sweep.h"

namespace olvasti {

class RunController;

class SweepView {
 public:
  virtual ~SweepView() = default;

  // The controller whose runs this view shows: from the controller's
  // constructor, and null from its destructor. The view reads the points
  // of the current run from the controller's store (Runs()); it outlives
  // the controller.
  virtual void ShowRunsOf(RunController* controller) = 0;
  // Shows a point already judged and already added to the current run.
  virtual void ShowPoint(const SweepPoint& point) = 0;
  // Progress after a point, once the point has passed its check point.
  virtual void ShowProgress(const SweepProgress& progress) = 0;
};

}  // namespace olvasti
