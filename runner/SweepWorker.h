// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worker of one run. It computes the shared sweep loop from a copy of
// its inputs on threads of its own, ahead of the view, and queues the
// points; the window takes them in batches, at most once a frame, and shows
// them one by one exactly as if it were visited once per point: the due
// progress of the previous point, the point itself (judged on the density
// totals in force, added to the current run of the store, then shown), the
// material in force for the next temperature, then the check point for
// abort and pause.
//
// The worker never waits for the window at a point, and never asks it:
// the window's choices are pushed to it (SetMaterial, SetDensityTotals) on
// the UI thread as they change. What it cannot know ahead is settled as
// each point is shown: a point computed with a material other than the one
// in force after the point before it is dropped, with every point after
// it, and the worker goes on again from the last point shown with the
// material now in force; so is every point after a pause, and a resumed
// run goes on after the paused point with the material in force at the
// resume.

#include <QElapsedTimer>
#include <QTimer>

#include <cstddef>
#include <exception>
#include <optional>
#include <vector>

#include "core/materials/MaterialLibrary.h"
#include "core/sweep/Run.h"
#include "core/sweep/Sweep.h"
#include "runner/HandOverThread.h"
#include "runner/PointQueue.h"

namespace olvasti {

class SweepView;

// The inputs of one run, copied to the worker when it is made.
struct SweepRequest {
  SweepInputs Inputs;
  std::optional<SampleMaterial> BuiltIn;  // the library material chosen when the run starts; none: Inputs.Sample
};

// The sums of the run's list densities the judgement of a point reads.
struct DensityTotals {
  double Donors = 0;
  double Acceptors = 0;
};

class SweepWorker : public HandOverThread {
  Q_OBJECT
 public:
  // Made on the UI thread, idle; the view and the store must outlive the
  // run. Each point shown goes into runs.Current() first. The points are
  // solved on `threads` threads (0: one a core).
  SweepWorker(SweepRequest request, SweepView& view, RunStore& runs, DensityTotals totals, int threads = 0);
  ~SweepWorker() override;

  // How the run ended, once Ended has been emitted: Finished, NotFinite
  // (with the temperature of the point not shown) or Aborted.
  const SweepResult& Outcome() const { return outcome_; }
  // UI thread: points computed and not shown yet.
  std::size_t PointsWaiting() const;

  // The pause takes hold at the check point of the next point shown (of
  // the point being shown, when pressed inside its display).
  void Pause() override;
  void Resume() override;
  void RequestStop() override;

  // UI thread: the material chosen now; in force from the next point shown
  // on (from the paused point's successor at a resume).
  void SetMaterial(std::optional<SampleMaterial> material) { chosen_ = material; }
  // UI thread: the density totals the next point shown is judged on.
  void SetDensityTotals(DensityTotals totals) { totals_ = totals; }

 signals:
  // Emitted after the last progress: the run has ended (completed, aborted
  // or failed). Nothing of the run is shown afterwards.
  void Ended();

 protected:
  void Body() override;
  void Woken() override;

 private:
  class Host;

  // Worker thread.
  void ComputeUntilEnded();

  // UI thread.
  void ScheduleDelivery();
  // Shows the queued points in order until `budgetMs` has passed (-1: no
  // limit), a check point holds or stops the run, or none is left; takes
  // the end when every point before it is shown. True when points remain.
  bool DeliverPoints(int budgetMs);
  void ShowDueProgress();
  void GoOnAfterLastShown(std::optional<SampleMaterial> material, bool released);
  void TakeEnd(const ComputedEnd& end);
  void FinishAfterStop();
  void EndSteps();

  const SweepRequest request_;
  const TemperatureGrid grid_;  // of the run: the progress and temperature of a point by its index
  SweepView& view_;
  RunStore& runs_;
  const int threads_;
  PointQueue queue_;

  // ---- UI thread only
  QTimer deliveryTimer_;
  QElapsedTimer sinceDelivery_;
  std::vector<QueuedPoint> batch_;  // taken from the queue, not shown yet
  std::size_t batchNext_ = 0;
  // The last point shown: where the worker goes on from after a pause or a
  // change of sample.
  std::optional<RunRestart> lastShown_;
  std::optional<SampleMaterial> expected_;  // what the next point must have been computed with
  std::optional<SampleMaterial> chosen_;    // pushed: the material chosen now
  DensityTotals totals_;              // pushed: what the next point is judged on
  bool progressDue_ = false;   // the last point's progress, its check point passed
  bool pauseRequested_ = false;
  bool held_ = false;          // a pause holds the view at the last point shown
  bool stopped_ = false;       // a check point saw the stop: no point shows any more
  bool ended_ = false;         // Ended emitted
  bool delivering_ = false;
  SweepResult outcome_{SweepStop::Aborted, 0};
  std::exception_ptr uiError_;  // thrown by the display in a delivery, for the worker to report
};

}  // namespace olvasti
