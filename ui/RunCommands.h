// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run buttons' commands: start a run from the inputs, clear, abort,
// pause and resume; and the run state the other commands consult.

#include <QLineEdit>
#include <QObject>

#include "core/npfile/CalculationInputs.h"
#include "core/physics/Model.h"
#include "runner/RunController.h"
#include "ui/ImpurityEntryFields.h"
#include "ui/RunButtons.h"
#include "ui/RunStatus.h"

namespace olvasti {

class ImpurityLists;
class ResultView;
class SampleSelection;
class ModelChoice;

struct TemperatureRangeFields {
  QLineEdit* startTemperatureEdit = nullptr;
  QLineEdit* endTemperatureEdit = nullptr;
  QLineEdit* temperatureStepEdit = nullptr;
};

class RunCommands : public QObject {
  Q_OBJECT
 public:
  RunCommands(const TemperatureRangeFields& range, const RunButtonWidgets& buttons,
              const ImpurityEntryFields& entry, SampleSelection& selection, ImpurityLists& lists,
              const ModelChoice& model, ResultView& results, QWidget* dialogOwner);

  // 実行: reads the range and the sample details, refuses a run that cannot
  // start (the range, its point count, the sample constants, a band gap
  // below 0 within the range, a negative density or level in the lists),
  // asks before one expected to take long (EstimatedRunSeconds), asks
  // before one that fits alone but not with the kept runs' points (yes
  // removes every kept run), and starts it in place of any run in progress,
  // with the statistics chosen now. A refused or cancelled request leaves a run in
  // progress alone. A field that is not a number throws FieldInputError,
  // naming the field, which gets the focus.
  void RequestRun();
  // クリア: empties the entry fields, the charts, the table and the lists
  // (their title rows stay), and returns the judgement fields and the
  // progress display to how the window starts.
  void ClearResults();
  void AbortRun();
  // 一時停止: pauses; pressed again, goes on.
  void PauseRun();
  void ResumeRun();

  // Stops a run in progress and waits until it has ended, so that nothing
  // of it reaches the window afterwards. "デフォルト" and Open call it
  // before they empty the lists; closing the window before any control goes.
  void StopRun() { controller_.Stop(); }
  bool RunInProgress() const { return controller_.InProgress(); }
  // The idle buttons unless a run is in progress, which keeps its pattern
  // so that a paused run can still be resumed or aborted.
  void ShowIdleUnlessRunning();

  // The range of the last start request or Open.
  const SweepRange& CurrentRange() const { return currentRange_; }
  void SetCurrentRange(const SweepRange& range) { currentRange_ = range; }

  // The controller and its store of the current and kept runs.
  RunController& Controller() { return controller_; }
  const RunController& Controller() const { return controller_; }

  // The window's inputs as Save writes them: the record of a run started now.
  CalculationInputs RecordOfInputs() const;

 private:
  void ReadRange();
  void ShowPauseStatus();
  // The judgement's density totals over the first `donorRows` and
  // `acceptorRows` rows of the lists as they stand, to the controller.
  void PushDensityTotals(std::size_t donorRows, std::size_t acceptorRows);
  // Before a run whose points fit alone: with the kept runs' points over
  // the limit, asks whether to remove the kept runs (and does on yes).
  // False when the run is not to start.
  bool MakeRoomAmongKeptRuns(double points);
  // Why the request's run cannot start, in the order of the checks; empty
  // when it may.
  QString Refusal() const;

  TemperatureRangeFields range_;
  RunButtons buttons_;
  ImpurityEntryFields entry_;
  SampleSelection& selection_;
  ImpurityLists& lists_;
  const ModelChoice& model_;
  ResultView& results_;
  QWidget* dialogOwner_;
  RunController controller_;
  RunStatus status_;
  SweepRange currentRange_{};
};

}  // namespace olvasti
