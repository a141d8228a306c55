// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. It lays out every control and the menu, and assembles the
// parts that do the work; each part holds the controls it needs:
//   SampleSelection  sample, species and doping mode; the sample constants
//   ImpurityLists    the donor and acceptor lists
//   RunCommands      the run buttons and the run in progress
//   ResultView       charts, table, judgement and progress of a run, and
//                    the statistics notice (StatisticsNotice)
//   ModelChoice      the options menu's statistics and heavy-doping choices
//   LanguageChoice   the "言語 / Language" menu, right of the menu bar
//   FileCommands     Save, Open, Exit
//   DefaultCommands  "デフォルト値" and "デフォルト"
//   ExportCommands   CSV and chart images
//   KeptRunCommands  the 結果 menu: runs kept and compared
//   HelpCommands     the version and usage dialogs
// The statistics chosen, the window's place and size, its splitter and the
// last folders are kept between starts (widgets/WindowSettings.h): restored
// when the window is made, saved when it closes.

#include <QMainWindow>

#include <memory>

#include "widgets/Settings.h"

class QSplitter;

namespace olvasti {

class DefaultCommands;
class ExportCommands;
class FileCommands;
class HelpCommands;
class KeptRunCommands;
class FitCommands;
class ImpurityLists;
class LanguageChoice;
class ResultView;
class MaterialCommands;
class RunCommands;
class SampleSelection;
class ModelChoice;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  // Stops a run in progress before any control goes.
  ~MainWindow() override;

  // The size the window opens with when nothing was saved, its least.
  QSize DefaultSize() const;
  // What closing the window now would save.
  WindowSettings CurrentSettings() const;
  // "設定を既定に戻す": asks, then forgets the saved settings and puts the
  // window as at a first start.
  void AskToResetSettings();

  SampleSelection& Selection() { return *selection_; }
  ImpurityLists& Lists() { return *lists_; }
  ResultView& Results() { return *results_; }
  RunCommands& Runs() { return *runs_; }
  ModelChoice& ModelOption() { return *model_; }
  FileCommands& Files() { return *files_; }
  DefaultCommands& Defaults() { return *defaults_; }
  ExportCommands& Exports() { return *exports_; }
  HelpCommands& Help() { return *help_; }
  KeptRunCommands& Kept() { return *kept_; }
  FitCommands& Fit() { return *fit_; }
  MaterialCommands& Materials() { return *materials_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void RestoreSettings(const WindowSettings& settings);
  void PlaceAtDefault();

  QSplitter* splitter_ = nullptr;
  std::unique_ptr<SampleSelection> selection_;
  std::unique_ptr<ImpurityLists> lists_;
  std::unique_ptr<ResultView> results_;
  std::unique_ptr<ModelChoice> model_;
  std::unique_ptr<LanguageChoice> language_;
  std::unique_ptr<RunCommands> runs_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<DefaultCommands> defaults_;
  std::unique_ptr<ExportCommands> exports_;
  std::unique_ptr<HelpCommands> help_;
  std::unique_ptr<KeptRunCommands> kept_;
  std::unique_ptr<FitCommands> fit_;
  std::unique_ptr<MaterialCommands> materials_;
};

}  // namespace olvasti
