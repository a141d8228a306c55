// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers read from what the user typed, for a start request. A text that is
// not a number ends the request: the error box shows the conversion's
// message as it always reads, names the field on a second line, and the
// field is put in front of the user with the focus.

#include <QLineEdit>
#include <QString>

#include <stdexcept>

#include "core/text/NumberText.h"
#include "widgets/TextGrid.h"

namespace olvasti {

// A field that is not a number; what() is the error box's text (UTF-8, in
// the language in force): "'abc' は浮動小数点数ではありません。" and, on the
// second line, which field (FieldNameLine).
class FieldInputError : public std::runtime_error {
 public:
  FieldInputError(const NotANumberError& error, const QString& secondLine);
};

// The error box's second line for a field that is not a number: which
// field, as a sentence, "開始値 を確かめてください。".
QString FieldNameLine(const QString& name);

// The number in an edit field; a text that is not one gives the field the
// focus with its text selected, and throws FieldInputError with `name`.
double ReadNumberField(QLineEdit* edit, const QString& name);
// The number in a list cell; a text that is not one shows the list's tab,
// selects the cell, gives the list the focus, and throws with `name`.
double ReadNumberCell(TextGrid* grid, int col, int row, const QString& name);
// Gives an edit field the focus with its text selected, after showing the
// tab pages it sits on.
void FocusField(QLineEdit* edit);
// Shows the tab pages a list sits on, selects the cell and gives the list
// the focus.
void FocusCell(TextGrid* grid, int col, int row);

}  // namespace olvasti
