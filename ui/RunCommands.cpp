// Start, clear, abort, pause and resume of a run.
#include <string_view>

#include "ui/MainWindow.h"
#include "runner/SweepWorker.h"
#include "core/sweep/RangeCheck.h"
#include "core/text/ResultFormat.h"
#include "widgets/DialogService.h"
#include "core/text/NumberText.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

double FieldNumber(const QLineEdit* edit) { return StrToFloat(edit->text().toStdString()); }

// Clear empties rows and columns 0 to 4 of the table and of both lists.
constexpr int kClearedLines = 5;

}  // namespace

void MainWindow::Button1Click(QObject*) {
  // Each value is stored as soon as it is read: a field that fails leaves
  // the ones before it in place.
  CurrentRange.Start = FieldNumber(Edit5);
  CurrentRange.End = FieldNumber(Edit6);
  CurrentRange.Step = FieldNumber(Edit7);
  CurrentSample.Eg0 = FieldNumber(Edit9);
  CurrentSample.Alpha = FieldNumber(Edit10);
  CurrentSample.Beta = FieldNumber(Edit11);
  CurrentSample.MeRatio = FieldNumber(Edit12);
  CurrentSample.MhRatio = FieldNumber(Edit13);
  CurrentSample.Mc = FieldNumber(Edit14);
  ApplyMaterial();

  if (NeedsLongRunConfirmation(CurrentRange) &&
      Dialogs().MessageBox(this, Q(kLongRunQuestion), Q(kLongRunCaption), MessageButtons::OkCancel) !=
          MessageResult::Ok)
    return;
  if (const RangeVerdict verdict = CheckRange(CurrentRange); verdict != RangeVerdict::Ok) {
    Dialogs().ShowMessage(Q(RangeMessage(verdict)));
    return;
  }

  // Only now: a refused or cancelled request leaves a running worker alone.
  StopRun();

  for (int i = 0; i < kResultColumns; ++i) StringGrid1->ClearRowAndColumn(i);
  Edit8->clear();
  for (SeriesChart* chart : {Chart1, Chart2, Chart3, Chart4}) chart->Clear();

  auto* worker = new SweepWorker(*this);
  worker->SetFreeOnTerminate(true);
  worker->OnTerminate = [this, worker] {
    if (CurrentWorker == worker) CurrentWorker = nullptr;
  };
  CurrentWorker = worker;
  worker->Resume();

  Button1->setEnabled(false);
  Button2->setEnabled(false);
  Button3->setEnabled(true);
  Button4->setEnabled(true);
  Button5->setEnabled(false);
}

void MainWindow::Button2Click(QObject*) {
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4}) edit->clear();
  for (SeriesChart* chart : {Chart1, Chart2, Chart3, Chart4}) chart->Clear();
  for (int i = 0; i < kClearedLines; ++i) {
    StringGrid1->ClearRowAndColumn(i);
    StringGrid2->ClearRowAndColumn(i);
    StringGrid3->ClearRowAndColumn(i);
  }
  DonorRows = 0;
  AcceptorRows = 0;
  PauseFlag = 0;
}

void MainWindow::Button3Click(QObject*) {
  // Not waited for: a running worker still shows the point in progress.
  if (CurrentWorker) CurrentWorker->Terminate();
  Button1->setEnabled(true);
  Button2->setEnabled(true);
  Button3->setEnabled(false);
  Button4->setEnabled(false);
  Button5->setEnabled(false);
  PauseFlag = 0;
}

void MainWindow::Button4Click(QObject*) {
  if (PauseFlag == 0) {
    if (CurrentWorker) CurrentWorker->Pause();
    Button2->setEnabled(false);
    Button5->setEnabled(true);
    PauseFlag = 1;
  } else {
    if (CurrentWorker) CurrentWorker->Resume();
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Button5->setEnabled(false);
    PauseFlag = 0;
  }
}

void MainWindow::Button5Click(QObject*) {
  if (CurrentWorker) CurrentWorker->Resume();
  Button1->setEnabled(false);
  Button4->setEnabled(true);
  Button5->setEnabled(false);
  PauseFlag = 0;
}

// CurrentWorker is cleared by the worker's own end (OnTerminate), which runs
// before the worker object is freed, so a set pointer is always alive.
bool MainWindow::RunInProgress() const { return CurrentWorker && !CurrentWorker->Finished(); }

void MainWindow::StopRun() {
  if (SweepWorker* worker = CurrentWorker) {
    worker->Terminate();
    // Runs a hand-over the worker may be waiting in, its end steps and its
    // OnTerminate, so nothing of this run reaches a later one.
    worker->WaitFor();
  }
  PauseFlag = 0;
}

void MainWindow::StopWorkerForClose() { StopRun(); }

}  // namespace olvasti
