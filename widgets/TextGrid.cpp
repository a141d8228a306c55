// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace olvasti {

namespace {
constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;
// 16 ms is about one frame at 60 Hz, so rows that are appended in bursts are shown to the view at
// most once per frame.
constexpr int kRowSyncIntervalMs = 16;  // one frame
}  // namespace

// ---- TextGridModel

TextGridModel::TextGridModel(QObject* parent) : QAbstractTableModel(parent) {
  // The timer is single-shot: after a flush it runs again only when more growth is deferred.
  rowSync_.setSingleShot(true);
  rowSync_.setInterval(kRowSyncIntervalMs);
  connect(&rowSync_, &QTimer::timeout, this, &TextGridModel::FlushRows);
}

int TextGridModel::rowCount(const QModelIndex& parent) const {
  // Views see shownRows_, not rows_, so rows that are deferred do not exist for them until
  // FlushRows announces them.
  return parent.isValid() ? 0 : shownRows_;
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
  // EditRole is answered as well, so an editor opened in place starts with the cell's current
  // text.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Cell(index.column(), index.row());
}

bool TextGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !editable_) return false;
  // A rejected text leaves the cell unchanged, and setData returns false so the view keeps its old
  // display.
  if (editCheck_ && !editCheck_(index.column(), index.row(), value.toString())) return false;
  SetCell(index.column(), index.row(), value.toString());
  return true;
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable_) f |= Qt::ItemIsEditable;
  return f;
}

QString TextGridModel::Cell(int col, int row) const {
  if (source_ && col >= 0 && col < source_->ColumnCount()) {
    // E.g. with FirstRow 10 and RowCount 5, grid rows 10 to 14 map to source rows 0 to 4; columns
    // past the source's count fall through to the stored texts.
    const int sourceRow = row - source_->FirstRow();
    if (sourceRow >= 0 && sourceRow < source_->RowCount()) return source_->Cell(col, sourceRow);
  }
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= cells_.size()) return {};
  const std::vector<QString>& r = cells_[row];
  if (static_cast<size_t>(col) >= r.size()) return {};
  return r[col];
}

void TextGridModel::SetCell(int col, int row, const QString& text) {
  if (row < 0 || col < 0) return;
  if (static_cast<size_t>(row) >= cells_.size()) {
    // Writing empty text outside the stored rows or columns does not grow the storage, so clearing
    // far-off cells costs nothing.
    if (text.isEmpty()) return;  // an absent cell is already empty
    cells_.resize(row + 1);
  }
  std::vector<QString>& r = cells_[row];
  if (static_cast<size_t>(col) >= r.size()) {
    if (text.isEmpty()) return;
    r.resize(col + 1);
  }
  // Writing the same text again emits no signal, so repeated writes trigger no repaints or
  // TextsChanged handlers.
  if (r[col] == text) return;
  r[col] = text;
  emit TextsChanged();
  // Views are told only about cells they can see; stored cells outside the counts change silently
  // until the counts grow.
  if (row < shownRows_ && col < cols_) {
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
  }
}

void TextGridModel::SetRowCount(int rows, bool deferGrowth) {
  rows_ = std::max(rows, 0);
  // Shrinking is announced at once, so views never hold indexes past the new count.
  if (rows_ < shownRows_) {
    // The stored cells stay; they show again when the count grows.
    beginRemoveRows({}, rows_, shownRows_ - 1);
    shownRows_ = rows_;
    endRemoveRows();
  }
  if (rows_ == shownRows_) {
    // The count is back to what the views know, so any pending flush would have nothing to do.
    rowSync_.stop();
  } else if (!deferGrowth) {
    FlushRows();
  } else if (!rowSync_.isActive()) {
    // E.g. with 100 rows shown, SetRowCount(101, true) starts the timer; SetRowCount(102, true) 5
    // ms later leaves it running, and at timeout rows 100 to 101 are inserted in one call.
    rowSync_.start();  // not restarted: steady appends still show every frame
  }
}

void TextGridModel::FlushRows() {
  // Stopped first so that an explicit flush is not followed by a redundant timeout.
  rowSync_.stop();
  // Nothing to do when a later shrink has already caught up with the announced count.
  if (rows_ <= shownRows_) return;
  beginInsertRows({}, shownRows_, rows_ - 1);
  shownRows_ = rows_;
  endInsertRows();
}

void TextGridModel::SetColCount(int cols) {
  cols = std::max(cols, 0);
  if (cols > cols_) {
    beginInsertColumns({}, cols_, cols - 1);
    cols_ = cols;
    endInsertColumns();
  } else if (cols < cols_) {
    beginRemoveColumns({}, cols, cols_ - 1);
    cols_ = cols;
    endRemoveColumns();
  }
}

void TextGridModel::ClearRowAndColumn(int i) {
  if (i < 0) return;
  bool cleared = false;
  const auto clear = [&cleared](QString& cell) {
    // TextsChanged is emitted only when some stored text really was non-empty; cells from a row
    // source are not touched.
    cleared = cleared || !cell.isEmpty();
    cell.clear();
  };
  if (static_cast<size_t>(i) < cells_.size()) {
    for (QString& cell : cells_[i]) clear(cell);
  }
  for (std::vector<QString>& r : cells_) {
    if (static_cast<size_t>(i) < r.size()) clear(r[i]);
  }
  if (cleared) emit TextsChanged();
  const QList<int> roles{Qt::DisplayRole, Qt::EditRole};
  // The row and the column are repainted whenever they are shown, covering every column of row i
  // and every shown row of column i.
  if (i < shownRows_ && cols_ > 0) emit dataChanged(index(i, 0), index(i, cols_ - 1), roles);
  if (i < cols_ && shownRows_ > 0) emit dataChanged(index(0, i), index(shownRows_ - 1, i), roles);
}

// ---- FrozenRowHeader

// The horizontal header of a grid: hidden, it only keeps the column widths;
// shown, it is the frozen row 0, which the grid paints as its cells.
class FrozenRowHeader : public QHeaderView {
 public:
  explicit FrozenRowHeader(TextGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    // The header's own section painting is replaced entirely, so when shown it looks like row 0 of
    // the table rather than a header.
    grid_->PaintFrozenRow(painter, viewport()->rect());
  }

 private:
  TextGrid* grid_;
};

// ---- TextGrid

TextGrid::TextGrid(QWidget* parent)
    : QTableView(parent), model_(new TextGridModel(this)) {
  // The custom header has to be set before the model, so that it receives the model's columns when
  // setModel runs.
  setHorizontalHeader(new FrozenRowHeader(this));
  setModel(model_);
  // No fixed rows or columns: row 0 and column 0 are ordinary cells.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A minimum section size of 1 lets SetColWidth set very narrow columns.
  horizontalHeader()->setMinimumSectionSize(1);
  // Fixed sizes mean the view never measures cell contents to size a column or a row.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
  // Equal fixed row heights keep appending a row cheap.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
  setShowGrid(true);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A frozen row 0 stays out of the scrolling rows, also when it comes back,
  // and the header shows its texts as they change.
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first) {
    // FlushRows inserts from the old shown count, so an insert starting at row 0 happens only when
    // the grid grows from no rows; row 0 must then be hidden again.
    if (frozenFirstRow_ && first == 0) setRowHidden(0, true);
  });
  connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft) {
    // Row 0 is hidden in the table, so only the header repaints its changed text.
    if (frozenFirstRow_ && topLeft.row() == 0) horizontalHeader()->viewport()->update();
  });
}

void TextGrid::SetColCount(int cols) {
  // Columns added take the default width (Qt gives new sections the default size).
  model_->SetColCount(cols);
}

void TextGrid::SetDefaultColWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width);
  // Every existing column is reset, including widths set one by one with SetColWidth.
  for (int c = 0; c < model_->ColCount(); ++c) setColumnWidth(c, width);
}

void TextGrid::SetColWidth(int col, int width) { setColumnWidth(col, width); }

void TextGrid::SetEditable(bool editable) {
  model_->SetEditable(editable);
  // Editing starts by double-click, F2, typing, or a click on a cell that is already selected, and
  // only while editable.
  setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed |
                                 QAbstractItemView::SelectedClicked
                           : QAbstractItemView::NoEditTriggers);
}

void TextGrid::ClearRowAndColumn(int i) { model_->ClearRowAndColumn(i); }

void TextGrid::SetFrozenFirstRow(bool frozen) {
  if (frozen == frozenFirstRow_) return;
  frozenFirstRow_ = frozen;
  QHeaderView* header = horizontalHeader();
  // The header is only a painted row, so clicks on it must not select columns or highlight
  // sections.
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  // The height of a row, so that the rows under it stand where they did.
  header->setFixedHeight(verticalHeader()->defaultSectionSize());
  header->setVisible(frozen);
  // The real row 0 is hidden from the scrolling rows while the header draws it, so the row is not
  // shown twice.
  setRowHidden(0, frozen);
}

// As QTableView paints a row: the viewport's background, each cell by the
// item delegate in its rectangle less the grid line, then the grid lines at
// the right and bottom of the cells.
void TextGrid::PaintFrozenRow(QPainter& painter, const QRect& area) const {
  painter.fillRect(area, viewport()->palette().brush(viewport()->backgroundRole()));
  const QHeaderView* header = horizontalHeader();
  const int gridSize = showGrid() ? 1 : 0;
  // One pixel is held back for the grid line at the bottom, as QTableView does for its cells.
  const int rowh = area.height() - gridSize;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  int right = -1;
  for (int col = 0; col < model_->ColCount(); ++col) {
    if (header->isSectionHidden(col)) continue;
    // Viewport positions follow the horizontal scroll, so the frozen row scrolls sideways together
    // with its columns.
    const int x = header->sectionViewportPosition(col);
    const int colw = header->sectionSize(col) - gridSize;
    // right records where the furthest cell ends, so the bottom grid line stops at the last column
    // instead of spanning the viewport.
    right = std::max(right, x + colw);
    const QModelIndex cell = model_->index(0, col);
    // No valid index exists while row 0 is not shown yet (no rows announced), so the column keeps
    // only its grid line.
    if (!cell.isValid()) continue;
    QStyleOptionViewItem cellOption = option;
    cellOption.rect = QRect(x, 0, colw, rowh);
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cellOption, &painter, this);
    itemDelegateForIndex(cell)->paint(&painter, cellOption, cell);
  }
  if (!showGrid() || right < 0) return;
  const QColor color =
      QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  painter.setPen(QPen(color, 1, gridStyle()));
  painter.drawLine(0, rowh, right, rowh);
  for (int col = 0; col < model_->ColCount(); ++col) {
    if (header->isSectionHidden(col)) continue;
    const int x = header->sectionViewportPosition(col) + header->sectionSize(col) - gridSize;
    painter.drawLine(x, 0, x, rowh);
  }
}

std::vector<int> TextGrid::SelectedRows() const {
  std::vector<int> rows;
  for (const QItemSelectionRange& range : selectionModel()->selection())
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void TextGrid::ScrollToRow(int row, bool atBottom) {
  // Pending rows are announced first, so the index of a row that was just appended is valid.
  model_->FlushRows();
  // The scroll range follows new rows only at the next layout: lay out now.
  executeDelayedItemsLayout();
  updateGeometries();
  const QModelIndex cell = model_->index(row, 0);
  if (cell.isValid()) scrollTo(cell, atBottom ? PositionAtBottom : EnsureVisible);
}

void TextGrid::SelectCell(int col, int row) {
  // Scrolling first also flushes pending rows, so a freshly appended row can be selected.
  ScrollToRow(row);
  const QModelIndex cell = model_->index(row, col);
  if (!cell.isValid()) return;
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
  scrollTo(cell);
}

QString TextGrid::SelectionText() const {
  // The ranges, not the selected indexes: a whole long table stays cheap.
  int top = -1, bottom = -1, left = -1, right = -1;
  const QItemSelection selection = selectionModel()->selection();
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid()) continue;
    // E.g. ranges rows 2 to 3 in column 1 and row 5 in column 2 give rows 2 to 5 by columns 1 to
    // 2, unselected cells in between included.
    if (top < 0) {
      top = range.top(), bottom = range.bottom(), left = range.left(), right = range.right();
    } else {
      top = std::min(top, range.top());
      bottom = std::max(bottom, range.bottom());
      left = std::min(left, range.left());
      right = std::max(right, range.right());
    }
  }
  if (top < 0) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return {};
    top = bottom = current.row();
    left = right = current.column();
  }
  QString text;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      if (col > left) text += u'\t';
      // Texts come from Cell, so rows taken from a row source are copied as they are shown.
      text += model_->Cell(col, row);
    }
    text += u'\n';
  }
  return text;
}

void TextGrid::CopySelection() {
  const QString text = SelectionText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void TextGrid::keyPressEvent(QKeyEvent* event) {
  // Matches the platform's copy shortcut and handles it before QTableView gets the key.
  if (event == QKeySequence::Copy) {
    CopySelection();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace olvasti
