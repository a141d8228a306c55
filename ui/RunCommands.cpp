#include "ui/RunCommands.h"

#include "core/sweep/RangeCheck.h"
#include "core/text/NumberText.h"
#include "ui/ImpurityLists.h"
#include "ui/ResultView.h"
#include "ui/SampleSelection.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {
double FieldNumber(const QLineEdit* edit) { return StrToFloat(edit->text().toStdString()); }
}  // namespace

RunCommands::RunCommands(const TemperatureRangeFields& range, const RunButtonWidgets& buttons,
                         const ImpurityEntryFields& entry, SampleSelection& selection,
                         ImpurityLists& lists, ResultView& results, QWidget* dialogOwner)
    : range_(range),
      buttons_(buttons),
      entry_(entry),
      selection_(selection),
      lists_(lists),
      results_(results),
      dialogOwner_(dialogOwner),
      controller_(results) {
  connect(&controller_, &RunController::RunEnded, this, [this] { buttons_.ShowIdle(); });
  connect(&controller_, &RunController::RunFailed, this,
          [](const QString& message) { Dialogs().ShowError(message); });
  // The points before it stay shown; the message comes with the window idle.
  connect(&controller_, &RunController::RunStoppedNotFinite, this,
          [](double temperature) { Dialogs().ShowMessage(Q(NotFinitePointMessage(temperature))); });
}

void RunCommands::ReadRange() {
  // Each value is kept as soon as it is read: a field that fails leaves the
  // ones before it in place.
  currentRange_.Start = FieldNumber(range_.startTemperatureEdit);
  currentRange_.End = FieldNumber(range_.endTemperatureEdit);
  currentRange_.Step = FieldNumber(range_.temperatureStepEdit);
}

void RunCommands::RequestRun() {
  ReadRange();
  selection_.ReadSampleDetails();
  // A run starts from the detail fields; the chosen material's row, if
  // any, takes over at its first point.
  SweepRequest request;
  request.Inputs.Range = currentRange_;
  request.Inputs.Sample = selection_.CurrentSample();
  selection_.ApplyMaterial();

  if (NeedsLongRunConfirmation(currentRange_) &&
      Dialogs().MessageBox(dialogOwner_, Q(kLongRunQuestion), Q(kLongRunCaption),
                           MessageButtons::OkCancel) != MessageResult::Ok)
    return;
  if (const RangeVerdict verdict = CheckRange(currentRange_); verdict != RangeVerdict::Ok) {
    Dialogs().ShowMessage(Q(RangeMessage(verdict)));
    return;
  }

  // Only now: a refused or cancelled request leaves a running worker alone.
  StopRun();

  results_.ClearForRun();
  // A list cell that is not a number ends the request here, with the window
  // idle and its results empty.
  request.Inputs.Donors = lists_.ReadForRun(ImpurityKind::Donor);
  request.Inputs.Acceptors = lists_.ReadForRun(ImpurityKind::Acceptor);
  request.MaterialIndex = selection_.SelectedMaterial();
  results_.BeginRun(request.Inputs);
  controller_.Start(std::move(request));
  buttons_.ShowRunning();
}

void RunCommands::ClearResults() {
  for (QLineEdit* edit : {entry_.donorDensityEdit, entry_.donorLevelEdit, entry_.acceptorDensityEdit,
                          entry_.acceptorLevelEdit})
    edit->clear();
  results_.ClearResults();
  lists_.ClearShownCells();
  controller_.ForgetPause();
}

void RunCommands::AbortRun() {
  // Not waited for: a running worker still shows the point in progress.
  controller_.Abort();
  buttons_.ShowIdle();
}

void RunCommands::PauseRun() {
  if (!controller_.Paused()) {
    controller_.Pause();
    buttons_.ShowPausePressed();
  } else {
    controller_.Resume();
    buttons_.ShowPauseReleased();
  }
}

void RunCommands::ResumeRun() {
  controller_.Resume();
  buttons_.ShowResumed();
}

void RunCommands::ShowIdleUnlessRunning() {
  if (!RunInProgress()) buttons_.ShowIdle();
}

}  // namespace olvasti
