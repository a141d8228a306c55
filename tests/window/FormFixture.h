#pragma once
// A shown main window with scripted dialogs, made afresh for every test.

#include <QtTest>

#include <memory>

#include "ui/MainWindow.h"
#include "widgets/DialogService.h"

namespace olvasti::test {

struct TFormFixture {
  std::unique_ptr<ScriptedDialogs> Dialogs;
  std::unique_ptr<MainWindow> Form;

  void Open() {
    Dialogs = std::make_unique<ScriptedDialogs>();
    SetDialogService(Dialogs.get());
    Form = std::make_unique<MainWindow>();
    Form->show();
  }

  void Close() {
    Form.reset();
    SetDialogService(nullptr);
    Dialogs.reset();
  }
};

// A choice of the user: the item becomes current and the list reports it.
inline void Choose(EditableCombo* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// The three cells of a list row.
inline QStringList Row(const TextGrid* grid, int row) {
  return {grid->Cells(0, row), grid->Cells(1, row), grid->Cells(2, row)};
}

}  // namespace olvasti::test
