// Start-up: the main window, then the two dialogs, then the event loop.
#include <QApplication>

#include <exception>
#include <memory>

#include "ui/AboutDialog.h"
#include "ui/UsageDialog.h"
#include "ui/MainWindow.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  try {
    auto Form1 = std::make_unique<olvasti::MainWindow>();
    // The dialogs belong to the window and live as long as it does.
    Form1->AboutBox = new olvasti::AboutDialog(Form1.get());
    Form1->PagesDlg = new olvasti::UsageDialog(Form1.get());
    Form1->show();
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
