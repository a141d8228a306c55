// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept runs' dialog "残した結果": a row a kept run, with a check box
// that shows or hides it, its name edited in place, its colour chosen
// from the palette, and its own "削除" and "入力に戻す"; after the runs a
// row a measured data set, its name marked "（測定）", shown or hidden,
// coloured and removed alike (it has no inputs to put back and keeps the
// name of its file); "すべて削除" under the rows. It shows the runs and
// sets it is given and changes none of them: each action is a signal by
// the run's or the set's index, and the owner, having changed its store,
// calls Refresh.

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

#include "core/measured/MeasuredData.h"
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

  // `runs` and `measured` outlive the dialog.
  KeptRunsDialog(const std::vector<Run>& runs, const std::vector<MeasuredSet>& measured, QWidget* parent = nullptr);
  // Kept runs alone.
  explicit KeptRunsDialog(const std::vector<Run>& runs, QWidget* parent = nullptr);

  // The table's row of measured set `set`: after every run.
  int MeasuredRow(int set) const { return static_cast<int>(runs_.size()) + set; }

  // The rows again from the runs.
  void Refresh();

  QTableWidget* Table() const { return table_; }
  QPushButton* RemoveAllButton() const { return removeAll_; }
  // The row's buttons: colour (its menu holds the palette), remove, restore.
  QToolButton* ColourButton(int row) const;
  QPushButton* RemoveButton(int row) const;
  QPushButton* RestoreButton(int row) const;
  // Shown while no run is kept and no set measured.
  QLabel* EmptyNote() const { return emptyNote_; }

 signals:
  void VisibleChanged(int run, bool visible);
  void Renamed(int run, const QString& name);
  void ColourChanged(int run, int slot);
  void Removed(int run);
  void RestoreRequested(int run);
  void RemoveAllRequested();
  void MeasuredVisibleChanged(int set, bool visible);
  void MeasuredColourChanged(int set, int slot);
  void MeasuredRemoved(int set);

 private:
  void OnItemChanged(QTableWidgetItem* item);
  // The colour button of a row in slot `current`, reporting a choice with `chosen`.
  QToolButton* MakeColourButton(int current, const std::function<void(int)>& chosen);
  void SetShownAndName(int row, bool visible, const QString& text, bool editable, int slot);
  void AddRunRow(int row);
  void AddMeasuredRow(int set);

  const std::vector<Run>& runs_;
  const std::vector<MeasuredSet>& measured_;
  QTableWidget* table_;
  QPushButton* removeAll_;
  QLabel* emptyNote_;
  bool refreshing_ = false;
};

}  // namespace olvasti
