// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points shown since the results were last emptied, as numbers: one
// record a point, in the order shown (rising T). The one store of a run's
// results: the result table draws its rows from it (their texts made as
// they are drawn or copied), the CSV export reads its records, the chart of
// ionised fractions computes its curves from them, and the activation
// energies are fitted to them. A point costs the record's 48 bytes and
// nothing more, however many species the run has.

#include <cstddef>
#include <vector>

#include "core/text/ResultFormat.h"
#include "widgets/TextGrid.h"

namespace olvasti {

class ResultRows : public GridRowSource {
 public:
  // The record of the point shown in table row `tableRow`; the rows of one
  // store follow each other.
  void Append(const ResultRecord& record, int tableRow);
  void Clear() { records_.clear(); }
  // Room for `points` records, taken without being written to.
  void Reserve(std::size_t points) { records_.reserve(points); }
  const std::vector<ResultRecord>& Records() const { return records_; }

  // GridRowSource: the five cells of the result table, as ResultRowTexts writes them.
  int FirstRow() const override { return firstRow_; }
  int RowCount() const override { return static_cast<int>(records_.size()); }
  int ColumnCount() const override { return kResultColumns; }
  QString Cell(int col, int row) const override;

 private:
  std::vector<ResultRecord> records_;
  int firstRow_ = 1;
};

}  // namespace olvasti
