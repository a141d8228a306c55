// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The donor and acceptor lists: adding the entry fields as a row, deleting
// the selected or the last row, emptying them, and reading them for a run, for the judgement
// and for Save. Each list counts its rows; row 0 holds the titles.

#include <QObject>
#include <QString>

#include <array>
#include <vector>

#include "core/npfile/CalculationInputs.h"
#include "core/physics/Model.h"
#include "core/sweep/ImpurityCheck.h"
#include "ui/ImpurityEntryFields.h"
#include "widgets/Controls.h"
#include "widgets/TextGrid.h"

namespace olvasti {

struct ImpurityListWidgets {
  TextGrid* donorList = nullptr;
  TextGrid* acceptorList = nullptr;
  EditableCombo* donorSpeciesCombo = nullptr;
  EditableCombo* acceptorSpeciesCombo = nullptr;
  ImpurityEntryFields entry;
};

class ImpurityLists : public QObject {
  Q_OBJECT
 public:
  explicit ImpurityLists(const ImpurityListWidgets& widgets, QObject* parent = nullptr);

  // Titles and column widths of two empty lists.
  void SetUpEmptyLists();

  // The species and the entry fields as a new last row, scrolled into view;
  // the fields are emptied. An empty density or level field is refused with
  // a message, and so is a negative one.
  void AddDonor();
  void AddAcceptor();
  // Takes the selected rows away, or the last row when none of the list's
  // rows is selected; the rows after them move up, and the list shows its
  // last rows.
  void DeleteDonor();
  void DeleteAcceptor();

  // Empties every cell of both lists, title rows and rows beyond the shown
  // ones included, and gives them their starting row count; the row counts
  // are the caller's to reset.
  void EmptyBothLists();
  // Empties row and column 0 to 4 of both lists, writes their title rows
  // again and resets the counts (the clear command).
  void ClearShownCells();

  int DonorRows() const { return donorRows_; }
  int AcceptorRows() const { return acceptorRows_; }
  void SetRowCounts(int donors, int acceptors) {
    donorRows_ = donors;
    acceptorRows_ = acceptors;
  }
  void ResetRowCount(ImpurityKind kind) {
    (kind == ImpurityKind::Donor ? donorRows_ : acceptorRows_) = 0;
  }

  // For Open: a row restored from a file goes in as the user would add it,
  // its name shown in the species list.
  void AddRestored(ImpurityKind kind, const ImpurityTexts& row);
  // For a later "デフォルト": the title row and row 1 written directly.
  void WriteSingleRow(ImpurityKind kind, const ImpurityTexts& row);

  // The rows as numbers, from row 1 until the first row with both cells
  // empty; a cell that is not a number is selected on its shown tab and
  // throws FieldInputError naming it ("ドナー 2行目の密度"), more rows than
  // a run takes the limit message.
  std::vector<Impurity> ReadForRun(ImpurityKind kind) const;
  // The species names of rows 1 to `rows` as they stand, blanks around
  // them dropped, for the chart of ionised fractions.
  std::vector<QString> SpeciesNames(ImpurityKind kind, int rows) const;
  // The sum of the densities of rows 1 to `rows` as the cells stand, for
  // the judgement; not a number when a cell is not one (an empty one too).
  // Kept from one call to the next until a cell of the list changes, so a
  // run judging every point reads the cells only after an edit.
  double DensityTotal(ImpurityKind kind, int rows) const;
  // A start request's check: the first negative density or level of the
  // lists (cells that are not numbers are left to ReadForRun) is refused
  // with a message naming it, its cell selected on its shown tab. True when
  // refused.
  bool RefuseNegativeValues();
  // Writes a number into list row `row` (1 is the first under the titles):
  // its density (cm^-3) or its level (meV), as a text reading back to it.
  void WriteValue(ImpurityKind kind, int row, bool density, double value);
  // The rows as Save writes them.
  std::vector<ImpurityTexts> RowsForSave(ImpurityKind kind) const;

 signals:
  // A row was taken away (also when an add was refused).
  void RowDeleted();
  // A cell of either list changed (a density total may have).
  void CellsChanged();

 private:
  struct List;
  List ListOf(ImpurityKind kind);
  const TextGrid* GridOf(ImpurityKind kind) const;
  void AddRow(ImpurityKind kind);
  void DeleteChosenRows(ImpurityKind kind);
  // Row `row` of 1 to the count (the count itself on an empty list).
  void DeleteRow(ImpurityKind kind, int row);
  // A text typed into a cell in place: a negative density or level is
  // refused with a message, and the cell keeps its text.
  bool AcceptTypedCell(ImpurityKind kind, int col, int row, const QString& text) const;

  ImpurityListWidgets w_;
  int donorRows_ = 0;
  int acceptorRows_ = 0;
  // DensityTotal's last answer per list (donors, acceptors); Rows -1 when a
  // cell changed since.
  struct KeptTotal {
    int Rows = -1;
    double Total = 0;
  };
  mutable std::array<KeptTotal, 2> totals_;
};

}  // namespace olvasti
