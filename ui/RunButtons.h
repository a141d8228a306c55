// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five run buttons (実行, クリア, 中止, 一時停止, 再開) and the patterns
// of enabled buttons that the run commands switch between.

#include <QPushButton>

namespace olvasti {

struct RunButtonWidgets {
  QPushButton* runButton = nullptr;
  QPushButton* clearButton = nullptr;
  QPushButton* abortButton = nullptr;
  QPushButton* pauseButton = nullptr;
  QPushButton* resumeButton = nullptr;
};

class RunButtons {
 public:
  explicit RunButtons(const RunButtonWidgets& widgets) : w_(widgets) {}

  // No run: start and clear only.
  void ShowIdle() { Set(true, true, false, false, false); }
  // A run in progress: abort and pause only.
  void ShowRunning() { Set(false, false, true, true, false); }
  // The pause button pressed to pause: clear off, resume on; the rest stay.
  void ShowPausePressed() {
    w_.clearButton->setEnabled(false);
    w_.resumeButton->setEnabled(true);
  }
  // The pause button pressed again, to go on: start, clear and resume off.
  void ShowPauseReleased() {
    w_.runButton->setEnabled(false);
    w_.clearButton->setEnabled(false);
    w_.resumeButton->setEnabled(false);
  }
  // The resume button: start and resume off, pause on; the rest stay.
  void ShowResumed() {
    w_.runButton->setEnabled(false);
    w_.pauseButton->setEnabled(true);
    w_.resumeButton->setEnabled(false);
  }

 private:
  void Set(bool run, bool clear, bool abort, bool pause, bool resume) {
    w_.runButton->setEnabled(run);
    w_.clearButton->setEnabled(clear);
    w_.abortButton->setEnabled(abort);
    w_.pauseButton->setEnabled(pause);
    w_.resumeButton->setEnabled(resume);
  }

  RunButtonWidgets w_;
};

}  // namespace olvasti
