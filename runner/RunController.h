// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Owns the run in progress: starts its worker, passes abort, pause and resume
// on to it, and stops and joins it when a command needs the window to itself.
// Holds the pause state the run buttons are drawn from. UI thread only.

#include <QObject>
#include <QPointer>
#include <QString>

#include "runner/SweepWorker.h"

namespace olvasti {

class SweepView;

class RunController : public QObject {
  Q_OBJECT
 public:
  explicit RunController(SweepView& view, QObject* parent = nullptr);
  // Stops and joins a run still in progress.
  ~RunController() override;

  // Starts a run; the caller has stopped any earlier one (Stop).
  void Start(SweepRequest request);
  // Asks the run to stop after the point in progress; not waited for, so
  // the point in progress is still shown.
  void Abort();
  void Pause();
  void Resume();
  // Forgets a pause without touching the worker (the clear command).
  void ForgetPause() { paused_ = false; }
  // Stops the run and waits until it has ended, running a hand-over it may
  // be waiting in, so that nothing of it reaches the window afterwards; the
  // pause is forgotten.
  void Stop();

  // A worker exists whose body has not returned yet.
  bool InProgress() const;
  bool Paused() const { return paused_; }
  // How the last run that ended ended; valid from its RunEnded on.
  const SweepResult& LastOutcome() const { return lastOutcome_; }
  // The worker of the run in progress; null once it has ended.
  SweepWorker* Worker() const { return worker_; }

 signals:
  // Inside the worker's last hand-over: the run has ended.
  void RunEnded();
  // An error ended the run (after RunEnded); the message to show.
  void RunFailed(const QString& message);
  // The run stopped at a point that is not finite, the points before it
  // shown; after RunEnded, once the worker has gone.
  void RunStoppedNotFinite(double temperature);

 private:
  SweepView& view_;
  // Cleared by the worker's own end, before the worker is deleted.
  QPointer<SweepWorker> worker_;
  bool paused_ = false;
  SweepResult lastOutcome_;
};

}  // namespace olvasti
