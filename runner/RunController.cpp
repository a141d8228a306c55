// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/RunController.h"

#include <utility>

#include "runner/SweepView.h"

namespace olvasti {

RunController::RunController(SweepView& view, QObject* parent) : QObject(parent), view_(view) {
  view_.ShowRunsOf(this);
}

// Stops and joins the worker before detaching the view, so the worker has ended first.
RunController::~RunController() {
  Stop();
  view_.ShowRunsOf(nullptr);
}

// The run begins with the request's inputs and no samples or points; the worker deletes itself
// when finished, so worker_ does not own it and is cleared in the Finished handler.
void RunController::Start(SweepRequest request, Run run) {
  run.Inputs = request.Inputs;
  run.Samples.clear();
  run.Points.clear();
  runs_.BeginCurrent(std::move(run));
  material_ = request.BuiltIn;
  auto* worker = new SweepWorker(std::move(request), view_, runs_, totals_);
  worker->SetDeleteWhenFinished(true);
  connect(worker, &SweepWorker::Ended, this, [this, worker] {
    lastOutcome_ = worker->Outcome();
    // A pause pressed after the last check point would otherwise outlive
    // the run and turn the next pause press into a resume.
    paused_ = false;
    emit RunEnded();
  });
  connect(worker, &HandOverThread::Failed, this, &RunController::RunFailed);
  connect(worker, &HandOverThread::Finished, this, [this, worker] {
    // A later Start may already have replaced worker_; only the matching worker is cleared.
    if (worker_ == worker) worker_ = nullptr;
    if (worker->Outcome().Stop == SweepStop::NotFinite) emit RunStoppedNotFinite(worker->Outcome().Temperature);
  });
  worker_ = worker;
  worker->Start();
}

void RunController::ClearCurrent() {
  // With no run going the current run is cleared whole; during a run it stays current and only its
  // points and samples are emptied.
  if (!InProgress()) {
    runs_.ClearCurrent();
    return;
  }
  Run& current = runs_.Current();
  current.Points.clear();
  current.Samples.clear();
}

void RunController::SetMaterial(std::optional<SampleMaterial> material) {
  material_ = material;
  if (worker_) worker_->SetMaterial(material);
}

void RunController::SetDensityTotals(double donors, double acceptors) {
  totals_ = {donors, acceptors};
  if (worker_) worker_->SetDensityTotals(totals_);
}

void RunController::Abort() {
  // Only asks the worker to stop and returns at once; Stop also waits for it.
  if (worker_) worker_->RequestStop();
  paused_ = false;
}

void RunController::Pause() {
  if (worker_) worker_->Pause();
  paused_ = true;
}

void RunController::Resume() {
  if (worker_) worker_->Resume();
  paused_ = false;
}

void RunController::Stop() {
  if (SweepWorker* worker = worker_) {
    worker->RequestStop();
    worker->Join();
  }
  paused_ = false;
}

// False as soon as the body has returned, even before Finished clears worker_.
bool RunController::InProgress() const { return worker_ && !worker_->BodyReturned(); }

}  // namespace olvasti
