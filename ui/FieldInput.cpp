// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FieldInput.h"

#include <QTabWidget>

#include <string_view>

#include "widgets/DialogService.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

// The pages of the tab widgets on the way to the widget become current.
void ShowTabsOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    QWidget* stack = w->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
  }
}

// %1 is the field's name as shown.
constexpr std::string_view kFieldNameLine = OLVASTI_TR_NOOP("Olvasti", "%1 を確かめてください。");

}  // namespace

QString FieldNameLine(const QString& name) {
  return Tr(Message{kFieldNameLine, {Verbatim(name.toStdString())}});
}

// The first line ends in the period the error box gives a message, as it
// reads when it stands alone.
FieldInputError::FieldInputError(const NotANumberError& error, const QString& secondLine)
    : std::runtime_error(
          (ErrorBoxText(Tr(error.UserMessage())) + u'\n' + secondLine).toStdString()) {}

void FocusField(QLineEdit* edit) {
  ShowTabsOf(edit);
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

double ReadNumberField(QLineEdit* edit, const QString& name) {
  try {
    return StrToFloat(edit->text().toStdString());
  } catch (const NotANumberError& e) {
    FocusField(edit);
    throw FieldInputError(e, FieldNameLine(name));
  }
}

void FocusCell(TextGrid* grid, int col, int row) {
  ShowTabsOf(grid);
  grid->SelectCell(col, row);
  grid->setFocus(Qt::OtherFocusReason);
}

double ReadNumberCell(TextGrid* grid, int col, int row, const QString& name) {
  try {
    return StrToFloat(grid->Cells(col, row).toStdString());
  } catch (const NotANumberError& e) {
    FocusCell(grid, col, row);
    throw FieldInputError(e, FieldNameLine(name));
  }
}

}  // namespace olvasti
