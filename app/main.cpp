// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up (app/StartUp.h), then the event loop.
#include <QApplication>
#include <QCoreApplication>

#include <exception>

#include "app/StartUp.h"
#include "widgets/DialogService.h"
#include "widgets/Translation.h"

int main(int argc, char* argv[]) {
  // The command line is read before any application object: only the window
  // needs QApplication, which needs a display; the help, the version and a
  // refused command line are answered without one, on any terminal.
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  args = olvasti::WithoutQtOptions(args);
  if (olvasti::ReadCommandLine(args).What != olvasti::CommandLine::Ask::Window) {
    QCoreApplication app(argc, argv);
    return olvasti::StartUp(args).ExitStatus;
  }
  QApplication app(argc, argv);
  // StartUp puts the language in force, for Qt's own buttons and dialogs too.
  try {
    const olvasti::Started started = olvasti::StartUp(QApplication::arguments());
    if (!started.Window) return started.ExitStatus;
    app.exec();
    return 0;
  } catch (const std::exception& e) {
    // An error during start-up is shown like any other, and ends the program.
    olvasti::Dialogs().ShowError(QString::fromUtf8(e.what()));
  } catch (...) {
    olvasti::Dialogs().ShowError(olvasti::Tr(olvasti::kUnexpectedErrorMessage));
  }
  return 1;
}
