// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar's panel, set only here and only from the state of the run,
// as RunButtons sets the buttons: what became of the last run stays readable
// (aborted, stopped and why) until Open, クリア or a new run replaces it.

#include "core/sweep/Sweep.h"
#include "widgets/Controls.h"

namespace olvasti {

enum class RunState { Idle, Running, Paused, Aborted };

class RunStatus {
 public:
  // Shows Idle, the state the window starts in.
  explicit RunStatus(PanelStatusBar* bar);

  void Show(RunState state);
  // How a run ended: Idle when it went through its range, Aborted, or the
  // point where it stopped and why.
  void ShowEnd(const SweepResult& outcome);

 private:
  PanelStatusBar* bar_;
};

}  // namespace olvasti
