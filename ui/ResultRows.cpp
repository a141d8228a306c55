// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ResultRows.h"

namespace olvasti {

void ResultRows::NoteShown(int tableRow) {
  // One record means this is the run's first point, whose table row becomes FirstRow.
  if (Records().size() == 1) firstRow_ = tableRow;
}

void ResultRows::Reserve(std::size_t points) {
  if (runs_) runs_->Current().Points.reserve(points);
}

const std::vector<ResultRecord>& ResultRows::Records() const {
  // Static, so the empty result returned by reference without a store stays valid.
  static const std::vector<ResultRecord> kNone;
  return runs_ ? runs_->Current().Points : kNone;
}

QString ResultRows::Cell(int col, int row) const {
  return QString::fromStdString(ResultCellText(Records()[static_cast<std::size_t>(row)].Shown(), col));
}

}  // namespace olvasti
