// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of the current run as the window reads them: one record a
// point, in the order shown (rising T), read from the run controller's
// store (RunStore::Current), the one store of a run's results. The result
// table draws its rows from it (their texts made as they are drawn or
// copied), the CSV export reads its records, the chart of ionised
// fractions computes its curves from them, and the activation energies are
// fitted to them. A point costs the record's 48 bytes and nothing more,
// however many species the run has.

#include <cstddef>
#include <vector>

#include "core/sweep/Run.h"
#include "core/text/ResultFormat.h"
#include "widgets/TextGrid.h"

namespace olvasti {

class ResultRows : public GridRowSource {
 public:
  // The store whose current run these rows are; null: no rows.
  void ReadFrom(RunStore* runs) { runs_ = runs; }
  // The current run's last point shows in table row `tableRow`; the rows
  // of one run follow each other.
  void NoteShown(int tableRow);
  // Room for `points` records, taken without being written to.
  void Reserve(std::size_t points);
  const std::vector<ResultRecord>& Records() const;

  // GridRowSource: the five cells of the result table, as ResultRowTexts writes them.
  int FirstRow() const override { return firstRow_; }
  int RowCount() const override { return static_cast<int>(Records().size()); }
  int ColumnCount() const override { return kResultColumns; }
  QString Cell(int col, int row) const override;

 private:
  RunStore* runs_ = nullptr;
  int firstRow_ = 1;
};

}  // namespace olvasti
