// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Owns the runs: the store of the current run and the kept ones, and the
// run in progress, whose worker it starts, passes abort, pause and resume
// on to, and stops and joins when a command needs the window to itself.
// Takes the window's choices a run reads as it goes (the material, the
// judgement's density totals) as they change, and passes them on to the
// worker. Holds the pause state the run buttons are drawn from. UI thread
// only.

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include "core/sweep/Run.h"
#include "runner/SweepWorker.h"

namespace olvasti {

class SweepView;

class RunController : public QObject {
  Q_OBJECT
 public:
  // The view shows the points of the current run (SweepView::ShowRunsOf).
  explicit RunController(SweepView& view, QObject* parent = nullptr);
  // Stops and joins a run still in progress.
  ~RunController() override;

  // The current run, which the run in progress fills point by point, and
  // the kept runs.
  RunStore& Runs() { return runs_; }
  const RunStore& Runs() const { return runs_; }

  // Starts a run, which becomes the current one: `run` gives its Record
  // and Name, its Inputs are the request's and its points are to come. The
  // caller has stopped any earlier run (Stop). The request's material is
  // the one in force from the first point.
  void Start(SweepRequest request, Run run = {});
  // The clear command and Open: the current run's points go, the kept runs
  // stay. A run still ending (an abort's point in progress) keeps its
  // inputs for the points it still shows.
  void ClearCurrent();

  // The material chosen in the window (none: the sample details), pushed
  // when it changes; the run in progress computes with it from the next
  // point shown.
  void SetMaterial(std::optional<SampleMaterial> material);
  std::optional<SampleMaterial> ChosenMaterial() const { return material_; }
  // The sums of the list densities the judgement reads, pushed when a
  // density changes; the next point shown is judged on them.
  void SetDensityTotals(double donors, double acceptors);
  DensityTotals JudgementTotals() const { return totals_; }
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
  // The kept runs were changed by a command other than the 結果 menu's
  // (a run that made room for its points); the charts follow.
  void KeptRunsChanged();

 private:
  SweepView& view_;
  RunStore runs_;
  std::optional<SampleMaterial> material_;
  DensityTotals totals_;
  // Cleared by the worker's own end, before the worker is deleted.
  QPointer<SweepWorker> worker_;
  bool paused_ = false;
  SweepResult lastOutcome_;
};

}  // namespace olvasti
