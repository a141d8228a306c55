// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands "デフォルト" (the default case, run at once) and
// "デフォルト値" (built-in values of the current selections), also during a run.
#include <QtTest>

#include <QPointer>

#include "WindowDriver.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

// Row 0 of each list holds these column titles, and every check of the lists compares it first, so
// a press that overwrote the titles would fail here.
const QStringList kDonorTitles{"ドナー", "ドナー密度ND", "ドナー準位ΔED"};
const QStringList kAcceptorTitles{"アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"};
// The one donor row that "デフォルト" writes to row 1, cell by cell as text: species, density, level.
const QStringList kSbRow{"Sb", "1e16", "39"};
const QStringList kBRow{"B", "1e10", "45"};
// Row 2 must read empty in both lists, showing the press wrote exactly one row and removed any
// earlier ones.
const QStringList kEmptyRow{"", "", ""};

}  // namespace

// Each test opens a fresh window in init and closes it in cleanup, so lists, counts and runs left
// by one test never reach the next.
class DefaultCommandsTest : public QObject {
  Q_OBJECT

  WindowDriver driver_;

  // The lists hold the one row of each that "デフォルト" sets up.
  void VerifyDefaultLists() {
    // Cells are compared as shown text, so "1e16" written as "1.0e16" would fail even though the
    // number is equal.
    QCOMPARE(RowCells(driver_.donorList(), 0), kDonorTitles);
    QCOMPARE(RowCells(driver_.donorList(), 1), kSbRow);
    QCOMPARE(RowCells(driver_.donorList(), 2), kEmptyRow);
    QCOMPARE(RowCells(driver_.acceptorList(), 0), kAcceptorTitles);
    QCOMPARE(RowCells(driver_.acceptorList(), 1), kBRow);
    QCOMPARE(RowCells(driver_.acceptorList(), 2), kEmptyRow);
    // The lists keep row counters apart from their cells; both must be 1 so that the next add
    // writes to row 2.
    QCOMPARE(driver_.Lists().DonorRows(), 1);
    QCOMPARE(driver_.Lists().AcceptorRows(), 1);
    // The sample goes back to silicon and both species pickers to their first entry.
    QCOMPARE(driver_.sampleCombo()->ItemIndex(), int(Material::Si));
    QCOMPARE(driver_.donorSpeciesCombo()->ItemIndex(), 0);
    QCOMPARE(driver_.acceptorSpeciesCombo()->ItemIndex(), 0);
  }

  // The default case ran to its end: 100 points, n-type.
  void VerifyDefaultRun() {
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 100);
    // One row more than the 100 points, with column 0 of row 1 holding the first temperature, 10.
    QCOMPARE(driver_.resultTable()->RowCount(), 101);
    QCOMPARE(driver_.resultTable()->Cells(0, 1), QStringLiteral("10"));
    QCOMPARE(driver_.conductionTypeEdit()->text(), QStringLiteral("n形半導体"));
    QCOMPARE(driver_.percentLabel()->text(), QStringLiteral("完 了"));
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

 private slots:
  void init() { driver_.Open(); }
  void cleanup() { driver_.Close(); }

  // ---- "デフォルト"

  void firstPressSetsUpAndRunsTheDefaultCase() {
    // Earlier rows of both lists go, also beyond the first ten.
    for (int row = 1; row <= 12; ++row) {
      // Twelve rows in each list, more than ten, so the check of row 12 below shows that clearing
      // reaches past the first ten.
      WindowDriver::WriteListRow(driver_.donorList(), row, "P", "3e15", "45");
      WindowDriver::WriteListRow(driver_.acceptorList(), row, "Al", "2e15", "67");
    }
    // The counters are set to match the twelve rows written by hand, as if they had been added
    // through the add command.
    driver_.Lists().SetRowCounts(12, 12);
    driver_.PressDefaultExample();
    QCOMPARE(driver_.Defaults().DefaultExampleCount(), 1);
    VerifyDefaultLists();
    QCOMPARE(RowCells(driver_.donorList(), 12), kEmptyRow);
    for (QLineEdit* e : {driver_.donorDensityEdit(), driver_.donorLevelEdit(),
                         driver_.acceptorDensityEdit(), driver_.acceptorLevelEdit()})
      QCOMPARE(e->text(), QString());
    // The pattern is already Running when the press returns: the run starts at once, before any
    // event is processed.
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Running"));
    VerifyDefaultRun();
    QVERIFY(driver_.Dialogs().Messages.empty());
  }

  void laterPressWritesTheSameRows_data() {
    QTest::addColumn<bool>("linked");
    // Unlinked, a later press resets the levels to those of the species (39 for Sb, 45 for B);
    // linked, the typed levels stay.
    QTest::newRow("levels follow the species") << false;
    QTest::newRow("linked: levels kept") << true;
  }

  void laterPressWritesTheSameRows() {
    QFETCH(bool, linked);
    driver_.PressDefaultExample();
    WAIT_FOR_RUN_END(driver_);
    driver_.donorDensityEdit()->setText("7e15");
    driver_.donorLevelEdit()->setText("50");
    driver_.acceptorDensityEdit()->setText("3e11");
    driver_.acceptorLevelEdit()->setText("60");
    driver_.keepTypedLevelsCheck()->setChecked(linked);
    driver_.PressDefaultExample();
    // A count of 2 shows the second press took the later path, which leaves the typed densities
    // alone.
    QCOMPARE(driver_.Defaults().DefaultExampleCount(), 2);
    VerifyDefaultLists();
    QCOMPARE(driver_.donorDensityEdit()->text(), QStringLiteral("7e15"));
    QCOMPARE(driver_.acceptorDensityEdit()->text(), QStringLiteral("3e11"));
    QCOMPARE(driver_.donorLevelEdit()->text(), linked ? QStringLiteral("50") : QStringLiteral("39"));
    QCOMPARE(driver_.acceptorLevelEdit()->text(), linked ? QStringLiteral("60") : QStringLiteral("45"));
    VerifyDefaultRun();
  }

  void afterADeleteTheFirstPathAgain() {
    driver_.PressDefaultExample();
    WAIT_FOR_RUN_END(driver_);
    driver_.PressDefaultExample();
    WAIT_FOR_RUN_END(driver_);
    driver_.Lists().DeleteDonor();
    // Deleting a donor row resets the count to 0, so the next press takes the first path again and
    // empties the entry fields.
    QCOMPARE(driver_.Defaults().DefaultExampleCount(), 0);
    driver_.donorLevelEdit()->setText("50");
    driver_.PressDefaultExample();
    QCOMPARE(driver_.Defaults().DefaultExampleCount(), 1);
    // The first path empties the entry fields through the add commands.
    QCOMPARE(driver_.donorLevelEdit()->text(), QString());
    VerifyDefaultLists();
    VerifyDefaultRun();
  }

  // The mode is left alone; the acceptor list still gets its row.
  void donorsOnlyModeStillGetsTheBoronRow() {
    driver_.ChooseDopingMode(DopingMode::DonorsOnly);
    driver_.PressDefaultExample();
    QCOMPARE(driver_.dopingModeGroup()->ItemIndex(), int(DopingMode::DonorsOnly));
    VerifyDefaultLists();
    VerifyDefaultRun();
  }

  // A later press whose start request fails on a range field still leaves
  // the counts of the lists at their one row, so the next add follows it.
  void laterPressWithABadRangeKeepsTheCounts() {
    driver_.PressDefaultExample();
    WAIT_FOR_RUN_END(driver_);
    // A start field that is not a number makes the start request fail with one error box and no
    // worker.
    driver_.startTemperatureEdit()->setText("abc");
    driver_.PressDefaultExample();
    QCOMPARE(driver_.Dialogs().Messages.size(), size_t{1});
    QCOMPARE(driver_.Dialogs().Messages[0].Kind, MessageKind::Error);
    QVERIFY(driver_.Worker() == nullptr);
    VerifyDefaultLists();
    driver_.donorDensityEdit()->setText("2e15");
    driver_.donorLevelEdit()->setText("45");
    // With the donor counter still at 1, the add goes to row 2; Cells takes the column first, so
    // (1, 2) is row 2's density.
    driver_.Lists().AddDonor();
    QCOMPARE(driver_.donorList()->Cells(1, 2), QStringLiteral("2e15"));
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
    driver_.SetUpWorkedCase();
    driver_.SetRange("1", "1000", "0.1");
    QVERIFY(driver_.StartInProgress(paused, 5));
    // Cleared so that the new run started by the press is not held at point 5 as the earlier one
    // was.
    driver_.AtPoint = nullptr;
    // A QPointer, because the earlier worker may delete itself once finished; null or returned
    // both show it stopped before the press returned.
    QPointer<SweepWorker> earlier = driver_.Worker();
    // The new run's range; a last table row of 1000 then proves the shown points are the new
    // run's, not the 0.1-step run's.
    driver_.SetRange("10", "1000", "10");
    driver_.PressDefaultExample();
    QVERIFY(!earlier || earlier->BodyReturned());
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Running"));
    QVERIFY(!driver_.Paused());
    VerifyDefaultRun();
    QCOMPARE(driver_.resultTable()->Cells(0, 100), QStringLiteral("1000"));
  }

  // ---- "デフォルト値"

  void defaultValuesByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("donorDensity");
    QTest::addColumn<QString>("acceptorDensity");
    // The mode decides which density fields get the built-in value: the other keeps its typed
    // text.
    QTest::newRow("donors only") << int(DopingMode::DonorsOnly) << "1e16" << "typed3";
    QTest::newRow("acceptors only") << int(DopingMode::AcceptorsOnly) << "typed1" << "1e10";
    QTest::newRow("both") << int(DopingMode::Both) << "1e16" << "1e10";
  }

  void defaultValuesByMode() {
    QFETCH(int, mode);
    QFETCH(QString, donorDensity);
    QFETCH(QString, acceptorDensity);
    driver_.ChooseDopingMode(DopingMode(mode));
    // Germanium with P and In: the expected Eg0 and levels are taken from these selections, not
    // from the typed "9".
    driver_.sampleCombo()->SetItemIndex(int(Material::Ge));
    driver_.donorSpeciesCombo()->SetItemIndex(2);     // P
    driver_.acceptorSpeciesCombo()->SetItemIndex(3);  // In
    driver_.donorDensityEdit()->setText("typed1");
    driver_.acceptorDensityEdit()->setText("typed3");
    driver_.eg0Edit()->setText("9");
    WindowDriver::WriteListRow(driver_.donorList(), 1, "As", "5e15", "54");
    driver_.Lists().SetRowCounts(1, driver_.Lists().AcceptorRows());
    // The buttons are set as during a run, yet the pattern stays Idle and no list row, count, mode
    // or sample changes.
    driver_.runButton()->setEnabled(false);
    driver_.abortButton()->setEnabled(true);
    driver_.Defaults().ApplyDefaultValues();
    QCOMPARE(driver_.donorDensityEdit()->text(), donorDensity);
    QCOMPARE(driver_.acceptorDensityEdit()->text(), acceptorDensity);
    QCOMPARE(driver_.eg0Edit()->text(), QStringLiteral("0.7437"));
    QCOMPARE(driver_.donorLevelEdit()->text(), QStringLiteral("12"));
    QCOMPARE(driver_.acceptorLevelEdit()->text(), QStringLiteral("10"));
    QCOMPARE(RowCells(driver_.donorList(), 1), (QStringList{"As", "5e15", "54"}));
    QCOMPARE(driver_.Lists().DonorRows(), 1);
    QCOMPARE(driver_.dopingModeGroup()->ItemIndex(), mode);
    QCOMPARE(driver_.sampleCombo()->ItemIndex(), int(Material::Ge));
    QCOMPARE(driver_.Defaults().DefaultExampleCount(), 0);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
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
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "1000", "10");
    if (paused) {
      // The run is held at point 5; applying the values must keep the Paused pattern and the
      // resume button, or the run could not go on.
      QVERIFY(driver_.StartPausedAt(5));
      driver_.Defaults().ApplyDefaultValues();
      QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Paused"));
      QVERIFY(driver_.Paused());
      QVERIFY(driver_.resumeButton()->isEnabled());
      driver_.Runs().ResumeRun();
    } else {
      // Applied inside point 5's visit on the UI thread, where the pattern must still be Running.
      driver_.AtPoint = [this](int point) {
        if (point != 5) return;
        driver_.Defaults().ApplyDefaultValues();
        QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Running"));
      };
      driver_.Start();
    }
    WAIT_FOR_RUN_END(driver_);
    // All 100 points arrive, so applying the values during the run neither stopped nor restarted
    // it.
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 100);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }
};

QTEST_MAIN(DefaultCommandsTest)
#include "DefaultCommandsTest.moc"
