// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImpurityLists.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/materials/ImpurityLimits.h"
#include "core/npfile/NpFormat.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"
#include "ui/FieldInput.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

using ListTitles = std::array<std::string_view, kImpurityListColumns>;

constexpr int kNameColumn = 0;
constexpr int kDensityColumn = 1;
constexpr int kLevelColumn = 2;
constexpr int kFirstColumnWidth = 70;
constexpr int kClearedLines = 5;  // the clear command's rows and columns

void WriteTitles(TextGrid* grid, const ListTitles& titles) {
  for (int c = 0; c < kImpurityListColumns; ++c) grid->SetCells(c, 0, Tr(titles[c]));
}

// The refusal of a text in a number cell of a list; nullopt for a text that
// may stand (a number of 0 or more, or no number at all: its reader's matter).
std::optional<Message> NegativeCell(ImpurityKind kind, int col, int row, const QString& text) {
  if (col != kDensityColumn && col != kLevelColumn) return std::nullopt;
  double value = 0;
  if (!TryStrToFloat(text.toStdString(), value)) return std::nullopt;
  const auto quantity = col == kDensityColumn ? ImpurityQuantity::Density : ImpurityQuantity::Level;
  return CheckListValue({kind, row, quantity}, value);
}

void EmptyList(TextGrid* grid) {
  // Clearing row and column c for every column empties every stored cell of
  // the list's columns, however many rows it grew to.
  const int cols = std::max(grid->ColCount(), kImpurityListColumns);
  for (int c = 0; c < cols; ++c) grid->ClearRowAndColumn(c);
  grid->SetRowCount(kImpurityListRows);
}

}  // namespace

// One list with what feeds it.
struct ImpurityLists::List {
  TextGrid* Grid;
  int& Rows;
  const ListTitles& Titles;
  EditableCombo* Species;
  QLineEdit* Density;
  QLineEdit* Level;
  std::string_view TooMany;
};

ImpurityLists::ImpurityLists(const ImpurityListWidgets& widgets, QObject* parent)
    : QObject(parent), w_(widgets) {
  for (ImpurityKind kind : {ImpurityKind::Donor, ImpurityKind::Acceptor}) {
    TextGrid* grid = ListOf(kind).Grid;
    KeptTotal& kept = totals_[static_cast<std::size_t>(kind)];
    connect(grid->Model(), &TextGridModel::TextsChanged, this, [this, &kept] {
      kept.Rows = -1;
      emit CellsChanged();
    });
    grid->SetEditCheck([this, kind](int col, int row, const QString& text) {
      return AcceptTypedCell(kind, col, row, text);
    });
  }
}

void ImpurityLists::WriteValue(ImpurityKind kind, int row, bool density, double value) {
  ListOf(kind).Grid->SetCells(density ? kDensityColumn : kLevelColumn, row, QString::fromStdString(FieldText(value)));
}

ImpurityLists::List ImpurityLists::ListOf(ImpurityKind kind) {
  if (kind == ImpurityKind::Donor)
    return {w_.donorList, donorRows_, kDonorListTitles, w_.donorSpeciesCombo,
            w_.entry.donorDensityEdit, w_.entry.donorLevelEdit, kTooManyDonorsMessage};
  return {w_.acceptorList, acceptorRows_, kAcceptorListTitles, w_.acceptorSpeciesCombo,
          w_.entry.acceptorDensityEdit, w_.entry.acceptorLevelEdit, kTooManyAcceptorsMessage};
}

const TextGrid* ImpurityLists::GridOf(ImpurityKind kind) const {
  return kind == ImpurityKind::Donor ? w_.donorList : w_.acceptorList;
}

void ImpurityLists::SetUpEmptyLists() {
  for (ImpurityKind kind : {ImpurityKind::Donor, ImpurityKind::Acceptor}) {
    const List list = ListOf(kind);
    list.Grid->SetColCount(kImpurityListColumns);
    list.Grid->SetColWidth(0, kFirstColumnWidth);
    WriteTitles(list.Grid, list.Titles);
  }
}

void ImpurityLists::AddDonor() { AddRow(ImpurityKind::Donor); }
void ImpurityLists::AddAcceptor() { AddRow(ImpurityKind::Acceptor); }
void ImpurityLists::DeleteDonor() { DeleteChosenRows(ImpurityKind::Donor); }
void ImpurityLists::DeleteAcceptor() { DeleteChosenRows(ImpurityKind::Acceptor); }

// Appends the entry as row Rows + 1.
void ImpurityLists::AddRow(ImpurityKind kind) {
  const List list = ListOf(kind);
  if (list.Rows >= kMaxImpurities) {
    // A run could not take the row: refuse it before anything is written.
    Dialogs().ShowMessage(Tr(list.TooMany));
  } else {
    const int r = ++list.Rows;
    if (r >= list.Grid->RowCount()) list.Grid->SetRowCount(r + 1);
    WriteTitles(list.Grid, list.Titles);
    list.Grid->SetCells(kNameColumn, r, list.Species->Text());
    list.Grid->SetCells(kDensityColumn, r, list.Density->text());
    list.Grid->SetCells(kLevelColumn, r, list.Level->text());
    // Emptiness and negative numbers are refused; a text that is not a
    // number is left to its readers.
    const QString density = list.Grid->Cells(kDensityColumn, r);
    const QString level = list.Grid->Cells(kLevelColumn, r);
    std::optional<Message> negative = NegativeCell(kind, kDensityColumn, r, density);
    if (!negative) negative = NegativeCell(kind, kLevelColumn, r, level);
    const bool empty = level.isEmpty() || density.isEmpty();
    if (empty || negative) {
      Dialogs().ShowMessage(empty ? Tr(kEmptyFieldMessage) : Tr(*negative));
      DeleteRow(kind, r);
    } else {
      list.Grid->ScrollToRow(r);  // a row beyond the visible ones comes into view
    }
  }
  list.Density->clear();
  list.Level->clear();
}

void ImpurityLists::DeleteChosenRows(ImpurityKind kind) {
  const List list = ListOf(kind);
  std::vector<int> chosen;
  for (int row : list.Grid->SelectedRows())
    if (row >= 1 && row <= list.Rows) chosen.push_back(row);
  // The rows that move up must not take the selection's place.
  list.Grid->clearSelection();
  if (chosen.empty()) chosen.push_back(list.Rows);
  // From the bottom up: the rows still to go keep their numbers.
  for (auto row = chosen.rbegin(); row != chosen.rend(); ++row) DeleteRow(kind, *row);
}

void ImpurityLists::DeleteRow(ImpurityKind kind, int row) {
  const List list = ListOf(kind);
  int& rows = list.Rows;
  TextGrid* grid = list.Grid;
  // The rows after it move up one; the last one is emptied (on an empty
  // list, row 0, whose titles are written again below).
  for (int r = row; r < rows; ++r)
    for (int c = 0; c < kImpurityListColumns; ++c) grid->SetCells(c, r, grid->Cells(c, r + 1));
  --rows;
  for (int c = 0; c < kImpurityListColumns; ++c) grid->SetCells(c, rows + 1, QString());
  emit RowDeleted();
  // Empty again: when the count is used up, or when row 1 is blank. A row 1
  // that still holds a density or level is a row of the list even without a
  // species name, so the count stays and the next add cannot overwrite it.
  const bool firstRowBlank = grid->Cells(kNameColumn, 1).isEmpty() &&
                             grid->Cells(kDensityColumn, 1).isEmpty() &&
                             grid->Cells(kLevelColumn, 1).isEmpty();
  if (rows <= 0 || firstRowBlank) {
    rows = 0;
    WriteTitles(grid, list.Titles);
  }
  // Rows added beyond the starting count go with their entries.
  if (grid->RowCount() > kImpurityListRows) grid->SetRowCount(std::max(kImpurityListRows, rows + 1));
  // The last rows left in view, not the empty ones after them.
  grid->ScrollToRow(rows, true);
}

void ImpurityLists::EmptyBothLists() {
  EmptyList(w_.donorList);
  EmptyList(w_.acceptorList);
}

void ImpurityLists::ClearShownCells() {
  for (int i = 0; i < kClearedLines; ++i) {
    w_.donorList->ClearRowAndColumn(i);
    w_.acceptorList->ClearRowAndColumn(i);
  }
  donorRows_ = 0;
  acceptorRows_ = 0;
  // The title rows stay, as when the window starts.
  WriteTitles(w_.donorList, kDonorListTitles);
  WriteTitles(w_.acceptorList, kAcceptorListTitles);
}

void ImpurityLists::AddRestored(ImpurityKind kind, const ImpurityTexts& row) {
  const List list = ListOf(kind);
  list.Grid->SetCells(kNameColumn, list.Rows + 1, Q(row.Name));
  // The species list shows the name as the list cell holds it.
  list.Species->SetText(list.Grid->Cells(kNameColumn, list.Rows + 1));
  list.Density->setText(Q(row.Density));
  list.Level->setText(Q(row.Level));
  AddRow(kind);
}

void ImpurityLists::WriteSingleRow(ImpurityKind kind, const ImpurityTexts& row) {
  const List list = ListOf(kind);
  const std::string_view cells[] = {row.Name, row.Density, row.Level};
  WriteTitles(list.Grid, list.Titles);
  for (int c = 0; c < kImpurityListColumns; ++c) list.Grid->SetCells(c, 1, Q(cells[c]));
}

std::vector<Impurity> ImpurityLists::ReadForRun(ImpurityKind kind) const {
  TextGrid* grid = kind == ImpurityKind::Donor ? w_.donorList : w_.acceptorList;
  const bool donors = kind == ImpurityKind::Donor;
  const std::string_view tooMany = donors ? kTooManyDonorsMessage : kTooManyAcceptorsMessage;
  // "ドナー 2行目の密度"
  const auto cellName = [donors](int row, int col) {
    const std::string_view list = (donors ? kDonorListTitles : kAcceptorListTitles)[kNameColumn];
    return Tr(Message{kListCellName, {Words(list), Verbatim(std::to_string(row)),
                                      Words(kListCellQuantities[col == kDensityColumn ? 0 : 1])}});
  };
  std::vector<Impurity> list;
  for (int row = 1;; ++row) {
    if (grid->Cells(kDensityColumn, row).isEmpty() && grid->Cells(kLevelColumn, row).isEmpty()) break;
    if (static_cast<int>(list.size()) == kMaxImpurities)
      throw std::runtime_error(Tr(tooMany).toStdString());
    const double density = ReadNumberCell(grid, kDensityColumn, row, cellName(row, kDensityColumn));
    const double level = ReadNumberCell(grid, kLevelColumn, row, cellName(row, kLevelColumn));
    list.push_back({density, level});
  }
  return list;
}

std::vector<QString> ImpurityLists::SpeciesNames(ImpurityKind kind, int rows) const {
  const TextGrid* grid = GridOf(kind);
  std::vector<QString> names;
  names.reserve(static_cast<std::size_t>(std::max(rows, 0)));
  for (int row = 1; row <= rows; ++row) names.push_back(grid->Cells(kNameColumn, row).trimmed());
  return names;
}

double ImpurityLists::DensityTotal(ImpurityKind kind, int rows) const {
  KeptTotal& kept = totals_[static_cast<std::size_t>(kind)];
  if (kept.Rows == rows) return kept.Total;
  const TextGrid* grid = GridOf(kind);
  // Added in list order, as the batch command adds its list (DensityTotal).
  double total = 0;
  for (int row = 1; row <= rows; ++row) {
    double density = 0;
    total = TryStrToFloat(grid->Cells(kDensityColumn, row).toStdString(), density)
                ? total + density
                : std::numeric_limits<double>::quiet_NaN();
  }
  kept = {rows, total};
  return total;
}

bool ImpurityLists::RefuseNegativeValues() {
  for (ImpurityKind kind : {ImpurityKind::Donor, ImpurityKind::Acceptor}) {
    TextGrid* grid = ListOf(kind).Grid;
    // The rows ReadForRun reads: up to the first with both cells empty.
    for (int row = 1;
         !(grid->Cells(kDensityColumn, row).isEmpty() && grid->Cells(kLevelColumn, row).isEmpty());
         ++row) {
      for (int col : {kDensityColumn, kLevelColumn}) {
        if (const std::optional<Message> negative = NegativeCell(kind, col, row, grid->Cells(col, row))) {
          FocusCell(grid, col, row);
          Dialogs().ShowMessage(Tr(*negative));
          return true;
        }
      }
    }
  }
  return false;
}

bool ImpurityLists::AcceptTypedCell(ImpurityKind kind, int col, int row, const QString& text) const {
  if (row < 1) return true;  // the title row
  const std::optional<Message> negative = NegativeCell(kind, col, row, text);
  if (negative) Dialogs().ShowMessage(Tr(*negative));
  return !negative;
}

std::vector<ImpurityTexts> ImpurityLists::RowsForSave(ImpurityKind kind) const {
  const TextGrid* grid = GridOf(kind);
  return CollectListRows(grid->RowCount(), [grid](int col, int row) {
    return grid->Cells(col, row).toStdString();
  });
}

}  // namespace olvasti
