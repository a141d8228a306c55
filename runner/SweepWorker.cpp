// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/SweepWorker.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/sweep/ParallelSweep.h"
#include "runner/ComputeThreads.h"
#include "runner/SweepView.h"

namespace olvasti {

namespace {

constexpr int kFrameMs = 16;
// Time a delivery may take before the window turns to its other events: a
// redraw and the user's input get the rest of the frame.
constexpr int kDeliveryBudgetMs = 10;
// Points the worker may run ahead of the view: more than a frame's worth at
// the fastest, few enough that the window shows them within a frame or two.
constexpr std::size_t kQueueCapacity = 8192;

}  // namespace

// The worker's side of the shared sweep loop, for one stretch of the run
// computed with one material (or none). Runs on the worker thread.
class SweepWorker::Host {
 public:
  Host(SweepWorker& worker, const RunRestart& from)
      : w_(worker),
        builtIn_(from.BuiltIn),
        row_(from.BuiltIn ? std::optional<SampleParams>(from.BuiltIn->Sample) : std::nullopt),
        sample_(row_ ? *row_ : from.Sample) {}

  std::optional<SampleParams> MaterialRow() const { return row_; }

  bool HandOver(SweepPoint& point) {
    bool wake = false;
    const bool goOn = w_.queue_.Push({point, builtIn_, sample_}, wake);
    if (wake) w_.WakeUiThread();
    return goOn;
  }

  // The window works the progress out from each point it shows.
  void ShowProgress(const SweepProgress&) {}

 private:
  SweepWorker& w_;
  const std::optional<SampleMaterial> builtIn_;
  const std::optional<SampleParams> row_;
  const SampleParams sample_;  // in force at every point of the stretch
};

SweepWorker::SweepWorker(SweepRequest request, SweepView& view, RunStore& runs, DensityTotals totals,
                         int threads)
    : request_(std::move(request)),
      grid_(request_.Inputs.Range),
      view_(view),
      runs_(runs),
      threads_(ComputeThreadCount(threads)),
      queue_(kQueueCapacity),
      expected_(request_.BuiltIn),
      chosen_(request_.BuiltIn),
      totals_(totals) {
  deliveryTimer_.setSingleShot(true);
  connect(&deliveryTimer_, &QTimer::timeout, this, [this] {
    sinceDelivery_.start();
    bool more = false;
    try {
      more = DeliverPoints(kDeliveryBudgetMs);
    } catch (...) {
      // Out of the event loop no exception may pass: the worker reports it
      // at its end, as one of its own.
      uiError_ = std::current_exception();
      stopped_ = true;
      RequestStop();
    }
    if (more) deliveryTimer_.start(0);
  });
}

SweepWorker::~SweepWorker() {
  // The body reads this object's members: it must have returned before they go.
  RequestStop();
  Join();
}

void SweepWorker::Pause() {
  pauseRequested_ = true;
  queue_.SetPaused(true);
}

void SweepWorker::Resume() {
  if (!pauseRequested_ && !held_) return;
  pauseRequested_ = false;
  queue_.SetPaused(false);
  if (ended_ || stopped_) return;
  held_ = false;
  // Computed again from the point after the last one shown, with the sample
  // chosen now: points the worker made before the pause may use another.
  progressDue_ = lastShown_.has_value();
  GoOnAfterLastShown(chosen_, true);
  ScheduleDelivery();
}

void SweepWorker::RequestStop() {
  HandOverThread::RequestStop();
  queue_.Stop();
}

// ---- the worker thread

void SweepWorker::Body() {
  YieldToTheWindow();
  try {
    ComputeUntilEnded();
  } catch (...) {
    // The window goes back to idle before the error is shown.
    RunOnUiThread([this] { FinishAfterStop(); });
    throw;
  }
}

void SweepWorker::ComputeUntilEnded() {
  const SweepRange& range = request_.Inputs.Range;
  RunRestart from{std::nullopt, request_.Inputs.Sample, request_.BuiltIn};
  for (;;) {
    const SweepCursor cursor = from.After ? SweepCursor::After(range, *from.After) : SweepCursor(range);
    Host host(*this, from);
    const SweepResult result = RunSweepOnThreads(cursor, from.Sample, request_.Inputs, threads_, host);
    if (result.Stop != SweepStop::Aborted) {
      bool wake = false;
      queue_.PushEnd({result, from.BuiltIn}, wake);
      if (wake) WakeUiThread();
      // The window has shown every point and ended the run.
      if (queue_.WaitUntilEndTaken()) return;
    }
    std::optional<RunRestart> next = queue_.WaitForRestart();
    if (!next) break;  // stopped
    from = *next;
  }
  RunOnUiThread([this] { FinishAfterStop(); });
}

// ---- the UI thread

void SweepWorker::Woken() { ScheduleDelivery(); }

std::size_t SweepWorker::PointsWaiting() const { return batch_.size() - batchNext_ + queue_.Size(); }

void SweepWorker::ScheduleDelivery() {
  if (ended_ || deliveryTimer_.isActive()) return;
  const qint64 since = sinceDelivery_.isValid() ? sinceDelivery_.elapsed() : kFrameMs;
  deliveryTimer_.start(static_cast<int>(std::clamp<qint64>(kFrameMs - since, 0, kFrameMs)));
}

bool SweepWorker::DeliverPoints(int budgetMs) {
  if (delivering_ || ended_ || stopped_ || held_) return false;
  delivering_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{delivering_};
  QElapsedTimer clock;
  clock.start();
  for (int shown = 1;; ++shown) {
    if (batchNext_ == batch_.size()) {
      batch_.clear();
      batchNext_ = 0;
      std::optional<ComputedEnd> end;
      queue_.Take(batch_, end);
      if (batch_.empty()) {
        if (end) TakeEnd(*end);
        return false;
      }
    }
    // A copy: a command inside the display may drop the batch.
    QueuedPoint queued = batch_[batchNext_++];
    if (queued.BuiltIn != expected_) {
      // Computed ahead with a sample no longer chosen.
      GoOnAfterLastShown(expected_, true);
      return false;
    }
    ShowDueProgress();
    // Shown from here on: a resume inside the display goes on after it.
    lastShown_ = RunRestart{queued.Point.Index, queued.Sample, queued.BuiltIn};
    // Judged on the totals in force as it shows, kept in the run, then shown.
    queued.Point.Judge(totals_.Donors, totals_.Acceptors);
    runs_.Current().AddPoint(queued.Point, RunSample{queued.Point.Index, queued.BuiltIn, queued.Sample});
    view_.ShowPoint(queued.Point);
    if (ended_) return false;  // the display stopped the run and waited for its end
    expected_ = chosen_;
    // The check point.
    if (StopRequested()) {
      stopped_ = true;
      batch_.clear();
      batchNext_ = 0;
      return false;
    }
    if (pauseRequested_) {
      held_ = true;
      GoOnAfterLastShown(expected_, false);
      return false;
    }
    progressDue_ = true;
    // The clock is read now and then: reading it costs more than a point.
    if (budgetMs >= 0 && shown % 64 == 0 && clock.elapsed() >= budgetMs) return true;
  }
}

void SweepWorker::ShowDueProgress() {
  if (!progressDue_ || !lastShown_) return;
  progressDue_ = false;
  view_.ShowProgress(ProgressAt(grid_, *lastShown_->After));
}

// Drops every point not shown; the worker goes on after the last point shown
// (from the start when none is), with `material`.
void SweepWorker::GoOnAfterLastShown(std::optional<SampleMaterial> material, bool released) {
  batch_.clear();
  batchNext_ = 0;
  RunRestart restart = lastShown_ ? *lastShown_ : RunRestart{std::nullopt, request_.Inputs.Sample, std::nullopt};
  restart.BuiltIn = material;
  expected_ = material;
  queue_.PostRestart(restart, released);
}

void SweepWorker::TakeEnd(const ComputedEnd& end) {
  if (end.Result.Stop == SweepStop::NotFinite && end.BuiltIn != expected_) {
    // The point that was not finite used a sample no longer chosen.
    GoOnAfterLastShown(expected_, true);
    return;
  }
  outcome_ = end.Result;
  EndSteps();
  queue_.ConfirmEnd();
}

// The worker's last hand-over after a stop or an error: the point in
// progress when the stop came may still show; then the end steps.
void SweepWorker::FinishAfterStop() {
  if (!ended_) {
    DeliverPoints(-1);
    if (!ended_) {
      outcome_ = {SweepStop::Aborted, lastShown_ ? grid_.At(*lastShown_->After) : request_.Inputs.Range.Start};
      EndSteps();
    }
  }
  if (uiError_) std::rethrow_exception(std::exchange(uiError_, nullptr));
}

void SweepWorker::EndSteps() {
  if (ended_) return;
  ShowDueProgress();
  ended_ = true;
  deliveryTimer_.stop();
  batch_.clear();
  batchNext_ = 0;
  emit Ended();
}

}  // namespace olvasti
