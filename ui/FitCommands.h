// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 結果 menu's fit of the doping to a measured set: the dialog filled
// from the window's inputs (the sample, the lists, the statistics, the
// transport tab's Hall factor) and the measured sets in the run store; the
// fit run on a thread of its own, so that the window stays live and the
// fit can be cancelled; its values written back into the lists on request.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/fit/DopingFit.h"
#include "widgets/FitDialog.h"

namespace olvasti {

class ImpurityLists;
class ResultView;
class RunCommands;
class SampleSelection;
class ModelChoice;

class FitCommands : public QObject {
  Q_OBJECT
 public:
  FitCommands(QWidget* window, RunCommands& runs, SampleSelection& selection, ImpurityLists& lists,
              const ModelChoice& model, const ResultView& results);
  // A fit still running is cancelled and waited for: it ends at its next
  // evaluation of the model.
  ~FitCommands() override;

  // The dialog, its parameters and sets from the window as it stands; a
  // message instead when there is no measured set or no species.
  void ShowFitDialog();
  FitDialog* Dialog() const { return dialog_; }
  bool Fitting() const { return thread_.joinable(); }

 signals:
  // A fit has ended (converged or not, cancelled) and the dialog shows it.
  void FitEnded();

 protected:
  // The fit's end, posted by its thread (WorkerEvents).
  bool event(QEvent* e) override;

 private:
  // The window's inputs as a fit starts from them; throws FieldInputError
  // for a field that is not a number, as a run does.
  FitRequest ReadRequest() const;
  std::vector<FitParameterRow> ParameterRows(const FitRequest& request) const;
  void StartFit();
  void CancelFit();
  void ApplyFit();
  void ShowFitResult(const FitResult& result);

  QWidget* window_;
  RunCommands& runs_;
  SampleSelection& selection_;
  ImpurityLists& lists_;
  const ModelChoice& model_;
  const ResultView& results_;
  QPointer<FitDialog> dialog_;
  std::thread thread_;
  std::atomic<bool> cancel_{false};
  // The result the thread hands over with its event.
  std::mutex endedMutex_;
  std::optional<FitResult> ended_;
  // The last fit's parameters and result, for 入力に反映.
  std::vector<FreeParameter> fitted_;
  std::optional<FitResult> result_;
};

}  // namespace olvasti
