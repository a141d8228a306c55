// Start-up (app/StartUp.h), then the event loop.
#include <QApplication>

#include <exception>

#include "app/StartUp.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"
#include "widgets/QtTranslations.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The window speaks Japanese, Qt's own buttons and dialogs included.
  olvasti::InstallQtTranslation(QLocale(QLocale::Japanese));
  try {
    const olvasti::Started started = olvasti::StartUp(QApplication::arguments());
    if (!started.Window) return started.ExitStatus;
    app.exec();
    return 0;
  } catch (const std::exception& e) {
    // An error during start-up is shown like any other, and ends the program.
    olvasti::Dialogs().ShowError(QString::fromUtf8(e.what()));
  } catch (...) {
    olvasti::Dialogs().ShowError(olvasti::Q(olvasti::kUnexpectedErrorMessage));
  }
  return 1;
}
