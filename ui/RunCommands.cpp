// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RunCommands.h"

#include "core/sweep/HeavyDopingInputs.h"
#include "core/sweep/RangeCheck.h"
#include "core/sweep/SampleCheck.h"
#include "ui/FieldInput.h"
#include "ui/ImpurityLists.h"
#include "ui/ResultView.h"
#include "ui/SampleSelection.h"
#include "ui/ModelChoice.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

RunCommands::RunCommands(const TemperatureRangeFields& range, const RunButtonWidgets& buttons,
                         const ImpurityEntryFields& entry, SampleSelection& selection,
                         ImpurityLists& lists, const ModelChoice& model,
                         ResultView& results, QWidget* dialogOwner)
    : range_(range),
      buttons_(buttons),
      entry_(entry),
      selection_(selection),
      lists_(lists),
      model_(model),
      results_(results),
      dialogOwner_(dialogOwner),
      controller_(results),
      status_(results.StatusBar()) {
  // The window's choices a run reads at every point are pushed as they change.
  controller_.SetMaterial(selection_.ChosenMaterial());
  connect(&selection_, &SampleSelection::MaterialChanged, this,
          [this](std::optional<SampleMaterial> material) { controller_.SetMaterial(material); });
  connect(&lists_, &ImpurityLists::CellsChanged, this, [this] {
    const SweepInputs& run = controller_.Runs().Current().Inputs;
    PushDensityTotals(run.Donors.size(), run.Acceptors.size());
  });
  connect(&controller_, &RunController::RunEnded, this, [this] {
    buttons_.ShowIdle();
    status_.ShowEnd(controller_.LastOutcome());
    results_.Notice().EndRun();
  });
  connect(&controller_, &RunController::RunFailed, this,
          [](const QString& message) {
            // The runner has no translator: a text of ours is translated here.
            Dialogs().ShowError(Tr(message.toStdString()));
          });
  // The points before it stay shown; the message comes with the window idle.
  connect(&controller_, &RunController::RunStoppedNotFinite, this,
          [](double temperature) { Dialogs().ShowMessage(Tr(NotFinitePointMessage(temperature))); });
}

void RunCommands::PushDensityTotals(std::size_t donorRows, std::size_t acceptorRows) {
  // The density cells as they stand, rows 1 to the counts of the run.
  controller_.SetDensityTotals(lists_.DensityTotal(ImpurityKind::Donor, static_cast<int>(donorRows)),
                               lists_.DensityTotal(ImpurityKind::Acceptor, static_cast<int>(acceptorRows)));
}

CalculationInputs RunCommands::RecordOfInputs() const {
  CalculationInputs inputs;
  inputs.SampleName = selection_.SampleName().toStdString();
  inputs.Donors = lists_.RowsForSave(ImpurityKind::Donor);
  inputs.Acceptors = lists_.RowsForSave(ImpurityKind::Acceptor);
  inputs.Range = currentRange_;
  inputs.Sample = selection_.CurrentSample();
  inputs.CarrierStatistics = model_.Current();
  inputs.Doping = model_.Doping();
  return inputs;
}

bool RunCommands::MakeRoomAmongKeptRuns(double points) {
  const auto kept = static_cast<double>(controller_.Runs().KeptPoints());
  if (!(points + kept > kMaxSweepPoints)) return true;
  if (Dialogs().MessageBox(dialogOwner_, Tr(KeptPointsQuestion(points, kept)), Tr(kLongRunCaption),
                           MessageButtons::YesNo) != MessageResult::Yes)
    return false;
  controller_.Runs().RemoveAllKept();
  emit controller_.KeptRunsChanged();
  return true;
}

void RunCommands::ReadRange() {
  // Each value is kept as soon as it is read: a field that fails leaves the
  // ones before it in place.
  currentRange_.Start = ReadNumberField(range_.startTemperatureEdit, Tr(kRangeFieldNames[0]));
  currentRange_.End = ReadNumberField(range_.endTemperatureEdit, Tr(kRangeFieldNames[1]));
  currentRange_.Step = ReadNumberField(range_.temperatureStepEdit, Tr(kRangeFieldNames[2]));
}

QString RunCommands::Refusal() const {
  if (const RangeVerdict verdict = CheckRange(currentRange_); verdict != RangeVerdict::Ok)
    return Tr(RangeMessage(verdict));
  // Every point stays in the table, the charts and the export record. The
  // kept runs' points are asked about later: they can make room.
  if (const double points = EstimatedPointCount(currentRange_); points > kMaxSweepPoints)
    return Tr(TooManyPointsMessage(points));
  // The constants in force at the first point: the chosen material's row,
  // else the detail fields.
  if (const SampleCheck sample = CheckSample(selection_.CurrentSample());
      sample.Verdict != SampleVerdict::Ok)
    return Tr(SampleMessage(sample));
  if (const std::optional<double> T = FirstNegativeGap(currentRange_, selection_.CurrentSample()))
    return Tr(NegativeGapMessage(*T));
  return {};
}

void RunCommands::RequestRun() {
  ReadRange();
  selection_.ReadSampleDetails();
  // A run starts from the detail fields; the chosen material's row, if
  // any, takes over at its first point.
  SweepRequest request;
  request.Inputs.Range = currentRange_;
  request.Inputs.Sample = selection_.CurrentSample();
  request.Inputs.CarrierStatistics = model_.Current();
  selection_.ApplyMaterial();

  // A refused or cancelled request leaves a run in progress and its status
  // alone; without one, the status of an earlier run (aborted, stopped) no
  // longer goes with the inputs.
  const auto notStarted = [this] {
    if (!RunInProgress()) status_.Show(RunState::Idle);
  };
  // A run that cannot start is refused before the question about a long one.
  if (const QString refusal = Refusal(); !refusal.isEmpty()) {
    Dialogs().ShowMessage(refusal);
    return notStarted();
  }
  if (lists_.RefuseNegativeValues()) return notStarted();
  const double points = EstimatedPointCount(currentRange_);
  const std::size_t species = static_cast<std::size_t>(lists_.DonorRows() + lists_.AcceptorRows());
  if (const double seconds = EstimatedRunSeconds(points, request.Inputs.CarrierStatistics, species);
      NeedsLongRunConfirmation(seconds) &&
      Dialogs().MessageBox(dialogOwner_, Tr(LongRunQuestion(points, seconds)), Tr(kLongRunCaption),
                           MessageButtons::OkCancel) != MessageResult::Ok)
    return notStarted();
  // Last: a yes removes the kept runs, and the run then always starts.
  if (!MakeRoomAmongKeptRuns(points)) return notStarted();

  // Only now: a refused or cancelled request leaves a running worker alone.
  StopRun();

  status_.Show(RunState::Idle);
  results_.ClearForRun();
  // A list cell that is not a number ends the request here, with the window
  // idle and its results empty.
  request.Inputs.Donors = lists_.ReadForRun(ImpurityKind::Donor);
  request.Inputs.Acceptors = lists_.ReadForRun(ImpurityKind::Acceptor);
  request.BuiltIn = selection_.ChosenMaterial();
  Run run;
  run.Record = RecordOfInputs();
  run.Name = DefaultRunName(run.Record);
  // As the batch command, from the sample in force at the first point.
  const SampleParams& inForce = selection_.CurrentSample();
  const LibraryMaterial* material = selection_.MaterialOfSample(run.Record.SampleName);
  ApplyHeavyDoping(run.Record, material, inForce, request.Inputs);
  SampleParams narrowed = inForce;
  narrowed.GapNarrowing = request.Inputs.Sample.GapNarrowing;
  if (const std::optional<double> T = FirstNegativeGap(currentRange_, narrowed)) {
    Dialogs().ShowMessage(Tr(NegativeGapMessage(*T)));
    return;
  }
  results_.BeginRun(request.Inputs, NotesOfRun(run.Record, material, inForce, request.Inputs));
  PushDensityTotals(request.Inputs.Donors.size(), request.Inputs.Acceptors.size());
  controller_.Start(std::move(request), std::move(run));
  buttons_.ShowRunning();
  status_.Show(RunState::Running);
}

void RunCommands::ClearResults() {
  for (QLineEdit* edit : {entry_.donorDensityEdit, entry_.donorLevelEdit, entry_.acceptorDensityEdit,
                          entry_.acceptorLevelEdit})
    edit->clear();
  results_.ClearResults();
  lists_.ClearShownCells();
  controller_.ForgetPause();
  status_.Show(RunState::Idle);
}

void RunCommands::AbortRun() {
  const bool inProgress = RunInProgress();
  // Not waited for: a running worker still shows the point in progress.
  controller_.Abort();
  buttons_.ShowIdle();
  if (inProgress) status_.Show(RunState::Aborted);
}

void RunCommands::PauseRun() {
  if (!controller_.Paused()) {
    controller_.Pause();
    buttons_.ShowPausePressed();
  } else {
    controller_.Resume();
    buttons_.ShowPauseReleased();
  }
  ShowPauseStatus();
}

void RunCommands::ResumeRun() {
  controller_.Resume();
  buttons_.ShowResumed();
  ShowPauseStatus();
}

void RunCommands::ShowPauseStatus() {
  // Without a run the buttons that lead here are off; nothing to tell.
  if (RunInProgress()) status_.Show(controller_.Paused() ? RunState::Paused : RunState::Running);
}

void RunCommands::ShowIdleUnlessRunning() {
  if (!RunInProgress()) buttons_.ShowIdle();
}

}  // namespace olvasti
