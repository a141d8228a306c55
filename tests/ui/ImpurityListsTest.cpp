// SPDX-License-Identifier: GPL-3.0-or-later
// The donor and acceptor lists: adds, deletes of the selected or last rows,
// the title rows in view, the empty-field message, negative numbers refused
// (added or edited in place, in both lists), the row counters, growth beyond
// the shown rows and the limit.
#include <QtTest>

#include <QHeaderView>

#include "WindowDriver.h"
#include "core/materials/ImpurityLimits.h"
#include "ui/ImpurityLists.h"

using namespace olvasti;
using olvasti::test::RowCells;
using olvasti::test::WindowDriver;

namespace {

const QStringList kDonorTitles{"ドナー", "ドナー密度ND", "ドナー準位ΔED"};
const QStringList kAcceptorTitles{"アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"};
const QStringList kBlankRow{QString(), QString(), QString()};
const QString kEmptyMessage = QStringLiteral("値が入力されていません。");

// One of the two lists with the controls and commands that feed it.
struct ListUnderTest {
  ImpurityKind Kind;
  TextGrid* Grid;
  EditableCombo* Species;
  QLineEdit* Density;
  QLineEdit* Level;
  QPushButton* AddButton;
  QPushButton* DeleteButton;
  void (ImpurityLists::*AddOp)();
  void (ImpurityLists::*DeleteOp)();
  QStringList Titles;
  QString TooMany;
};

ListUnderTest ListOf(const WindowDriver& d, ImpurityKind kind) {
  if (kind == ImpurityKind::Acceptor)
    return {kind, d.acceptorList(), d.acceptorSpeciesCombo(), d.acceptorDensityEdit(),
            d.acceptorLevelEdit(), d.addAcceptorButton(), d.deleteAcceptorButton(),
            &ImpurityLists::AddAcceptor, &ImpurityLists::DeleteAcceptor, kAcceptorTitles,
            QStringLiteral("アクセプタは100個までにしてください。")};
  return {kind, d.donorList(), d.donorSpeciesCombo(), d.donorDensityEdit(), d.donorLevelEdit(),
          d.addDonorButton(), d.deleteDonorButton(), &ImpurityLists::AddDonor,
          &ImpurityLists::DeleteDonor, kDonorTitles,
          QStringLiteral("ドナーは100個までにしてください。")};
}

// The whole row is inside the list's visible area.
bool RowInView(const TextGrid* grid, int row) {
  const QRect cell = grid->visualRect(grid->model()->index(row, 0));
  return cell.isValid() && grid->viewport()->rect().contains(cell);
}

// The grid as the clear command leaves it: blank, title row included.
void BlankAsClearDoes(TextGrid* grid) {
  for (int i = 0; i < 5; ++i) grid->ClearRowAndColumn(i);
}

}  // namespace

Q_DECLARE_METATYPE(olvasti::ImpurityKind)

class ImpurityListsTest : public QObject {
  Q_OBJECT

  WindowDriver d_;
  ImpurityLists& Lists() const { return d_.Lists(); }
  ListUnderTest List(ImpurityKind kind) const { return ListOf(d_, kind); }

  // The list's own row count.
  int Rows(const ListUnderTest& list) const {
    return list.Kind == ImpurityKind::Donor ? Lists().DonorRows() : Lists().AcceptorRows();
  }
  void Add(const ListUnderTest& list, const QString& species, const QString& density,
           const QString& level) {
    list.Species->SetText(species);
    list.Density->setText(density);
    list.Level->setText(level);
    (Lists().*list.AddOp)();
  }
  void Delete(const ListUnderTest& list) { (Lists().*list.DeleteOp)(); }
  int DefaultExampleCount() const { return d_.Defaults().DefaultExampleCount(); }
  void SetDefaultExampleCount(int n) { d_.Defaults().SetDefaultExampleCount(n); }

  static void AddListColumn() { QTest::addColumn<ImpurityKind>("kind"); }

 private slots:
  void init() { d_.Open(); }
  void cleanup() { d_.Close(); }

  // ---- one add on an empty list, pressed as the user does

  void addOnEmptyList_data() {
    AddListColumn();
    QTest::addColumn<int>("species");  // item index; -1 the prompt; -2 typed "Sn"
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("row1");  // empty: refused
    const ImpurityKind donor = ImpurityKind::Donor, acceptor = ImpurityKind::Acceptor;
    QTest::newRow("donor 1e16 39") << donor << 0 << "1e16" << "39"
                                   << QStringList{"Sb", "1e16", "39"};
    QTest::newRow("donor, prompt as name") << donor << -1 << "1e16" << "39"
                                           << QStringList{"ドナー", "1e16", "39"};
    QTest::newRow("donor, typed name") << donor << -2 << "2e15" << "40"
                                       << QStringList{"Sn", "2e15", "40"};
    QTest::newRow("donor, texts are not checked") << donor << 0 << "abc" << " "
                                                  << QStringList{"Sb", "abc", " "};
    QTest::newRow("donor, empty level") << donor << 0 << "1e16" << "" << QStringList{};
    QTest::newRow("donor, empty density") << donor << 0 << "" << "39" << QStringList{};
    QTest::newRow("donor, both empty") << donor << 0 << "" << "" << QStringList{};
    QTest::newRow("acceptor 1e10 45") << acceptor << 0 << "1e10" << "45"
                                      << QStringList{"B", "1e10", "45"};
    QTest::newRow("acceptor, prompt as name") << acceptor << -1 << "1e10" << "45"
                                              << QStringList{"アクセプタ", "1e10", "45"};
    QTest::newRow("acceptor, empty level") << acceptor << 4 << "1e10" << "" << QStringList{};
  }

  void addOnEmptyList() {
    QFETCH(ImpurityKind, kind);
    QFETCH(int, species);
    QFETCH(QString, density);
    QFETCH(QString, level);
    QFETCH(QStringList, row1);
    const ListUnderTest list = List(kind);
    BlankAsClearDoes(list.Grid);  // shows that the add writes the title row
    SetDefaultExampleCount(3);
    if (species >= 0) list.Species->SetItemIndex(species);
    if (species == -2) list.Species->SetText(QStringLiteral("Sn"));
    list.Density->setText(density);
    list.Level->setText(level);
    QTest::mouseClick(list.AddButton, Qt::LeftButton);

    QCOMPARE(RowCells(list.Grid, 0), list.Titles);  // written also for a refused row
    QVERIFY(list.Density->text().isEmpty());
    QVERIFY(list.Level->text().isEmpty());
    QCOMPARE(RowCells(list.Grid, 2), kBlankRow);
    QCOMPARE(list.Grid->RowCount(), kImpurityListRows);
    if (!row1.isEmpty()) {
      QCOMPARE(RowCells(list.Grid, 1), row1);
      QCOMPARE(Rows(list), 1);
      QVERIFY(d_.Dialogs().Messages.empty());
      QCOMPARE(DefaultExampleCount(), 3);
    } else {
      QCOMPARE(RowCells(list.Grid, 1), kBlankRow);
      QCOMPARE(Rows(list), 0);
      QCOMPARE(d_.Messages(), QStringList{kEmptyMessage});
      QCOMPARE(d_.Dialogs().Messages[0].Kind, MessageKind::Plain);
      QCOMPARE(DefaultExampleCount(), 0);  // the refusal runs a delete
    }
  }

  // ---- several rows

  void threeAddsAndADelete_data() {
    AddListColumn();
    QTest::newRow("donors") << ImpurityKind::Donor;
    QTest::newRow("acceptors") << ImpurityKind::Acceptor;
  }

  void threeAddsAndADelete() {
    QFETCH(ImpurityKind, kind);
    const ListUnderTest list = List(kind);
    Add(list, "A", "1e15", "10");
    Add(list, "B", "2e15", "20");
    Add(list, "C", "3e15", "30");
    QCOMPARE(Rows(list), 3);
    SetDefaultExampleCount(2);
    QTest::mouseClick(list.DeleteButton, Qt::LeftButton);
    QCOMPARE(Rows(list), 2);
    QCOMPARE(DefaultExampleCount(), 0);
    QCOMPARE(RowCells(list.Grid, 0), list.Titles);
    QCOMPARE(RowCells(list.Grid, 1), (QStringList{"A", "1e15", "10"}));
    QCOMPARE(RowCells(list.Grid, 2), (QStringList{"B", "2e15", "20"}));
    QCOMPARE(RowCells(list.Grid, 3), kBlankRow);
    Add(list, "D", "4e15", "40");
    QCOMPARE(Rows(list), 3);
    QCOMPARE(RowCells(list.Grid, 3), (QStringList{"D", "4e15", "40"}));
  }

  void rejectedAddKeepsTheRows_data() { threeAddsAndADelete_data(); }

  void rejectedAddKeepsTheRows() {
    QFETCH(ImpurityKind, kind);
    const ListUnderTest list = List(kind);
    Add(list, "A", "1e15", "10");
    Add(list, "B", "2e15", "20");
    Add(list, "C", "", "30");
    QCOMPARE(Rows(list), 2);
    QCOMPARE(RowCells(list.Grid, 2), (QStringList{"B", "2e15", "20"}));
    QCOMPARE(RowCells(list.Grid, 3), kBlankRow);
    QCOMPARE(d_.Messages(), QStringList{kEmptyMessage});
    Add(list, "C", "3e15", "30");
    QCOMPARE(RowCells(list.Grid, 3), (QStringList{"C", "3e15", "30"}));
  }

  void deleteOnEmptyList_data() {
    AddListColumn();
    QTest::addColumn<bool>("cleared");  // after the clear command: the title row blank
    QTest::newRow("donors") << ImpurityKind::Donor << false;
    QTest::newRow("donors, after clear") << ImpurityKind::Donor << true;
    QTest::newRow("acceptors") << ImpurityKind::Acceptor << false;
    QTest::newRow("acceptors, after clear") << ImpurityKind::Acceptor << true;
  }

  void deleteOnEmptyList() {
    QFETCH(ImpurityKind, kind);
    QFETCH(bool, cleared);
    const ListUnderTest list = List(kind);
    if (cleared) BlankAsClearDoes(list.Grid);
    SetDefaultExampleCount(1);
    for (int press = 0; press < 2; ++press) {
      QTest::mouseClick(list.DeleteButton, Qt::LeftButton);
      QCOMPARE(Rows(list), 0);
      QCOMPARE(RowCells(list.Grid, 0), list.Titles);
      QCOMPARE(RowCells(list.Grid, 1), kBlankRow);
      QCOMPARE(DefaultExampleCount(), 0);
    }
    QVERIFY(d_.Dialogs().Messages.empty());
    Add(list, "A", "1e15", "10");
    QCOMPARE(Rows(list), 1);
    QCOMPARE(RowCells(list.Grid, 1), (QStringList{"A", "1e15", "10"}));
  }

  void deleteTheOnlyRow_data() { threeAddsAndADelete_data(); }

  void deleteTheOnlyRow() {
    QFETCH(ImpurityKind, kind);
    const ListUnderTest list = List(kind);
    Add(list, "A", "1e15", "10");
    Delete(list);
    QCOMPARE(Rows(list), 0);
    QCOMPARE(RowCells(list.Grid, 0), list.Titles);
    QCOMPARE(RowCells(list.Grid, 1), kBlankRow);
  }

  void addAfterClear_data() { threeAddsAndADelete_data(); }

  void addAfterClear() {
    QFETCH(ImpurityKind, kind);
    const ListUnderTest list = List(kind);
    Add(list, "A", "1e15", "10");
    Add(list, "B", "2e15", "20");
    d_.Runs().ClearResults();  // the clear command
    QCOMPARE(Rows(list), 0);
    // The title row stays, as when the window starts.
    QCOMPARE(RowCells(list.Grid, 0), list.Titles);
    QCOMPARE(RowCells(list.Grid, 1), kBlankRow);
    Add(list, "C", "3e15", "30");
    QCOMPARE(Rows(list), 1);
    QCOMPARE(RowCells(list.Grid, 0), list.Titles);
    QCOMPARE(RowCells(list.Grid, 1), (QStringList{"C", "3e15", "30"}));
    QCOMPARE(RowCells(list.Grid, 2), kBlankRow);
  }

  // A row without a species name still holds its density and level, so it
  // stays a row of the list: deleting a later row must not reset the count,
  // or the next add would overwrite it.
  void firstRowWithoutName_data() { threeAddsAndADelete_data(); }

  void firstRowWithoutName() {
    QFETCH(ImpurityKind, kind);
    const ListUnderTest list = List(kind);
    Add(list, "", "1e15", "10");
    Add(list, "B", "2e15", "20");
    Delete(list);
    QCOMPARE(Rows(list), 1);
    Add(list, "C", "3e15", "30");
    QCOMPARE(RowCells(list.Grid, 1), (QStringList{"", "1e15", "10"}));
    QCOMPARE(RowCells(list.Grid, 2), (QStringList{"C", "3e15", "30"}));
  }

  // Text typed into row 1 of the empty donor list (its cells are editable) is
  // no row of the list: a delete keeps the count at 0 and the title row.
  void deleteWithTypedFirstRow() {
    const ListUnderTest list = List(ImpurityKind::Donor);
    list.Grid->SetCells(0, 1, QStringLiteral("Sb"));
    list.Grid->SetCells(1, 1, QStringLiteral("1e16"));
    Delete(list);
    QCOMPARE(Rows(list), 0);
    QCOMPARE(RowCells(list.Grid, 0), list.Titles);
    Add(list, "P", "1e15", "45");
    QCOMPARE(RowCells(list.Grid, 0), list.Titles);
    QCOMPARE(RowCells(list.Grid, 1), (QStringList{"P", "1e15", "45"}));
  }

  // ---- negative numbers: refused where they come in

  void negativeAddRefused_data() {
    AddListColumn();
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("message");  // empty: kept
    const ImpurityKind donor = ImpurityKind::Donor, acceptor = ImpurityKind::Acceptor;
    QTest::newRow("donor density") << donor << "-1e16" << "39"
                                   << "ドナーの 2 行目の密度が負なので、0 以上にしてください。";
    QTest::newRow("donor level") << donor << "1e16" << "-45"
                                 << "ドナーの 2 行目の準位が負なので、0 以上にしてください。";
    QTest::newRow("acceptor, the density first") << acceptor << "-1e10" << "-4.5e1"
                                                 << "アクセプタの 2 行目の密度が負なので、0 以上にしてください。";
    // An empty field speaks first, as before.
    QTest::newRow("empty level") << donor << "-1e16" << "" << kEmptyMessage;
    QTest::newRow("zero") << donor << "0" << "0" << "";
    QTest::newRow("minus zero") << acceptor << "-0" << "-0.0" << "";
  }

  void negativeAddRefused() {
    QFETCH(ImpurityKind, kind);
    QFETCH(QString, density);
    QFETCH(QString, level);
    QFETCH(QString, message);
    const ListUnderTest list = List(kind);
    Add(list, "A", "1e15", "10");
    list.Species->SetText(QStringLiteral("B"));
    list.Density->setText(density);
    list.Level->setText(level);
    QTest::mouseClick(list.AddButton, Qt::LeftButton);
    QVERIFY(list.Density->text().isEmpty());
    QVERIFY(list.Level->text().isEmpty());
    if (message.isEmpty()) {
      QVERIFY(d_.Dialogs().Messages.empty());
      QCOMPARE(Rows(list), 2);
      QCOMPARE(RowCells(list.Grid, 2), (QStringList{"B", density, level}));
      return;
    }
    QCOMPARE(d_.Messages(), QStringList{message});
    QCOMPARE(d_.Dialogs().Messages[0].Kind, MessageKind::Plain);
    QCOMPARE(Rows(list), 1);
    QCOMPARE(RowCells(list.Grid, 1), (QStringList{"A", "1e15", "10"}));
    QCOMPARE(RowCells(list.Grid, 2), kBlankRow);
  }

  void negativeEditRefused_data() {
    AddListColumn();
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: taken
    const ImpurityKind donor = ImpurityKind::Donor, acceptor = ImpurityKind::Acceptor;
    QTest::newRow("donor density") << donor << 1 << "-1e16" << "ドナーの 2 行目の密度が負なので、0 以上にしてください。";
    QTest::newRow("donor level") << donor << 2 << "-45" << "ドナーの 2 行目の準位が負なので、0 以上にしてください。";
    QTest::newRow("donor density zero") << donor << 1 << "0" << "";
    QTest::newRow("donor level zero") << donor << 2 << "0" << "";
    QTest::newRow("donor, not a number") << donor << 1 << "abc" << "";  // read by the run
    QTest::newRow("donor, a name") << donor << 0 << "-P" << "";
    // The acceptor list edits as the donor list does.
    QTest::newRow("acceptor density") << acceptor << 1 << "-1e10"
                                      << "アクセプタの 2 行目の密度が負なので、0 以上にしてください。";
    QTest::newRow("acceptor level") << acceptor << 2 << "-45" << "アクセプタの 2 行目の準位が負なので、0 以上にしてください。";
    QTest::newRow("acceptor level 50") << acceptor << 2 << "50" << "";
    QTest::newRow("acceptor, a name") << acceptor << 0 << "Ga" << "";
  }

  // A cell edited in place, in the editor the list opens.
  void negativeEditRefused() {
    QFETCH(ImpurityKind, kind);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const ListUnderTest list = List(kind);
    Add(list, "A", "1e15", "10");
    Add(list, "P", "1e16", "45");
    const QStringList before = RowCells(list.Grid, 2);
    const QModelIndex cell = list.Grid->model()->index(2, column);
    list.Grid->setCurrentIndex(cell);
    list.Grid->edit(cell);
    auto* editor = list.Grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the list commits the editor's text queued
    QStringList after = before;
    if (message.isEmpty()) {
      QVERIFY(d_.Dialogs().Messages.empty());
      after[column] = typed;
    } else {
      QCOMPARE(d_.Messages(), QStringList{message});
    }
    QCOMPARE(RowCells(list.Grid, 2), after);
    QCOMPARE(Rows(list), 2);
  }

  // ---- 削除 of the selected rows

  void deleteTakesTheSelectedRows_data() {
    AddListColumn();
    QTest::addColumn<QList<int>>("selected");  // rows with a selected cell
    QTest::addColumn<QStringList>("left");     // the names left, in order
    const ImpurityKind donor = ImpurityKind::Donor, acceptor = ImpurityKind::Acceptor;
    QTest::newRow("donors, none: the last") << donor << QList<int>{} << QStringList{"A", "B", "C", "D"};
    QTest::newRow("donors, the second") << donor << QList<int>{2} << QStringList{"A", "C", "D", "E"};
    QTest::newRow("donors, the first") << donor << QList<int>{1} << QStringList{"B", "C", "D", "E"};
    QTest::newRow("donors, first and fourth") << donor << QList<int>{1, 4} << QStringList{"B", "C", "E"};
    QTest::newRow("acceptors, the second to fourth") << acceptor << QList<int>{2, 3, 4} << QStringList{"A", "E"};
    QTest::newRow("acceptors, all five") << acceptor << QList<int>{1, 2, 3, 4, 5} << QStringList{};
    // An empty row after the list is none of its rows.
    QTest::newRow("acceptors, a blank row: the last") << acceptor << QList<int>{7} << QStringList{"A", "B", "C", "D"};
  }

  void deleteTakesTheSelectedRows() {
    QFETCH(ImpurityKind, kind);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, left);
    const ListUnderTest list = List(kind);
    for (const QString name : {"A", "B", "C", "D", "E"}) Add(list, name, "1e15", QString::number(name[0].unicode()));
    for (int row : selected)
      list.Grid->selectionModel()->select(list.Grid->model()->index(row, 1), QItemSelectionModel::Select);
    SetDefaultExampleCount(2);
    QTest::mouseClick(list.DeleteButton, Qt::LeftButton);
    QCOMPARE(Rows(list), static_cast<int>(left.size()));
    QCOMPARE(RowCells(list.Grid, 0), list.Titles);
    for (qsizetype i = 0; i < left.size(); ++i)  // renumbered from row 1, each with its own cells
      QCOMPARE(RowCells(list.Grid, int(i) + 1),
               (QStringList{left[i], "1e15", QString::number(left[i][0].unicode())}));
    for (int row = int(left.size()) + 1; row <= 6; ++row) QCOMPARE(RowCells(list.Grid, row), kBlankRow);
    QCOMPARE(DefaultExampleCount(), 0);
    QVERIFY(list.Grid->SelectedRows().empty());
    QVERIFY(d_.Dialogs().Messages.empty());
    // The next 削除 without a selection takes the last row, the next add follows it.
    if (!left.isEmpty()) {
      Delete(list);
      QCOMPARE(Rows(list), int(left.size()) - 1);
    }
    Add(list, "F", "2e15", "20");
    QCOMPARE(RowCells(list.Grid, std::max<int>(int(left.size()), 1)), (QStringList{"F", "2e15", "20"}));
  }

  // ---- the title row: in view while the rows scroll, copied and saved as before

  void titleRowStaysInView_data() { threeAddsAndADelete_data(); }

  void titleRowStaysInView() {
    QFETCH(ImpurityKind, kind);
    QVERIFY(QTest::qWaitForWindowExposed(&d_.Window()));
    const ListUnderTest list = List(kind);
    for (int i = 1; i <= 12; ++i) Add(list, "A", "1e15", QString::number(i));
    QVERIFY(!RowInView(list.Grid, 1));  // scrolled to row 12
    QVERIFY(RowInView(list.Grid, 12));
    // Above the rows, in the grid's frame: the titles, where row 0 stood.
    const QHeaderView* titles = list.Grid->horizontalHeader();
    QVERIFY(titles->isVisible());
    QCOMPARE(titles->geometry().bottom() + 1, list.Grid->viewport()->geometry().top());
    QCOMPARE(titles->height(), list.Grid->rowHeight(1));
    QVERIFY(list.Grid->isRowHidden(0));
    QCOMPARE(RowCells(list.Grid, 0), list.Titles);
    // Copied with the rows, as before.
    list.Grid->selectAll();
    const QStringList lines = list.Grid->SelectionText().split(u'\n');
    QCOMPARE(lines.at(0), list.Titles.join(u'\t'));
    QCOMPARE(lines.at(12), QStringLiteral("A\t1e15\t12"));
  }

  // ---- beyond the shown rows, up to what a run can take

  void growthAndLimit_data() { threeAddsAndADelete_data(); }

  void growthAndLimit() {
    QFETCH(ImpurityKind, kind);
    const ListUnderTest list = List(kind);
    for (int i = 1; i <= kMaxImpurities; ++i) {
      Add(list, QString::number(i), QStringLiteral("%1e14").arg(i), QString::number(i));
      QCOMPARE(list.Grid->RowCount(), std::max(kImpurityListRows, i + 1));
    }
    QCOMPARE(Rows(list), kMaxImpurities);
    for (int i = 1; i <= kMaxImpurities; ++i)
      QCOMPARE(RowCells(list.Grid, i),
               (QStringList{QString::number(i), QStringLiteral("%1e14").arg(i), QString::number(i)}));
    QVERIFY(d_.Dialogs().Messages.empty());

    // One more is refused: nothing of it is kept, the fields are emptied.
    SetDefaultExampleCount(4);
    list.Density->setText(QStringLiteral("1e15"));
    list.Level->setText(QStringLiteral("45"));
    QTest::mouseClick(list.AddButton, Qt::LeftButton);
    QCOMPARE(d_.Messages(), QStringList{list.TooMany});
    QCOMPARE(Rows(list), kMaxImpurities);
    QCOMPARE(list.Grid->RowCount(), kMaxImpurities + 1);
    QCOMPARE(RowCells(list.Grid, kMaxImpurities + 1), kBlankRow);
    QCOMPARE(RowCells(list.Grid, kMaxImpurities), (QStringList{"100", "100e14", "100"}));
    QVERIFY(list.Density->text().isEmpty());
    QVERIFY(list.Level->text().isEmpty());
    QCOMPARE(DefaultExampleCount(), 4);  // no row was taken away

    // Deletes give the grown rows back, down to the rows shown at start.
    Delete(list);
    QCOMPARE(list.Grid->RowCount(), kMaxImpurities);
    while (Rows(list) > 3) Delete(list);
    QCOMPARE(list.Grid->RowCount(), kImpurityListRows);
    QCOMPARE(RowCells(list.Grid, 3), (QStringList{"3", "3e14", "3"}));
    QCOMPARE(RowCells(list.Grid, 4), kBlankRow);
  }

  // The list shows about four rows: each row added comes into view, and
  // after deletes the last rows left are in view, not empty rows below them.
  void addedAndRemainingRowsAreInView_data() { threeAddsAndADelete_data(); }

  void addedAndRemainingRowsAreInView() {
    QFETCH(ImpurityKind, kind);
    QVERIFY(QTest::qWaitForWindowExposed(&d_.Window()));
    const ListUnderTest list = List(kind);
    QVERIFY(list.Grid->isVisible());
    for (int i = 1; i <= 12; ++i) {
      Add(list, "A", "1e15", QString::number(i));
      QVERIFY2(RowInView(list.Grid, i), qPrintable(QStringLiteral("row %1").arg(i)));
    }
    QVERIFY(!RowInView(list.Grid, 1));  // the list is scrolled, not grown
    // Scrolled to the empty rows at the bottom, then down to three rows.
    list.Grid->SetRowCount(kImpurityListRows + 20);
    list.Grid->scrollToBottom();
    while (Rows(list) > 3) Delete(list);
    for (int r = 1; r <= 3; ++r) QVERIFY2(RowInView(list.Grid, r), qPrintable(QString::number(r)));
  }

  void refusedAddBeyondTheShownRows_data() { threeAddsAndADelete_data(); }

  void refusedAddBeyondTheShownRows() {
    QFETCH(ImpurityKind, kind);
    const ListUnderTest list = List(kind);
    for (int i = 1; i < kImpurityListRows; ++i) Add(list, "A", "1e15", "10");
    Add(list, "A", "1e15", "");
    QCOMPARE(Rows(list), kImpurityListRows - 1);
    QCOMPARE(list.Grid->RowCount(), kImpurityListRows);
    QCOMPARE(RowCells(list.Grid, kImpurityListRows), kBlankRow);
  }

  // The commands that empty the lists ("デフォルト", Open) use EmptyBothLists,
  // so that no old row beyond the shown ones rejoins a later list.
  void emptyBothLists_data() { threeAddsAndADelete_data(); }

  void emptyBothLists() {
    QFETCH(ImpurityKind, kind);
    const ListUnderTest list = List(kind);
    for (int i = 1; i <= 30; ++i) Add(list, "A", "1e15", QString::number(i));
    Lists().EmptyBothLists();
    Lists().ResetRowCount(kind);  // the counts are the caller's
    QCOMPARE(list.Grid->RowCount(), kImpurityListRows);
    QCOMPARE(list.Grid->ColCount(), 3);
    for (int r = 0; r <= 31; ++r) QCOMPARE(RowCells(list.Grid, r), kBlankRow);
    // Rows filled again one by one end where the new list ends.
    for (int i = 1; i <= 12; ++i) Add(list, "B", "2e15", "20");
    QCOMPARE(RowCells(list.Grid, 12), (QStringList{"B", "2e15", "20"}));
    QCOMPARE(RowCells(list.Grid, 13), kBlankRow);
    list.Grid->SetRowCount(40);
    for (int r = 13; r < 40; ++r) QCOMPARE(RowCells(list.Grid, r), kBlankRow);
  }
};

QTEST_MAIN(ImpurityListsTest)
#include "ImpurityListsTest.moc"
