// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/RunController.h"

#include <utility>

namespace olvasti {

RunController::RunController(SweepView& view, QObject* parent) : QObject(parent), view_(view) {}

RunController::~RunController() { Stop(); }

void RunController::Start(SweepRequest request) {
  auto* worker = new SweepWorker(std::move(request), view_);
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
    if (worker_ == worker) worker_ = nullptr;
    if (worker->Outcome().Stop == SweepStop::NotFinite) emit RunStoppedNotFinite(worker->Outcome().Temperature);
  });
  worker_ = worker;
  worker->Start();
}

void RunController::Abort() {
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

bool RunController::InProgress() const { return worker_ && !worker_->BodyReturned(); }

}  // namespace olvasti
