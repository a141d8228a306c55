#pragma once
// The worker of one run. It computes the shared sweep loop on its own thread
// from a copy of its inputs and visits the UI thread once per point: the due
// progress of the previous point, the point itself, and the sample index for
// the next temperature. Its check point for abort and pause follows each
// visit, so a pause holds the view at the point just shown.

#include <optional>

#include "core/sweep/Sweep.h"
#include "runner/HandOverThread.h"

namespace olvasti {

class SweepView;

// The inputs of one run, copied to the worker when it is made.
struct SweepRequest {
  SweepInputs Inputs;
  int MaterialIndex = -1;  // the sample list's index when the run starts
};

class SweepWorker : public HandOverThread {
  Q_OBJECT
 public:
  // Made on the UI thread, idle; the view must outlive the run.
  SweepWorker(SweepRequest request, SweepView& view);
  ~SweepWorker() override;

  const SweepRequest& Request() const { return request_; }

 signals:
  // Emitted inside the last hand-over, after the last progress: the run has
  // ended (completed, aborted or failed).
  void Ended();

 protected:
  void Body() override;

 private:
  class Host;

  // UI thread only, each inside a hand-over.
  void HandOverPoint(SweepPoint& point);
  void ShowDueProgress();
  void EndSteps();

  const SweepRequest request_;
  SweepView& view_;
  // The sample index as read at the last visit, for the next point.
  int materialIndex_;
  // Progress of the point handed over last, once the worker has passed its
  // check point for it; shown at the next visit or in the end steps.
  std::optional<SweepProgress> dueProgress_;
};

}  // namespace olvasti
