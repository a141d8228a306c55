#pragma once
// The file menu: Save writes the inputs to a .n_p file, Open reads one back
// into the window and runs it, Exit asks before closing the window.

#include <QString>
#include <QWidget>

#include "ui/ImpurityEntryFields.h"
#include "ui/RunCommands.h"

namespace olvasti {

class ImpurityLists;
class SampleSelection;
class StatisticsChoice;

class FileCommands {
 public:
  FileCommands(QWidget* window, const TemperatureRangeFields& range, SampleSelection& selection,
               ImpurityLists& lists, StatisticsChoice& statistics, RunCommands& runs);

  void SaveInputs();
  void OpenInputs();
  void AskToExit();

  // The dialogs offer the last name used again.
  const QString& LastSavePath() const { return lastSavePath_; }
  const QString& LastOpenPath() const { return lastOpenPath_; }

 private:
  QWidget* window_;
  TemperatureRangeFields range_;
  SampleSelection& selection_;
  ImpurityLists& lists_;
  StatisticsChoice& statistics_;
  RunCommands& runs_;
  QString lastSavePath_;
  QString lastOpenPath_;
};

}  // namespace olvasti
