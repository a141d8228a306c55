// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 結果 menu: the current run kept beside the others, the kept runs'
// dialog (show or hide, rename, colour, remove, put a run's inputs back),
// every kept run removed, several files opened to compare, computed in
// the background as kept runs, and measured data read from files to show
// beside them. The runs and the measured sets live in the run controller's
// store; this changes them and tells the charts.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "core/sweep/Run.h"
#include "widgets/KeptRunsDialog.h"

namespace olvasti {

class BackgroundRuns;
class FileCommands;
class ResultView;
class RunCommands;

class KeptRunCommands : public QObject {
  Q_OBJECT
 public:
  KeptRunCommands(QWidget* window, RunCommands& runs, ResultView& results, FileCommands& files);
  // A comparison still computing is cancelled and joined.
  ~KeptRunCommands() override;

  // この結果を残す: a copy of the current run among the kept ones.
  void KeepCurrentRun();
  // 残した結果…: the kept runs' dialog, one for the window.
  void ShowKeptRuns();
  // Asks, then removes every kept run and every measured set.
  void RemoveAllKeptRuns();
  // 比較用に開く…: asks for files and computes each as a kept run.
  void OpenForComparison();
  // The files computed as kept runs, in the background; a comparison in
  // progress is cancelled first.
  void CompareFiles(const QStringList& paths);
  // 測定データを開く…: asks for files and adds each as a measured set.
  void OpenMeasuredData();
  // Each file read and added as a measured set; the files refused are
  // named with their reasons in one message.
  void AddMeasuredFiles(const QStringList& paths);

  // The dialog once shown; the comparison in progress; null otherwise.
  KeptRunsDialog* Dialog() const { return dialog_; }
  BackgroundRuns* Comparison() const { return comparison_.get(); }
  QProgressDialog* ComparisonProgress() const { return progress_; }

 signals:
  // The comparison has ended and its messages are shown.
  void ComparisonEnded();

 private:
  RunStore& Store();
  // Charts, legend and dialog follow the kept runs.
  void KeptRunsChanged();
  void RestoreInputs(int run);
  void EndComparison();

  QWidget* window_;
  RunCommands& runs_;
  ResultView& results_;
  FileCommands& files_;
  QPointer<KeptRunsDialog> dialog_;
  std::unique_ptr<BackgroundRuns> comparison_;
  QPointer<QProgressDialog> progress_;
  // What the comparison could not keep, shown together at its end.
  QStringList comparisonFailures_;
};

}  // namespace olvasti
