// Adding and deleting rows of the donor and acceptor lists.
#include "core/text/FixedTexts.h"

#include <algorithm>
#include <string_view>

#include "ui/MainWindow.h"
#include "core/physics/Solver.h"
#include "core/sweep/Sweep.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

using ListTitles = std::array<std::string_view, kImpurityListColumns>;

void WriteTitles(TextGrid* grid, const ListTitles& titles) {
  for (int c = 0; c < kImpurityListColumns; ++c) grid->SetCells(c, 0, Q(titles[c]));
}

// One list with the entry fields that feed it.
struct ListEntry {
  TextGrid* Grid;
  int& Rows;
  const ListTitles& Titles;
  const EditableCombo* Species;
  QLineEdit* Density;
  QLineEdit* Level;
  std::string_view TooMany;
};

// Appends the entry as row Rows + 1; `deleteLast` takes a refused row away.
template <class DeleteLast>
void AddRow(const ListEntry& list, DeleteLast deleteLast) {
  if (list.Rows >= kMaxImpurities) {
    // A run could not take the row: refuse it before anything is written.
    Dialogs().ShowMessage(Q(list.TooMany));
  } else {
    const int r = ++list.Rows;
    if (r >= list.Grid->RowCount()) list.Grid->SetRowCount(r + 1);
    list.Grid->SetCells(0, 0, Q(list.Titles[0]));
    list.Grid->SetCells(0, r, list.Species->Text());
    list.Grid->SetCells(1, 0, Q(list.Titles[1]));
    list.Grid->SetCells(1, r, list.Density->text());
    list.Grid->SetCells(2, 0, Q(list.Titles[2]));
    list.Grid->SetCells(2, r, list.Level->text());
    // Only emptiness is refused; the numbers are checked by their readers.
    if (list.Grid->Cells(2, r).isEmpty() || list.Grid->Cells(1, r).isEmpty()) {
      Dialogs().ShowMessage(Q(kEmptyFieldMessage));
      deleteLast();
    }
  }
  list.Density->clear();
  list.Level->clear();
}

void DeleteRow(TextGrid* grid, int& rows, const ListTitles& titles, int& defaultsPressCount) {
  --rows;
  for (int c = 0; c < kImpurityListColumns; ++c) grid->SetCells(c, rows + 1, QString());
  defaultsPressCount = 0;
  // Empty again: when the count is used up, or when row 1 is blank. A row 1
  // that still holds a density or level is a row of the list even without a
  // species name, so the count stays and the next add cannot overwrite it.
  const bool firstRowBlank =
      grid->Cells(0, 1).isEmpty() && grid->Cells(1, 1).isEmpty() && grid->Cells(2, 1).isEmpty();
  if (rows <= 0 || firstRowBlank) {
    rows = 0;
    WriteTitles(grid, titles);
  }
  // Rows added beyond the starting count go with their entries.
  if (grid->RowCount() > kImpurityListRows)
    grid->SetRowCount(std::max(kImpurityListRows, rows + 1));
}

}  // namespace

void MainWindow::AddDonor() {
  AddRow({StringGrid2, DonorRows, kDonorListTitles, ComboBox2, Edit1, Edit2, kTooManyDonorsMessage},
         [this] { DeleteDonor(); });
}

void MainWindow::AddAcceptor() {
  AddRow({StringGrid3, AcceptorRows, kAcceptorListTitles, ComboBox3, Edit3, Edit4,
          kTooManyAcceptorsMessage},
         [this] { DeleteAcceptor(); });
}

void MainWindow::DeleteDonor() {
  DeleteRow(StringGrid2, DonorRows, kDonorListTitles, DefaultsPressCount);
}

void MainWindow::DeleteAcceptor() {
  DeleteRow(StringGrid3, AcceptorRows, kAcceptorListTitles, DefaultsPressCount);
}

void MainWindow::ClearImpurityList(TextGrid* grid) {
  // Clearing row and column c for every column empties every stored cell of
  // the list's columns, however many rows it grew to.
  const int cols = std::max(grid->ColCount(), kImpurityListColumns);
  for (int c = 0; c < cols; ++c) grid->ClearRowAndColumn(c);
  grid->SetRowCount(kImpurityListRows);
}

}  // namespace olvasti
