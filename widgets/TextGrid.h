// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of text cells over a Qt item model. Cells(col, row) addresses every
// cell, also outside the current row and column counts: such cells are kept
// and appear when the counts grow. Appending a row is O(1); on a grid that is
// on screen, new rows reach the view at most once per screen frame, so that a
// long run of appends does not lay out and repaint the table for every row.
// Ctrl+C copies the selected cells as tab-separated lines. A block of rows
// may come from a row source instead of stored texts. Row 0 may be frozen:
// it then stays at the top, drawn as a row of cells, while the rows under
// it scroll.

#include <QAbstractTableModel>
#include <QTableView>
#include <QTimer>
#include <QString>

#include <functional>
#include <vector>

namespace olvasti {

// Rows a grid shows from values kept elsewhere: their texts are made only
// when a row is drawn or copied, so a long table keeps no text per cell.
class GridRowSource {
 public:
  virtual ~GridRowSource() = default;
  virtual int FirstRow() const = 0;  // the grid row of the source's row 0
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;  // columns from 0
  virtual QString Cell(int col, int row) const = 0;  // row from the source's row 0
};

class TextGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TextGridModel(QObject* parent = nullptr);
  // Rows the views know of; RowCount() runs ahead of it while an increase
  // waits for the next frame.
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // A cell within the source's rows and columns comes from the source;
  // texts stored there stay hidden while it covers them.
  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  // Not owned; null for none. Its owner announces new rows by SetRowCount
  // and empties it when it clears the rows.
  void SetRowSource(const GridRowSource* source) { source_ = source; }
  // With deferGrowth, added rows are announced to the views by a timer
  // (removals always at once).
  void SetRowCount(int rows, bool deferGrowth = false);
  void FlushRows();  // announces added rows now
  void SetColCount(int cols);
  int RowCount() const { return rows_; }
  int ColCount() const { return cols_; }
  void SetEditable(bool editable) { editable_ = editable; }
  bool Editable() const { return editable_; }
  void ClearRowAndColumn(int i);
  // A check of a text typed into a cell in place; false keeps the cell as
  // it was. Null for none.
  using EditCheck = std::function<bool(int col, int row, const QString& text)>;
  void SetEditCheck(EditCheck check) { editCheck_ = std::move(check); }

 signals:
  // A stored text changed (any cell, shown or not, typed or written).
  void TextsChanged();

 private:
  std::vector<std::vector<QString>> cells_;  // [row][col], grown on write
  EditCheck editCheck_;
  const GridRowSource* source_ = nullptr;
  int rows_ = 0;
  int shownRows_ = 0;
  int cols_ = 0;
  bool editable_ = false;
  QTimer rowSync_;
};

class TextGrid : public QTableView {
  Q_OBJECT
 public:
  explicit TextGrid(QWidget* parent = nullptr);

  QString Cells(int col, int row) const { return model_->Cell(col, row); }
  void SetCells(int col, int row, const QString& text) { model_->SetCell(col, row, text); }
  void SetRowSource(const GridRowSource* source) { model_->SetRowSource(source); }
  int RowCount() const { return model_->RowCount(); }
  void SetRowCount(int rows) { model_->SetRowCount(rows, isVisible()); }
  int ColCount() const { return model_->ColCount(); }
  void SetColCount(int cols);
  void SetDefaultColWidth(int width);
  void SetColWidth(int col, int width);
  int ColWidth(int col) const { return columnWidth(col); }
  void SetEditable(bool editable);  // in-place editing of cells
  bool Editable() const { return model_->Editable(); }
  void ClearRowAndColumn(int i);    // every cell of row i and of column i becomes empty
  void SetEditCheck(TextGridModel::EditCheck check) { model_->SetEditCheck(std::move(check)); }
  // Row 0 kept in view above the scrolling rows, looking as it does
  // unfrozen at the top; it can no longer be clicked, selected or edited in
  // place, but is addressed, written and copied (Ctrl+A) as before.
  void SetFrozenFirstRow(bool frozen);
  bool FrozenFirstRow() const { return frozenFirstRow_; }
  // The rows with a selected cell, ascending.
  std::vector<int> SelectedRows() const;

  TextGridModel* Model() const { return model_; }

  // Scrolls the row into view, at once also for rows added in this frame;
  // `atBottom` puts it at the bottom edge, so that the rows above it show.
  void ScrollToRow(int row, bool atBottom = false);
  // The cell becomes the current and only selected cell, scrolled into view.
  void SelectCell(int col, int row);

  // The rectangle spanning the selection (the current cell when nothing is
  // selected), cells as shown, tab-separated, each row ended by a line feed:
  // the form spreadsheets paste. Empty when there is no cell.
  QString SelectionText() const;
  void CopySelection();  // to the clipboard

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class FrozenRowHeader;
  // Row 0 as the view draws a row of cells, into `area` (the header's).
  void PaintFrozenRow(QPainter& painter, const QRect& area) const;

  TextGridModel* model_;
  bool frozenFirstRow_ = false;
};

}  // namespace olvasti
