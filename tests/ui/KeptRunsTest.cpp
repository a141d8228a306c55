// SPDX-License-Identifier: GPL-3.0-or-later
// The 結果 menu through the window: a run kept and drawn, its dialog's
// actions on the store, its inputs put back and run again to the same
// numbers, files opened to compare computed as kept runs, and measured
// data opened, drawn on their charts and listed with the kept runs.

#include <QtTest>

#include <QPushButton>
#include <QTableWidget>

#include "WindowDriver.h"
#include "ui/KeptRunCommands.h"
#include "ui/MainWindow.h"
#include "ui/ResultView.h"
#include "ui/RunCommands.h"
#include "widgets/KeptRunsDialog.h"
#include "widgets/MeasuredMarkers.h"
#include "widgets/RunCurves.h"

using namespace olvasti;
using namespace olvasti::test;

class KeptRunsTest : public QObject {
  Q_OBJECT

  WindowDriver d_;

  const RunStore& Runs() const { return d_.Runs().Controller().Runs(); }
  KeptRunCommands& Kept() const { return d_.Window().Kept(); }

  void RunWorkedCase() {
    d_.SetUpWorkedCase();
    d_.SetRange("300", "400", "50");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
  }

 private slots:
  void init() { d_.Open(); }
  void cleanup() { d_.Close(); }

  void nothingToKeepBeforeARun() {
    Kept().KeepCurrentRun();
    QCOMPARE(Runs().Kept().size(), std::size_t{0});
    QCOMPARE(d_.Messages().size(), 1);
  }

  // Kept, the run is drawn on every chart under the next one, and the
  // legend names both; the dialog's actions change the store.
  void keptRunIsDrawnAndTheDialogActsOnIt() {
    RunWorkedCase();
    Kept().KeepCurrentRun();
    QCOMPARE(Runs().Kept().size(), std::size_t{1});
    for (RunCurves* curves : d_.Results().KeptRunCurves()) QCOMPARE(curves->DrawnRuns().size(), std::size_t{1});
    RunWorkedCase();
    RunCurves* electrons = d_.Results().KeptRunCurves()[0];
    QVERIFY(electrons->LegendShown());
    QCOMPARE(electrons->LegendNames().size(), std::size_t{2});

    Kept().ShowKeptRuns();
    KeptRunsDialog* dialog = Kept().Dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->Table()->rowCount(), 1);
    emit dialog->VisibleChanged(0, false);
    QVERIFY(!Runs().KeptAt(0).Visible);
    QVERIFY(electrons->DrawnRuns().empty());
    QVERIFY(!electrons->LegendShown());
    emit dialog->Renamed(0, QStringLiteral("before"));
    QCOMPARE(Runs().KeptAt(0).Name, std::string("before"));
    emit dialog->Removed(0);
    QVERIFY(Runs().Kept().empty());
    QCOMPARE(dialog->Table()->rowCount(), 0);
  }

  // "入力に戻す": the kept run's inputs in the window, and a run of them
  // gives the very numbers of the kept run.
  void restoredInputsRunToTheSameNumbers() {
    RunWorkedCase();
    Kept().KeepCurrentRun();
    d_.OpenFile(TestData("degenerate-fermi-dirac.n_p"));
    WAIT_FOR_RUN_END(d_);
    Kept().ShowKeptRuns();
    emit Kept().Dialog()->RestoreRequested(0);
    QVERIFY(Runs().Current().Empty());  // the results of the inputs replaced go
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    const std::vector<ResultRecord>& again = Runs().Current().Points;
    const std::vector<ResultRecord>& kept = Runs().KeptAt(0).Points;
    QCOMPARE(again.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      QCOMPARE(again[i].T(), kept[i].T());
      QCOMPARE(again[i].Shown().n, kept[i].Shown().n);
      QCOMPARE(again[i].Shown().EF, kept[i].Shown().EF);
    }
  }

  // Files opened to compare become kept runs named after them; a damaged
  // one is named in one message at the end, and the others still come.
  void comparedFilesBecomeKeptRuns() {
    QSignalSpy ended(&Kept(), &KeptRunCommands::ComparisonEnded);
    Kept().CompareFiles({TestData("worked-example.n_p"), TestData("degenerate-fermi-dirac.n_p"),
                         TestData("negative-gap.n_p")});
    QVERIFY(ended.wait(60000));
    QCOMPARE(Runs().Kept().size(), std::size_t{2});
    QCOMPARE(Runs().KeptAt(0).Name, std::string("worked-example"));
    QCOMPARE(Runs().KeptAt(1).Name, std::string("degenerate-fermi-dirac"));
    QCOMPARE(d_.Messages().size(), 1);
    QVERIFY(Runs().Current().Empty());
  }

  // Measured data: a good file becomes a set drawn on the n chart alone;
  // a damaged one is named in one message with its line; hidden and
  // removed through the dialog, where it follows the kept runs.
  void measuredDataAreDrawnAndListed() {
    RunWorkedCase();
    Kept().KeepCurrentRun();
    d_.Dialogs().FileNames.push_back(TestData("measured-n.csv"));
    d_.Action("measuredAction")->trigger();
    QCOMPARE(Runs().Measured().size(), std::size_t{1});
    QCOMPARE(Runs().MeasuredAt(0).Name, std::string("measured-n"));
    QVERIFY(d_.Messages().isEmpty());
    // Files refused: one message naming each, none added.
    Kept().AddMeasuredFiles({TestData("measured-bad.csv"), TestData("no-such-file.csv")});
    QCOMPARE(Runs().Measured().size(), std::size_t{1});
    QCOMPARE(d_.Messages().size(), 1);
    const QStringList lines = d_.Messages()[0].split(u'\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].contains(QStringLiteral("measured-bad.csv")) && lines[0].contains(QStringLiteral("3")),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].contains(QStringLiteral("no-such-file.csv")), qPrintable(lines[1]));
    // Its colour is its own, not the kept run's.
    QVERIFY(Runs().MeasuredAt(0).ColourSlot != Runs().KeptAt(0).ColourSlot);

    MeasuredMarkers* electrons = d_.Results().DensityMarkers()[0];
    MeasuredMarkers* holes = d_.Results().DensityMarkers()[1];
    QCOMPARE(electrons->DrawnSets(), std::vector<std::size_t>{0});
    QVERIFY(holes->DrawnSets().empty());
    QVERIFY(!d_.Results().Transport().MeasuredPoints().Shown());
    QCOMPARE(electrons->LegendNames(), std::vector<QString>{QStringLiteral("measured-n")});
    SeriesChart* chart = d_.electronDensityChart();
    chart->FlushRedraw();
    QVERIFY(chart->xAxis->range().contains(1000.0 / 100));  // the run starts at 300 K

    Kept().ShowKeptRuns();
    KeptRunsDialog* dialog = Kept().Dialog();
    QCOMPARE(dialog->Table()->rowCount(), 2);
    const int row = dialog->MeasuredRow(0);
    QCOMPARE(row, 1);
    QVERIFY(!dialog->RestoreButton(row)->isEnabled());
    dialog->Table()->item(row, KeptRunsDialog::kShownColumn)->setCheckState(Qt::Unchecked);
    QVERIFY(!Runs().MeasuredAt(0).Visible);
    QVERIFY(electrons->DrawnSets().empty());
    chart->FlushRedraw();
    QVERIFY(!chart->xAxis->range().contains(1000.0 / 100));
    dialog->RemoveButton(row)->click();
    QVERIFY(Runs().Measured().empty());
    QCOMPARE(Runs().Kept().size(), std::size_t{1});
    QCOMPARE(dialog->Table()->rowCount(), 1);
  }

  void removingAllAsksFirst() {
    RunWorkedCase();
    Kept().KeepCurrentRun();
    d_.Dialogs().Answers.push_back(MessageResult::No);
    Kept().RemoveAllKeptRuns();
    QCOMPARE(Runs().Kept().size(), std::size_t{1});
    d_.Dialogs().Answers.push_back(MessageResult::Yes);
    Kept().RemoveAllKeptRuns();
    QVERIFY(Runs().Kept().empty());
  }

  // With measured data the question names them, and yes removes them too,
  // also when no run is kept.
  void removingAllTakesTheMeasuredDataToo() {
    Kept().AddMeasuredFiles({TestData("measured-n.csv")});
    QCOMPARE(Runs().Measured().size(), std::size_t{1});
    d_.Dialogs().Answers.push_back(MessageResult::No);
    Kept().RemoveAllKeptRuns();
    QCOMPARE(Runs().Measured().size(), std::size_t{1});
    QVERIFY(d_.Messages().back().contains(QStringLiteral("測定データ")));
    d_.Dialogs().Answers.push_back(MessageResult::Yes);
    Kept().RemoveAllKeptRuns();
    QVERIFY(Runs().Measured().empty());
    QVERIFY(d_.Results().DensityMarkers()[0]->DrawnSets().empty());
  }
};

QTEST_MAIN(KeptRunsTest)
#include "KeptRunsTest.moc"
