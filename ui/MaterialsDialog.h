// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The materials dialog: every material of the sample list with its numbers,
// dopants and sources; the built-in ones read only, the user's to edit.
// Duplicate makes a user material of any material, Edit opens a user
// material's fields, Save checks and writes them, Remove asks first.

#include <QDialog>

#include <array>
#include <optional>

#include "core/materials/MaterialLibrary.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace olvasti {

class MaterialCommands;

class MaterialsDialog : public QDialog {
  Q_OBJECT
 public:
  MaterialsDialog(MaterialCommands& commands, QWidget* parent);

  // The list follows the library; the material at `select` is shown.
  void ShowMaterials(int select);
  int CurrentIndex() const;
  void Select(int index);
  bool Editing() const { return editing_; }

  // ---- the buttons
  void DuplicateCurrent();
  void EditCurrent();
  // Reads the fields and hands them to the commands; false when refused.
  bool SaveCurrent();
  void RemoveCurrent();

 private:
  void ShowMaterial(int index);
  void SetEditing(bool editing);
  // The fields as a material; none (after a message naming the field) when
  // a number is not one.
  std::optional<LibraryMaterial> ReadFields() const;

  MaterialCommands& commands_;
  QListWidget* list_;
  QLabel* whereLabel_;
  QLineEdit* nameEdit_;
  std::array<QLineEdit*, 7> numberEdits_{};  // Eg0, alpha, beta, me, mh, valleys, permittivity
  QComboBox* mobilityBox_;
  QPlainTextEdit* sourceEdit_;
  QLabel* narrowingLabel_;
  // The gap-narrowing law of the material shown, kept through an edit.
  std::optional<GapNarrowingLaw> shownLaw_;
  std::array<QTableWidget*, 2> dopantTables_{};  // donors, acceptors
  std::array<QPushButton*, 2> addDopantButtons_{};
  QPushButton* duplicateButton_;
  QPushButton* editButton_;
  QPushButton* saveButton_;
  QPushButton* removeButton_;
  bool editing_ = false;
};

}  // namespace olvasti
