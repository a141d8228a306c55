// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept runs' dialog "残した結果": a row a kept run, with a check box
// that shows or hides it, its name edited in place, its colour chosen
// from the palette, and its own "削除" and "入力に戻す"; "すべて削除"
// under the rows. It shows the runs it is given and changes none of them:
// each action is a signal by the run's index, and the owner, having
// changed its store, calls Refresh.

#include <QDialog>
#include <QString>

#include <vector>

#include "core/sweep/Run.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace olvasti {

class KeptRunsDialog : public QDialog {
  Q_OBJECT
 public:
  enum Column { kShownColumn, kNameColumn, kColourColumn, kRemoveColumn, kRestoreColumn, kColumnCount };

  // `runs` outlives the dialog.
  explicit KeptRunsDialog(const std::vector<Run>& runs, QWidget* parent = nullptr);

  // The rows again from the runs.
  void Refresh();

  QTableWidget* Table() const { return table_; }
  QPushButton* RemoveAllButton() const { return removeAll_; }
  // The row's buttons: colour (its menu holds the palette), remove, restore.
  QToolButton* ColourButton(int row) const;
  QPushButton* RemoveButton(int row) const;
  QPushButton* RestoreButton(int row) const;
  // Shown while no run is kept.
  QLabel* EmptyNote() const { return emptyNote_; }

 signals:
  void VisibleChanged(int run, bool visible);
  void Renamed(int run, const QString& name);
  void ColourChanged(int run, int slot);
  void Removed(int run);
  void RestoreRequested(int run);
  void RemoveAllRequested();

 private:
  void OnItemChanged(QTableWidgetItem* item);
  QToolButton* MakeColourButton(int row);

  const std::vector<Run>& runs_;
  QTableWidget* table_;
  QPushButton* removeAll_;
  QLabel* emptyNote_;
  bool refreshing_ = false;
};

}  // namespace olvasti
