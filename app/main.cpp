// Start-up (app/StartUp.h), then the event loop.
#include <QApplication>
#include <QCoreApplication>

#include <exception>

#include "app/StartUp.h"
#include "widgets/DialogService.h"
#include "widgets/Translation.h"

namespace {

// Help and version are answered without the window's application object,
// which needs a display: they work on a terminal without one.
bool AsksForTextOnly(int argc, char* argv[]) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const olvasti::CommandLine::Ask what = olvasti::ReadCommandLine(args).What;
  return what == olvasti::CommandLine::Ask::Help || what == olvasti::CommandLine::Ask::Version;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (AsksForTextOnly(argc, argv)) {
    QCoreApplication app(argc, argv);
    return olvasti::StartUp(QCoreApplication::arguments()).ExitStatus;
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
