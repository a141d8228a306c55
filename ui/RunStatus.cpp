// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RunStatus.h"

#include "core/text/FixedTexts.h"
#include "widgets/Translation.h"

namespace olvasti {

RunStatus::RunStatus(PanelStatusBar* bar) : bar_(bar) { Show(RunState::Idle); }

// Each of the four states maps to one fixed translated text; any other value matches no case and
// leaves the panel unchanged.
void RunStatus::Show(RunState state) {
  switch (state) {
    case RunState::Idle: bar_->SetPanelText(Tr(kStatusIdle)); return;
    case RunState::Running: bar_->SetPanelText(Tr(kStatusRunning)); return;
    case RunState::Paused: bar_->SetPanelText(Tr(kStatusPaused)); return;
    case RunState::Aborted: bar_->SetPanelText(Tr(kStatusAborted)); return;
  }
}

void RunStatus::ShowEnd(const SweepResult& outcome) {
  switch (outcome.Stop) {
    // A finished run reads as plain Idle, so only an abort or a stop leaves its mark.
    case SweepStop::Finished: Show(RunState::Idle); return;
    case SweepStop::Aborted: Show(RunState::Aborted); return;
    case SweepStop::NotFinite:
      // Only this ending writes its own text, built from the temperature where the sweep stopped.
      bar_->SetPanelText(Tr(NotFiniteStatus(outcome.Temperature)));
      return;
  }
}

}  // namespace olvasti
