#include "runner/SweepWorker.h"

#include <utility>

#include "core/materials/MaterialTables.h"
#include "runner/SweepView.h"

namespace olvasti {

// The worker's side of the shared sweep loop. Runs on the worker thread.
class SweepWorker::Host {
 public:
  explicit Host(SweepWorker& worker) : w_(worker) {}

  // The index was read on the UI thread at the last visit.
  std::optional<SampleParams> MaterialRow() { return LookupMaterial(w_.materialIndex_); }

  bool HandOver(SweepPoint& point) {
    w_.RunOnUiThread([this, &point] { w_.HandOverPoint(point); });
    // The check point: false on abort, also when it ends a pause.
    return w_.WaitWhilePaused();
  }

  void ShowProgress(const SweepProgress& progress) { w_.dueProgress_ = progress; }

 private:
  SweepWorker& w_;
};

SweepWorker::SweepWorker(SweepRequest request, SweepView& view)
    : request_(std::move(request)), view_(view), materialIndex_(request_.MaterialIndex) {}

SweepWorker::~SweepWorker() {
  // The body reads this object's members: it must have returned before they go.
  RequestStop();
  Join();
}

void SweepWorker::Body() {
  try {
    Host host(*this);
    RunSweep(request_.Inputs, host);
  } catch (...) {
    // The window goes back to idle before the error is shown.
    RunOnUiThread([this] { EndSteps(); });
    throw;
  }
  RunOnUiThread([this] { EndSteps(); });
}

void SweepWorker::HandOverPoint(SweepPoint& point) {
  ShowDueProgress();
  view_.ShowPoint(point);
  materialIndex_ = view_.SelectedMaterial();
}

void SweepWorker::ShowDueProgress() {
  if (!dueProgress_) return;
  const SweepProgress progress = *dueProgress_;
  dueProgress_.reset();
  view_.ShowProgress(progress);
}

void SweepWorker::EndSteps() {
  ShowDueProgress();
  emit Ended();
}

}  // namespace olvasti
