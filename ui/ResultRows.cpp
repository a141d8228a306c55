// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ResultRows.h"

namespace olvasti {

void ResultRows::Append(const ResultRecord& record, int tableRow) {
  if (records_.empty()) firstRow_ = tableRow;
  records_.push_back(record);
}

QString ResultRows::Cell(int col, int row) const {
  return QString::fromStdString(ResultCellText(records_[static_cast<std::size_t>(row)].Shown(), col));
}

}  // namespace olvasti
