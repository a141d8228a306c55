// The donor and acceptor lists: adds, deletes, the title rows, the empty-field
// message, the row counters, growth beyond the shown rows and the limit.
#include <QtTest>

#include "FormFixture.h"
#include "ui/MainWindow.h"
#include "core/physics/Solver.h"
#include "core/text/FixedTexts.h"

using namespace olvasti;
using olvasti::test::Row;

namespace {

const QStringList kDonorTitles{"ドナー", "ドナー密度ND", "ドナー準位ΔED"};
const QStringList kAcceptorTitles{"アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"};
const QStringList kBlankRow{QString(), QString(), QString()};
const QString kEmptyMessage = QStringLiteral("値が入力されていません");

// One of the two lists with the controls that feed it.
struct TList {
  TextGrid* Grid;
  int& Rows;
  EditableCombo* Species;
  QLineEdit* Density;
  QLineEdit* Level;
  QPushButton* AddButton;
  QPushButton* DeleteButton;
  void (MainWindow::*AddOp)();
  void (MainWindow::*DeleteOp)();
  QStringList Titles;
  QString Prompt;
  QString TooMany;
};

TList ListOf(MainWindow& f, bool acceptors) {
  if (acceptors)
    return {f.StringGrid3, f.AcceptorRows, f.ComboBox3, f.Edit3, f.Edit4, f.Button7, f.Button9,
            &MainWindow::AddAcceptor, &MainWindow::DeleteAcceptor, kAcceptorTitles,
            QStringLiteral("アクセプタ"), QStringLiteral("アクセプタは100個までにしてください")};
  return {f.StringGrid2, f.DonorRows, f.ComboBox2, f.Edit1, f.Edit2, f.Button6, f.Button8,
          &MainWindow::AddDonor, &MainWindow::DeleteDonor, kDonorTitles, QStringLiteral("ドナー"),
          QStringLiteral("ドナーは100個までにしてください")};
}

// The grid as the clear command leaves it: blank, title row included.
void BlankAsClearDoes(TextGrid* grid) {
  for (int i = 0; i < 5; ++i) grid->ClearRowAndColumn(i);
}

}  // namespace

class ImpurityListTest : public QObject {
  Q_OBJECT

  test::TFormFixture fx_;
  MainWindow& F() { return *fx_.Form; }

  void Add(const TList& list, const QString& species, const QString& density,
           const QString& level) {
    list.Species->SetText(species);
    list.Density->setText(density);
    list.Level->setText(level);
    (F().*list.AddOp)();
  }
  void Delete(const TList& list) { (F().*list.DeleteOp)(); }

  static void AddListColumn() {
    QTest::addColumn<bool>("acceptors");
  }

 private slots:
  void init() { fx_.Open(); }
  void cleanup() { fx_.Close(); }

  // ---- one add on an empty list, pressed as the user does

  void addOnEmptyList_data() {
    AddListColumn();
    QTest::addColumn<int>("species");  // item index; -1 the prompt; -2 typed "Sn"
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("row1");  // empty: refused
    QTest::newRow("donor 1e16 39") << false << 0 << "1e16" << "39"
                                   << QStringList{"Sb", "1e16", "39"};
    QTest::newRow("donor, prompt as name") << false << -1 << "1e16" << "39"
                                           << QStringList{"ドナー", "1e16", "39"};
    QTest::newRow("donor, typed name") << false << -2 << "2e15" << "40"
                                       << QStringList{"Sn", "2e15", "40"};
    QTest::newRow("donor, texts are not checked") << false << 0 << "abc" << " "
                                                  << QStringList{"Sb", "abc", " "};
    QTest::newRow("donor, empty level") << false << 0 << "1e16" << "" << QStringList{};
    QTest::newRow("donor, empty density") << false << 0 << "" << "39" << QStringList{};
    QTest::newRow("donor, both empty") << false << 0 << "" << "" << QStringList{};
    QTest::newRow("acceptor 1e10 45") << true << 0 << "1e10" << "45"
                                      << QStringList{"B", "1e10", "45"};
    QTest::newRow("acceptor, prompt as name") << true << -1 << "1e10" << "45"
                                              << QStringList{"アクセプタ", "1e10", "45"};
    QTest::newRow("acceptor, empty level") << true << 4 << "1e10" << "" << QStringList{};
  }

  void addOnEmptyList() {
    QFETCH(bool, acceptors);
    QFETCH(int, species);
    QFETCH(QString, density);
    QFETCH(QString, level);
    QFETCH(QStringList, row1);
    const TList list = ListOf(F(), acceptors);
    BlankAsClearDoes(list.Grid);  // shows that the add writes the title row
    F().DefaultsPressCount = 3;
    if (species >= 0) list.Species->SetItemIndex(species);
    if (species == -2) list.Species->SetText(QStringLiteral("Sn"));
    list.Density->setText(density);
    list.Level->setText(level);
    QTest::mouseClick(list.AddButton, Qt::LeftButton);

    QCOMPARE(Row(list.Grid, 0), list.Titles);  // written also for a refused row
    QVERIFY(list.Density->text().isEmpty());
    QVERIFY(list.Level->text().isEmpty());
    QCOMPARE(Row(list.Grid, 2), kBlankRow);
    QCOMPARE(list.Grid->RowCount(), kImpurityListRows);
    if (!row1.isEmpty()) {
      QCOMPARE(Row(list.Grid, 1), row1);
      QCOMPARE(list.Rows, 1);
      QVERIFY(fx_.Dialogs->Messages.empty());
      QCOMPARE(F().DefaultsPressCount, 3);
    } else {
      QCOMPARE(Row(list.Grid, 1), kBlankRow);
      QCOMPARE(list.Rows, 0);
      QCOMPARE(fx_.Dialogs->Texts(), QStringList{kEmptyMessage});
      QCOMPARE(fx_.Dialogs->Messages[0].Kind, MessageKind::Plain);
      QCOMPARE(F().DefaultsPressCount, 0);  // the refusal runs a delete
    }
  }

  // ---- several rows

  void threeAddsAndADelete_data() {
    AddListColumn();
    QTest::newRow("donors") << false;
    QTest::newRow("acceptors") << true;
  }

  void threeAddsAndADelete() {
    QFETCH(bool, acceptors);
    const TList list = ListOf(F(), acceptors);
    Add(list, "A", "1e15", "10");
    Add(list, "B", "2e15", "20");
    Add(list, "C", "3e15", "30");
    QCOMPARE(list.Rows, 3);
    F().DefaultsPressCount = 2;
    QTest::mouseClick(list.DeleteButton, Qt::LeftButton);
    QCOMPARE(list.Rows, 2);
    QCOMPARE(F().DefaultsPressCount, 0);
    QCOMPARE(Row(list.Grid, 0), list.Titles);
    QCOMPARE(Row(list.Grid, 1), (QStringList{"A", "1e15", "10"}));
    QCOMPARE(Row(list.Grid, 2), (QStringList{"B", "2e15", "20"}));
    QCOMPARE(Row(list.Grid, 3), kBlankRow);
    Add(list, "D", "4e15", "40");
    QCOMPARE(list.Rows, 3);
    QCOMPARE(Row(list.Grid, 3), (QStringList{"D", "4e15", "40"}));
  }

  void rejectedAddKeepsTheRows_data() { threeAddsAndADelete_data(); }

  void rejectedAddKeepsTheRows() {
    QFETCH(bool, acceptors);
    const TList list = ListOf(F(), acceptors);
    Add(list, "A", "1e15", "10");
    Add(list, "B", "2e15", "20");
    Add(list, "C", "", "30");
    QCOMPARE(list.Rows, 2);
    QCOMPARE(Row(list.Grid, 2), (QStringList{"B", "2e15", "20"}));
    QCOMPARE(Row(list.Grid, 3), kBlankRow);
    QCOMPARE(fx_.Dialogs->Texts(), QStringList{kEmptyMessage});
    Add(list, "C", "3e15", "30");
    QCOMPARE(Row(list.Grid, 3), (QStringList{"C", "3e15", "30"}));
  }

  void deleteOnEmptyList_data() {
    AddListColumn();
    QTest::addColumn<bool>("cleared");  // after the clear command: the title row blank
    QTest::newRow("donors") << false << false;
    QTest::newRow("donors, after clear") << false << true;
    QTest::newRow("acceptors") << true << false;
    QTest::newRow("acceptors, after clear") << true << true;
  }

  void deleteOnEmptyList() {
    QFETCH(bool, acceptors);
    QFETCH(bool, cleared);
    const TList list = ListOf(F(), acceptors);
    if (cleared) BlankAsClearDoes(list.Grid);
    F().DefaultsPressCount = 1;
    for (int press = 0; press < 2; ++press) {
      QTest::mouseClick(list.DeleteButton, Qt::LeftButton);
      QCOMPARE(list.Rows, 0);
      QCOMPARE(Row(list.Grid, 0), list.Titles);
      QCOMPARE(Row(list.Grid, 1), kBlankRow);
      QCOMPARE(F().DefaultsPressCount, 0);
    }
    QVERIFY(fx_.Dialogs->Messages.empty());
    Add(list, "A", "1e15", "10");
    QCOMPARE(list.Rows, 1);
    QCOMPARE(Row(list.Grid, 1), (QStringList{"A", "1e15", "10"}));
  }

  void deleteTheOnlyRow_data() { threeAddsAndADelete_data(); }

  void deleteTheOnlyRow() {
    QFETCH(bool, acceptors);
    const TList list = ListOf(F(), acceptors);
    Add(list, "A", "1e15", "10");
    Delete(list);
    QCOMPARE(list.Rows, 0);
    QCOMPARE(Row(list.Grid, 0), list.Titles);
    QCOMPARE(Row(list.Grid, 1), kBlankRow);
  }

  void addAfterClear_data() { threeAddsAndADelete_data(); }

  void addAfterClear() {
    QFETCH(bool, acceptors);
    const TList list = ListOf(F(), acceptors);
    Add(list, "A", "1e15", "10");
    Add(list, "B", "2e15", "20");
    BlankAsClearDoes(list.Grid);  // what Button2Click does to the list
    list.Rows = 0;
    Add(list, "C", "3e15", "30");
    QCOMPARE(list.Rows, 1);
    QCOMPARE(Row(list.Grid, 0), list.Titles);
    QCOMPARE(Row(list.Grid, 1), (QStringList{"C", "3e15", "30"}));
    QCOMPARE(Row(list.Grid, 2), kBlankRow);
  }

  // A row without a species name still holds its density and level, so it
  // stays a row of the list: deleting a later row must not reset the count,
  // or the next add would overwrite it.
  void firstRowWithoutName_data() { threeAddsAndADelete_data(); }

  void firstRowWithoutName() {
    QFETCH(bool, acceptors);
    const TList list = ListOf(F(), acceptors);
    Add(list, "", "1e15", "10");
    Add(list, "B", "2e15", "20");
    Delete(list);
    QCOMPARE(list.Rows, 1);
    Add(list, "C", "3e15", "30");
    QCOMPARE(Row(list.Grid, 1), (QStringList{"", "1e15", "10"}));
    QCOMPARE(Row(list.Grid, 2), (QStringList{"C", "3e15", "30"}));
  }

  // Text typed into row 1 of the empty donor list (its cells are editable) is
  // no row of the list: a delete keeps the count at 0 and the title row.
  void deleteWithTypedFirstRow() {
    const TList list = ListOf(F(), false);
    list.Grid->SetCells(0, 1, QStringLiteral("Sb"));
    list.Grid->SetCells(1, 1, QStringLiteral("1e16"));
    Delete(list);
    QCOMPARE(list.Rows, 0);
    QCOMPARE(Row(list.Grid, 0), list.Titles);
    Add(list, "P", "1e15", "45");
    QCOMPARE(Row(list.Grid, 0), list.Titles);
    QCOMPARE(Row(list.Grid, 1), (QStringList{"P", "1e15", "45"}));
  }

  // ---- beyond the shown rows, up to what a run can take

  void growthAndLimit_data() { threeAddsAndADelete_data(); }

  void growthAndLimit() {
    QFETCH(bool, acceptors);
    const TList list = ListOf(F(), acceptors);
    for (int i = 1; i <= kMaxImpurities; ++i) {
      Add(list, QString::number(i), QStringLiteral("%1e14").arg(i), QString::number(i));
      QCOMPARE(list.Grid->RowCount(), std::max(kImpurityListRows, i + 1));
    }
    QCOMPARE(list.Rows, kMaxImpurities);
    for (int i = 1; i <= kMaxImpurities; ++i)
      QCOMPARE(Row(list.Grid, i),
               (QStringList{QString::number(i), QStringLiteral("%1e14").arg(i), QString::number(i)}));
    QVERIFY(fx_.Dialogs->Messages.empty());

    // One more is refused: nothing of it is kept, the fields are emptied.
    F().DefaultsPressCount = 4;
    list.Density->setText(QStringLiteral("1e15"));
    list.Level->setText(QStringLiteral("45"));
    QTest::mouseClick(list.AddButton, Qt::LeftButton);
    QCOMPARE(fx_.Dialogs->Texts(), QStringList{list.TooMany});
    QCOMPARE(list.Rows, kMaxImpurities);
    QCOMPARE(list.Grid->RowCount(), kMaxImpurities + 1);
    QCOMPARE(Row(list.Grid, kMaxImpurities + 1), kBlankRow);
    QCOMPARE(Row(list.Grid, kMaxImpurities), (QStringList{"100", "100e14", "100"}));
    QVERIFY(list.Density->text().isEmpty());
    QVERIFY(list.Level->text().isEmpty());
    QCOMPARE(F().DefaultsPressCount, 4);  // no row was taken away

    // Deletes give the grown rows back, down to the rows shown at start.
    Delete(list);
    QCOMPARE(list.Grid->RowCount(), kMaxImpurities);
    while (list.Rows > 3) Delete(list);
    QCOMPARE(list.Grid->RowCount(), kImpurityListRows);
    QCOMPARE(Row(list.Grid, 3), (QStringList{"3", "3e14", "3"}));
    QCOMPARE(Row(list.Grid, 4), kBlankRow);
  }

  void refusedAddBeyondTheShownRows_data() { threeAddsAndADelete_data(); }

  void refusedAddBeyondTheShownRows() {
    QFETCH(bool, acceptors);
    const TList list = ListOf(F(), acceptors);
    for (int i = 1; i < kImpurityListRows; ++i) Add(list, "A", "1e15", "10");
    Add(list, "A", "1e15", "");
    QCOMPARE(list.Rows, kImpurityListRows - 1);
    QCOMPARE(list.Grid->RowCount(), kImpurityListRows);
    QCOMPARE(Row(list.Grid, kImpurityListRows), kBlankRow);
  }

  // The commands that empty a list (defaults, Open) use ClearImpurityList, so
  // that no old row beyond the shown ones rejoins a later list.
  void clearImpurityList_data() { threeAddsAndADelete_data(); }

  void clearImpurityList() {
    QFETCH(bool, acceptors);
    const TList list = ListOf(F(), acceptors);
    for (int i = 1; i <= 30; ++i) Add(list, "A", "1e15", QString::number(i));
    F().ClearImpurityList(list.Grid);
    list.Rows = 0;
    QCOMPARE(list.Grid->RowCount(), kImpurityListRows);
    QCOMPARE(list.Grid->ColCount(), 3);
    for (int r = 0; r <= 31; ++r) QCOMPARE(Row(list.Grid, r), kBlankRow);
    // Rows filled again one by one end where the new list ends.
    for (int i = 1; i <= 12; ++i) Add(list, "B", "2e15", "20");
    QCOMPARE(Row(list.Grid, 12), (QStringList{"B", "2e15", "20"}));
    QCOMPARE(Row(list.Grid, 13), kBlankRow);
    list.Grid->SetRowCount(40);
    for (int r = 13; r < 40; ++r) QCOMPARE(Row(list.Grid, r), kBlankRow);
  }
};

QTEST_MAIN(ImpurityListTest)
#include "ImpurityListTest.moc"
