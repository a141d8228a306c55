// SPDX-License-Identifier: GPL-3.0-or-later
// The text grid: cells kept outside the counts, column widths, emptying a row
// and a column, editing in place and its check, the changes it tells, and
// long runs of appended rows, a frozen first row and the selected rows.

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/TextGrid.h"

using namespace olvasti;

namespace {

// A cell as the views see it (within the counts the model announced).
QString GridText(const TextGrid& grid, int col, int row) {
  return grid.Model()->data(grid.Model()->index(row, col), Qt::DisplayRole).toString();
}

// Rows "r<row>c<col>" from grid row 3 on, two columns wide.
class CountingRows : public GridRowSource {
 public:
  int Rows = 3;
  int FirstRow() const override { return 3; }
  int RowCount() const override { return Rows; }
  int ColumnCount() const override { return 2; }
  QString Cell(int col, int row) const override { return QStringLiteral("r%1c%2").arg(row).arg(col); }
};

}  // namespace

class TextGridTest : public QObject {
  Q_OBJECT

 private slots:
  void gridKeepsCellsOutsideTheCounts() {
    TextGrid grid;
    QAbstractItemModelTester tester(grid.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.SetColCount(4);
    grid.SetRowCount(5);
    // The first point of a run writes column 4 and row 1 before the counts grow.
    grid.SetCells(4, 0, QStringLiteral("禁制帯幅Eg[eV]"));
    grid.SetCells(2, 7, QStringLiteral("y"));
    QCOMPARE(grid.Cells(4, 0), QStringLiteral("禁制帯幅Eg[eV]"));
    QCOMPARE(grid.Model()->columnCount(), 4);
    QCOMPARE(grid.Model()->rowCount(), 5);

    grid.SetColCount(5);
    QCOMPARE(GridText(grid, 4, 0), QStringLiteral("禁制帯幅Eg[eV]"));
    grid.SetRowCount(8);
    QCOMPARE(GridText(grid, 2, 7), QStringLiteral("y"));

    // Lowering the counts hides cells without losing them.
    grid.SetRowCount(2);
    grid.SetColCount(1);
    QCOMPARE(grid.Model()->rowCount(), 2);
    QCOMPARE(grid.Cells(2, 7), QStringLiteral("y"));
    grid.SetColCount(5);
    grid.SetRowCount(8);
    QCOMPARE(GridText(grid, 2, 7), QStringLiteral("y"));
    QCOMPARE(GridText(grid, 4, 0), QStringLiteral("禁制帯幅Eg[eV]"));
    QCOMPARE(grid.Cells(3, 100), QString());
    QCOMPARE(grid.Cells(-1, 0), QString());
  }

  void gridNewColumnsTakeTheDefaultWidth() {
    TextGrid grid;
    grid.SetDefaultColWidth(100);
    grid.SetColCount(4);
    grid.SetColCount(5);
    grid.SetColWidth(0, 50);
    QCOMPARE(grid.ColWidth(0), 50);
    QCOMPARE(grid.ColWidth(4), 100);
    grid.SetDefaultColWidth(105);
    QCOMPARE(grid.ColWidth(0), 105);
  }

  void gridClearRowAndColumn_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0;
    QTest::newRow("inner") << 2;
    QTest::newRow("last shown") << 5;
    QTest::newRow("beyond the counts") << 8;
  }
  void gridClearRowAndColumn() {
    QFETCH(int, index);
    TextGrid grid;
    grid.SetColCount(6);
    grid.SetRowCount(7);
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) grid.SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    QSignalSpy changed(grid.Model(), &QAbstractItemModel::dataChanged);
    grid.ClearRowAndColumn(index);
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        const QString expected =
            c == index || r == index ? QString() : QStringLiteral("%1,%2").arg(c).arg(r);
        QCOMPARE(grid.Cells(c, r), expected);
      }
    QCOMPARE(grid.ColCount(), 6);
    QCOMPARE(grid.RowCount(), 7);
    // Shown cells that changed are announced, each line in one signal.
    QCOMPARE(changed.count(), index < 6 ? 2 : 0);
  }

  void gridStartRequestEmptiesColumnsZeroToFour() {
    TextGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(101);
    for (int r = 0; r < 101; ++r)
      for (int c = 0; c < 5; ++c) grid.SetCells(c, r, QStringLiteral("v"));
    for (int i = 0; i <= 4; ++i) grid.ClearRowAndColumn(i);
    for (int r = 0; r < 101; ++r)
      for (int c = 0; c < 5; ++c) QVERIFY(grid.Cells(c, r).isEmpty());
    QCOMPARE(grid.RowCount(), 101);
  }

  // A block of rows from a source: its cells within the block, the stored
  // ones around it and beside it; copied as shown.
  void gridShowsTheRowsOfASource() {
    TextGrid grid;
    QAbstractItemModelTester tester(grid.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    CountingRows rows;
    grid.SetRowSource(&rows);
    grid.SetColCount(3);
    grid.SetRowCount(7);
    grid.SetCells(0, 0, QStringLiteral("title"));
    grid.SetCells(0, 4, QStringLiteral("hidden"));  // under the block
    grid.SetCells(2, 4, QStringLiteral("beside"));
    grid.SetCells(0, 6, QStringLiteral("below"));
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("title"));
    QCOMPARE(grid.Cells(0, 2), QString());
    QCOMPARE(GridText(grid, 0, 3), QStringLiteral("r0c0"));
    QCOMPARE(GridText(grid, 1, 5), QStringLiteral("r2c1"));
    QCOMPARE(GridText(grid, 0, 4), QStringLiteral("r1c0"));
    QCOMPARE(GridText(grid, 2, 4), QStringLiteral("beside"));
    QCOMPARE(GridText(grid, 0, 6), QStringLiteral("below"));
    grid.selectionModel()->select(QItemSelection(grid.Model()->index(2, 0), grid.Model()->index(6, 2)),
                                  QItemSelectionModel::Select);
    QCOMPARE(grid.SelectionText(), QStringLiteral("\t\t\nr0c0\tr0c1\t\nr1c0\tr1c1\tbeside\n"
                                                  "r2c0\tr2c1\t\nbelow\t\t\n"));
    // The source emptied: the stored cells show again.
    rows.Rows = 0;
    QCOMPARE(grid.Cells(0, 4), QStringLiteral("hidden"));
    grid.SetRowSource(nullptr);
    rows.Rows = 3;
    QCOMPARE(grid.Cells(0, 3), QString());
  }

  // A frozen row 0 looks as it does unfrozen at the top (every pixel but
  // the scroll bar's), also after it changed; it stays there while the rows
  // under it scroll; selecting and copying take it as before.
  void gridFrozenFirstRow() {
    QWidget window;
    TextGrid plain(&window), frozen(&window);
    for (TextGrid* grid : {&plain, &frozen}) {
      grid->setGeometry(0, grid == &plain ? 0 : 130, 320, 120);
      grid->SetColCount(3);
      grid->SetRowCount(10);
      grid->SetDefaultColWidth(105);
      grid->SetColWidth(0, 70);
      grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      grid->setFocusPolicy(Qt::NoFocus);  // no current cell drawn in either
      grid->SetCells(0, 0, QStringLiteral("ドナー"));
      grid->SetCells(1, 0, QStringLiteral("ドナー密度ND"));
      grid->SetCells(2, 0, QStringLiteral("ドナー準位ΔED"));
      for (int row = 1; row < 10; ++row) grid->SetCells(1, row, QStringLiteral("%1e15").arg(row));
    }
    frozen.SetFrozenFirstRow(true);
    window.resize(330, 260);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The cells, left of the scroll bar.
    const auto cells = [](TextGrid& grid) {
      return grid.grab(QRect(0, 0, grid.viewport()->width() + grid.frameWidth(), grid.height())).toImage();
    };
    QCOMPARE(cells(frozen), cells(plain));
    for (TextGrid* grid : {&plain, &frozen}) grid->SetCells(1, 0, QStringLiteral("密度"));
    QCOMPARE(cells(frozen), cells(plain));

    frozen.scrollToBottom();
    QVERIFY(!frozen.viewport()->rect().contains(frozen.visualRect(frozen.Model()->index(1, 0))));
    QCOMPARE(frozen.rowAt(0), 6);
    const QRect titles(frozen.frameWidth(), frozen.frameWidth(), frozen.viewport()->width(), frozen.rowHeight(1));
    QCOMPARE(frozen.grab(titles).toImage(), plain.grab(titles).toImage());

    frozen.selectAll();
    plain.selectAll();
    QCOMPARE(frozen.SelectionText(), plain.SelectionText());
    QVERIFY(frozen.SelectionText().startsWith(QStringLiteral("ドナー\t密度\tドナー準位ΔED\n\t1e15\t\n")));
    // Row 0 taken away and brought back stays out of the scrolling rows.
    frozen.SetRowCount(0);
    frozen.SetRowCount(10);
    frozen.Model()->FlushRows();
    QVERIFY(frozen.isRowHidden(0));
    frozen.SetFrozenFirstRow(false);
    QVERIFY(!frozen.isRowHidden(0));
    QVERIFY(frozen.horizontalHeader()->isHidden());
  }

  void gridSelectedRows() {
    TextGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(8);
    QVERIFY(grid.SelectedRows().empty());
    QItemSelectionModel* selection = grid.selectionModel();
    selection->select(QItemSelection(grid.Model()->index(5, 0), grid.Model()->index(6, 2)), QItemSelectionModel::Select);
    selection->select(grid.Model()->index(2, 1), QItemSelectionModel::Select);
    selection->select(grid.Model()->index(5, 1), QItemSelectionModel::Select);
    QCOMPARE(grid.SelectedRows(), (std::vector<int>{2, 5, 6}));
  }

  void gridEditsOnlyWhenEditable() {
    TextGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCells(1, 1, QStringLiteral("1e16"));
    const QModelIndex cell = grid.Model()->index(1, 1);
    QVERIFY(!(grid.Model()->flags(cell) & Qt::ItemIsEditable));
    QVERIFY(!grid.Model()->setData(cell, QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("1e16"));
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);

    grid.SetEditable(true);
    QVERIFY(grid.Model()->flags(cell) & Qt::ItemIsEditable);
    QVERIFY(grid.editTriggers() != QAbstractItemView::NoEditTriggers);
    // In place: the view opens an editor on the cell and writes it back.
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2e15"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid.Cells(1, 1), QStringLiteral("2e15"));

    grid.SetEditable(false);
    QVERIFY(!grid.Model()->setData(cell, QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("2e15"));
  }

  // An edit check refuses a typed text; the cell keeps its own.
  void gridEditCheckRefusesATypedText() {
    TextGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetEditable(true);
    grid.SetCells(1, 1, QStringLiteral("1e16"));
    QStringList asked;
    grid.SetEditCheck([&asked](int col, int row, const QString& text) {
      asked << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(text);
      return !text.startsWith(u'-');
    });
    const QModelIndex cell = grid.Model()->index(1, 1);
    QVERIFY(!grid.Model()->setData(cell, QStringLiteral("-1e16"), Qt::EditRole));
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("1e16"));
    QVERIFY(grid.Model()->setData(cell, QStringLiteral("2e16"), Qt::EditRole));
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("2e16"));
    QCOMPARE(asked, (QStringList{"1,1:-1e16", "1,1:2e16"}));
    // Written texts are the writer's matter.
    grid.SetCells(1, 1, QStringLiteral("-3"));
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("-3"));
  }

  // Every change of a stored text is told, shown or not; nothing else is.
  void gridTellsChangedTexts() {
    TextGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    QSignalSpy changed(grid.Model(), &TextGridModel::TextsChanged);
    grid.SetCells(1, 1, QStringLiteral("1e16"));
    grid.SetCells(1, 40, QStringLiteral("1e15"));  // beyond the counts
    QCOMPARE(changed.count(), 2);
    grid.SetCells(1, 1, QStringLiteral("1e16"));  // the same text
    grid.SetCells(2, 50, QString());              // an absent cell left empty
    grid.SetRowCount(60);
    grid.ClearRowAndColumn(2);  // nothing in it
    QCOMPARE(changed.count(), 2);
    grid.ClearRowAndColumn(1);
    QCOMPARE(changed.count(), 3);
    QVERIFY(grid.Cells(1, 40).isEmpty());
  }

  void gridAppendsManyRows() {
    // The result table of a long sweep: one row per point, row 0 rewritten
    // every time, the row count raised by one.
    TextGrid grid;
    grid.resize(385, 313);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.SetColCount(4);
    grid.SetRowCount(5);
    constexpr int kRows = 100000;
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 0; c < 5; ++c) grid.SetCells(c, 0, QStringLiteral("title"));
      for (int c = 0; c < 5; ++c) grid.SetCells(c, r, QString::number(r * 10 + c));
      grid.SetRowCount(r + 1);
      grid.SetColCount(5);
      grid.SetColWidth(0, 50);
      if (r % 1000 == 0) QCoreApplication::processEvents();
    }
    QCOMPARE(grid.RowCount(), kRows + 1);
    QTRY_COMPARE(grid.Model()->rowCount(), kRows + 1);
    QCOMPARE(GridText(grid, 4, kRows), QString::number(kRows * 10 + 4));
    grid.scrollToBottom();
    QCoreApplication::processEvents();
  }

  void gridOnScreenShowsNewRowsOncePerFrame() {
    // Each new row would otherwise lay out and repaint the whole table.
    TextGrid grid;
    QAbstractItemModelTester tester(grid.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.SetColCount(5);
    grid.SetRowCount(5);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy inserted(grid.Model(), &QAbstractItemModel::rowsInserted);
    for (int r = 1; r <= 1000; ++r) {
      grid.SetCells(0, r, QString::number(r));
      grid.SetRowCount(r + 1);
    }
    QCOMPARE(grid.RowCount(), 1001);
    QCOMPARE(grid.Cells(0, 1000), QStringLiteral("1000"));
    QTRY_COMPARE(grid.Model()->rowCount(), 1001);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(GridText(grid, 0, 1000), QStringLiteral("1000"));

    // Lowering the count reaches the views at once, also with growth pending.
    grid.SetRowCount(2000);
    grid.SetRowCount(3);
    QCOMPARE(grid.Model()->rowCount(), 3);
    QCOMPARE(grid.RowCount(), 3);
    grid.SetRowCount(1001);
    grid.Model()->FlushRows();
    QCOMPARE(GridText(grid, 0, 1000), QStringLiteral("1000"));

    // A grid that is not on screen has nothing to repaint: counts apply at once.
    grid.hide();
    grid.SetRowCount(1500);
    QCOMPARE(grid.Model()->rowCount(), 1500);
  }
};

QTEST_MAIN(TextGridTest)
#include "TextGridTest.moc"
