// The menu commands "デフォルト" (the default case, run at once) and
// "デフォルト値" (built-in values of the current selections), also during a run.
#include <QtTest>

#include <QPointer>

#include "RunFixture.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

QStringList ListRow(const TextGrid* grid, int row) {
  return {grid->Cells(0, row), grid->Cells(1, row), grid->Cells(2, row)};
}

const QStringList kDonorTitles{"ドナー", "ドナー密度ND", "ドナー準位ΔED"};
const QStringList kAcceptorTitles{"アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"};
const QStringList kSbRow{"Sb", "1e16", "39"};
const QStringList kBRow{"B", "1e10", "45"};

}  // namespace

class DefaultsTest : public QObject {
  Q_OBJECT

  TRunFixture f_;
  MainWindow& form() { return *f_.Form; }

  void PressDefaults() {
    // N4Click runs inside Guarded, as Start does for the start button, so an error escaping the
    // press goes to the error box as with a real menu press rather than out of the test.
    Guarded([this] { form().N4Click(); });
  }

  // The lists hold the one row of each that "デフォルト" sets up.
  void VerifyDefaultLists() {
    // Row 0 holds the titles and row 1 the single species that the defaults write: Sb at 1e16 with
    // level 39 for donors, and B at 1e10 with 45 for acceptors.
    QCOMPARE(ListRow(form().StringGrid2, 0), kDonorTitles);
    QCOMPARE(ListRow(form().StringGrid2, 1), kSbRow);
    // A blank row 2 shows that earlier rows were removed and not just overwritten.
    QCOMPARE(ListRow(form().StringGrid2, 2), (QStringList{"", "", ""}));
    QCOMPARE(ListRow(form().StringGrid3, 0), kAcceptorTitles);
    QCOMPARE(ListRow(form().StringGrid3, 1), kBRow);
    QCOMPARE(ListRow(form().StringGrid3, 2), (QStringList{"", "", ""}));
    // The counters must say 1, so that the next add writes row 2 and does not overwrite the
    // default row.
    QCOMPARE(form().DonorRows, 1);
    QCOMPARE(form().AcceptorRows, 1);
    QCOMPARE(form().ComboBox1->ItemIndex(), int(Material::Si));
    QCOMPARE(form().ComboBox2->ItemIndex(), 0);
    QCOMPARE(form().ComboBox3->ItemIndex(), 0);
  }

  // The default case ran to its end: 100 points, n-type.
  void VerifyDefaultRun() {
    // The macro keeps the event loop turning until CurrentWorker is null, with a limit of 60
    // seconds.
    OLVASTI_WAIT_RUN_END(f_.Form);
    QCOMPARE(form().Chart1->PointCount(), 100);
    // There is one result row per point plus the title row: 100 + 1 = 101.
    QCOMPARE(form().StringGrid1->RowCount(), 101);
    QCOMPARE(form().StringGrid1->Cells(0, 1), QStringLiteral("10"));
    QCOMPARE(form().Edit8->text(), QStringLiteral("n形半導体"));
    QCOMPARE(form().Label73->text(), QStringLiteral("完 了"));
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
  }

 private slots:
  // QtTest calls init before each test function and cleanup after it, so every test starts with a
  // new window and empty scripted dialogs.
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }

  // ---- "デフォルト"

  void firstPressSetsUpAndRunsTheDefaultCase() {
    // Earlier rows of both lists go, also beyond the first ten.
    for (int row = 1; row <= 12; ++row) {
      // Rows 11 and 12 lie beyond the first ten, so the grids grow, and the counters are set as
      // twelve adds would leave them.
      WriteListRow(form().StringGrid2, row, "P", "3e15", "45");
      WriteListRow(form().StringGrid3, row, "Al", "2e15", "67");
    }
    form().DonorRows = 12;
    form().AcceptorRows = 12;
    PressDefaults();
    // The first press since the window opened takes the path that counts 1.
    QCOMPARE(form().DefaultsPressCount, 1);
    VerifyDefaultLists();
    QCOMPARE(ListRow(form().StringGrid2, 12), (QStringList{"", "", ""}));
    // On the first path the entry fields are emptied.
    for (QLineEdit* e : {form().Edit1, form().Edit2, form().Edit3, form().Edit4})
      QCOMPARE(e->text(), QString());
    // Checked at once after the press, while the new run is still going.
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Running"));
    VerifyDefaultRun();
    // No message box was shown on the way.
    QVERIFY(f_.Dialogs->Messages.empty());
  }

  void laterPressWritesTheSameRows_data() {
    QTest::addColumn<bool>("linked");
    QTest::newRow("levels follow the species") << false;
    QTest::newRow("linked: levels kept") << true;
  }

  // On a second press the density fields keep their typed text, while the level fields take the
  // levels of the species (39, 45) unless CheckBox2 is checked.
  void laterPressWritesTheSameRows() {
    QFETCH(bool, linked);
    PressDefaults();
    OLVASTI_WAIT_RUN_END(f_.Form);
    form().Edit1->setText("7e15");
    form().Edit2->setText("50");
    form().Edit3->setText("3e11");
    form().Edit4->setText("60");
    form().CheckBox2->setChecked(linked);
    PressDefaults();
    QCOMPARE(form().DefaultsPressCount, 2);
    VerifyDefaultLists();
    QCOMPARE(form().Edit1->text(), QStringLiteral("7e15"));
    QCOMPARE(form().Edit3->text(), QStringLiteral("3e11"));
    QCOMPARE(form().Edit2->text(), linked ? QStringLiteral("50") : QStringLiteral("39"));
    QCOMPARE(form().Edit4->text(), linked ? QStringLiteral("60") : QStringLiteral("45"));
    VerifyDefaultRun();
  }

  void afterADeleteTheFirstPathAgain() {
    PressDefaults();
    OLVASTI_WAIT_RUN_END(f_.Form);
    PressDefaults();
    OLVASTI_WAIT_RUN_END(f_.Form);
    // DeleteDonor resets DefaultsPressCount to 0, so the next press takes the first path again.
    form().DeleteDonor();
    QCOMPARE(form().DefaultsPressCount, 0);
    form().Edit2->setText("50");
    PressDefaults();
    QCOMPARE(form().DefaultsPressCount, 1);
    // The first path empties the entry fields through the add operations.
    QCOMPARE(form().Edit2->text(), QString());
    VerifyDefaultLists();
    VerifyDefaultRun();
  }

  // The mode is left alone; the acceptor list still gets its row.
  void donorsOnlyModeStillGetsTheBoronRow() {
    form().RadioGroup1->SetItemIndex(int(DopingMode::DonorsOnly));
    form().RadioGroup1Click();
    PressDefaults();
    QCOMPARE(form().RadioGroup1->ItemIndex(), int(DopingMode::DonorsOnly));
    VerifyDefaultLists();
    VerifyDefaultRun();
  }

  // A later press whose start request fails on a range field still leaves
  // the counts of the lists at their one row, so the next add follows it.
  void laterPressWithABadRangeKeepsTheCounts() {
    PressDefaults();
    OLVASTI_WAIT_RUN_END(f_.Form);
    // The start request fails on "abc" in the start field, showing one error and leaving no
    // worker, but the lists are already written.
    form().Edit5->setText("abc");
    PressDefaults();
    QCOMPARE(f_.Dialogs->Messages.size(), size_t{1});
    QCOMPARE(f_.Dialogs->Messages[0].Kind, MessageKind::Error);
    QVERIFY(form().CurrentWorker == nullptr);
    VerifyDefaultLists();
    form().Edit1->setText("2e15");
    form().Edit2->setText("45");
    form().AddDonor();
    // With the donor count still 1, the add lands in row 2, column 1 holding the density.
    QCOMPARE(form().StringGrid2->Cells(1, 2), QStringLiteral("2e15"));
  }

  void pressDuringARun_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
  }

  // The run in progress is stopped before the lists it reads are emptied;
  // only the new run shows.
  void pressDuringARun() {
    QFETCH(bool, paused);
    SetUpWorkedCase(form());
    // Starting at 1 with steps of 0.1 up to 1000 makes a run long enough that it is still going
    // when defaults is pressed.
    SetRange(form(), "1", "1000", "0.1");
    f_.AtPoint = [this, paused](int point) {
      // In the paused case, pause is pressed from inside the hand-over of point 5.
      if (paused && point == 5) form().Button4Click();
    };
    Start(form());
    if (paused)
      QTRY_COMPARE_WITH_TIMEOUT(form().PauseFlag, 1, 60000);
    else
      QTRY_VERIFY_WITH_TIMEOUT(f_.Shots.size() >= 5, 60000);
    // Cleared so that the new run started by the press is not paused at its own point 5.
    f_.AtPoint = nullptr;
    // QPointer turns null if the worker object is deleted, so the check below accepts a worker
    // that is either gone or finished.
    QPointer<SweepWorker> earlier = form().CurrentWorker;
    // With a range of 10 to 1000 in steps of 10, (1000 − 10) / 10 + 1 = 100 points, the last at
    // 1000.
    SetRange(form(), "10", "1000", "10");
    PressDefaults();
    QVERIFY(!earlier || earlier->Finished());
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Running"));
    QCOMPARE(form().PauseFlag, 0);
    VerifyDefaultRun();
    // Row 100 holds 1000, so the new run used the range set just before the press.
    QCOMPARE(form().StringGrid1->Cells(0, 100), QStringLiteral("1000"));
  }

  // ---- "デフォルト値"

  void defaultValuesByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("edit3");
    // The mode decides which density field gets a built-in value; the other field keeps its typed
    // text.
    QTest::newRow("donors only") << int(DopingMode::DonorsOnly) << "1e16" << "typed3";
    QTest::newRow("acceptors only") << int(DopingMode::AcceptorsOnly) << "typed1" << "1e10";
    QTest::newRow("both") << int(DopingMode::Both) << "1e16" << "1e10";
  }

  void defaultValuesByMode() {
    QFETCH(int, mode);
    QFETCH(QString, edit1);
    QFETCH(QString, edit3);
    form().RadioGroup1->SetItemIndex(mode);
    form().RadioGroup1Click();
    // N2Click writes into Edit9, Edit2 and Edit4 the built-in values of these selections, in every
    // mode.
    form().ComboBox1->SetItemIndex(int(Material::Ge));
    form().ComboBox2->SetItemIndex(2);  // P
    form().ComboBox3->SetItemIndex(3);  // In
    form().Edit1->setText("typed1");
    form().Edit3->setText("typed3");
    form().Edit9->setText("9");
    WriteListRow(form().StringGrid2, 1, "As", "5e15", "54");
    form().DonorRows = 1;
    // A pattern other than Idle is set by hand; with no run in progress, N2Click leaves the
    // buttons Idle.
    form().Button1->setEnabled(false);
    form().Button3->setEnabled(true);
    form().N2Click();
    QCOMPARE(form().Edit1->text(), edit1);
    QCOMPARE(form().Edit3->text(), edit3);
    QCOMPARE(form().Edit9->text(), QStringLiteral("0.7437"));
    QCOMPARE(form().Edit2->text(), QStringLiteral("12"));
    QCOMPARE(form().Edit4->text(), QStringLiteral("10"));
    // The lists, counters, mode, material and DefaultsPressCount are all left as they were.
    QCOMPARE(ListRow(form().StringGrid2, 1), (QStringList{"As", "5e15", "54"}));
    QCOMPARE(form().DonorRows, 1);
    QCOMPARE(form().RadioGroup1->ItemIndex(), mode);
    QCOMPARE(form().ComboBox1->ItemIndex(), int(Material::Ge));
    QCOMPARE(form().DefaultsPressCount, 0);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
  }

  void defaultValuesDuringARun_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
  }

  // The buttons keep the pattern of the run, so a paused run can still be
  // resumed; the run goes on to its end.
  void defaultValuesDuringARun() {
    QFETCH(bool, paused);
    SetUpWorkedCase(form());
    SetRange(form(), "10", "1000", "10");
    f_.AtPoint = [this, paused](int point) {
      if (point != 5) return;
      if (paused) {
        form().Button4Click();
        return;
      }
      // Called from inside the hand-over of point 5 of a running run, the buttons must still show
      // Running afterwards.
      form().N2Click();
      QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Running"));
    };
    Start(form());
    if (paused) {
      QTRY_COMPARE_WITH_TIMEOUT(form().PauseFlag, 1, 60000);
      // While paused, N2Click keeps the Paused pattern and PauseFlag, so Button5 can still resume
      // the run.
      form().N2Click();
      QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Paused"));
      QCOMPARE(form().PauseFlag, 1);
      QVERIFY(form().Button5->isEnabled());
      form().Button5Click();
    }
    OLVASTI_WAIT_RUN_END(f_.Form);
    // A range of 10 to 1000 in steps of 10 gives 100 points, so the run went on to its end.
    QCOMPARE(form().Chart1->PointCount(), 100);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
  }
};

// QTEST_MAIN supplies main, which runs every private slot in turn, together with its _data rows.
QTEST_MAIN(DefaultsTest)
#include "DefaultsTest.moc"
