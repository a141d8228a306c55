#pragma once
// The sweep worker of one run. It reads its inputs from the window, runs the
// shared sweep loop, and visits the UI thread once per point (Synchronize):
// the due progress of the previous point, the judgement, AppendPoint, and the
// material index for the next temperature. The check point for abort and
// pause follows each visit.

#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "core/physics/Model.h"
#include "core/sweep/Sweep.h"
#include "runner/HandOverThread.h"

namespace olvasti {

class MainWindow;

class SweepWorker : public HandOverThread {
  Q_OBJECT
 public:
  // Created on the UI thread, suspended; the run controller resumes it.
  explicit SweepWorker(MainWindow& form);

  // Read by the display during a hand-over, while the worker waits.
  SweepRange Range{};
  SampleParams Sample{};
  std::vector<Impurity> Donors;     // at most kMaxImpurities
  int DonorCount = 0;
  std::vector<Impurity> Acceptors;  // at most kMaxImpurities
  int AcceptorCount = 0;
  CarrierPoint Point{};
  int RowCounter = 0;  // points shown so far; raised by AppendPoint
  int StepCount = 0;

 protected:
  void Execute() override;

 private:
  class Host;

  // UI thread only, each inside a Synchronize.
  void ReadInputs();
  void HandOverPoint(SweepPoint& point);
  void ShowDueProgress();
  void EndSteps();

  MainWindow& form_;
  // ComboBox1's item index as read at the last visit, for the next point.
  int materialIndex_ = -1;
  // Progress of the point handed over last, once the worker has passed its
  // check point for it; shown at the next visit or in the end steps.
  std::optional<SweepProgress> dueProgress_;
  // Density texts of the judgement, reused from point to point.
  std::vector<QString> donorTexts_;
  std::vector<QString> acceptorTexts_;
};

}  // namespace olvasti
