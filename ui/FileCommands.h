// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file menu: Save writes the inputs to a .n_p file, Open reads one back
// into the window and runs it (also a file named on the command line), Exit
// asks before closing the window.

#include <QString>
#include <QWidget>

#include "core/npfile/CalculationInputs.h"
#include "ui/ImpurityEntryFields.h"
#include "ui/RunCommands.h"

namespace olvasti {

class ImpurityLists;
class ResultView;
class SampleSelection;
class ModelChoice;

class FileCommands {
 public:
  FileCommands(QWidget* window, const TemperatureRangeFields& range, SampleSelection& selection,
               ImpurityLists& lists, ModelChoice& model, RunCommands& runs,
               ResultView& results);

  void SaveInputs();
  // Asks for a file, then opens it.
  void OpenInputs();
  // Opens the file at `path` as if chosen in the dialog: its inputs replace
  // the window's, the results of the old ones are emptied, and a run
  // starts; a file that cannot be taken is refused with a message and
  // changes nothing.
  void OpenFile(const QString& path);
  // The inputs of a file or of a kept run in place of the window's, as
  // Open puts them, without a run: a run in progress stops, and the results
  // of the old inputs go.
  void ShowInputs(const CalculationInputs& inputs);
  void AskToExit();

  // The dialogs offer again the last name that a save or open succeeded with.
  const QString& LastSavePath() const { return lastSavePath_; }
  const QString& LastOpenPath() const { return lastOpenPath_; }
  // The names to offer first, as a start restores them.
  void OfferFolders(const QString& openName, const QString& saveName) {
    lastOpenPath_ = openName;
    lastSavePath_ = saveName;
  }

 private:
  QWidget* window_;
  TemperatureRangeFields range_;
  SampleSelection& selection_;
  ImpurityLists& lists_;
  ModelChoice& model_;
  RunCommands& runs_;
  ResultView& results_;
  QString lastSavePath_;
  QString lastOpenPath_;
};

}  // namespace olvasti
