// Runs through the window: the worker's points and progress, the start
// request's checks and messages, abort, pause, resume, clear, the result
// table and charts, and closing the window during a run.
#include <QtTest>

#include <QPointer>

#include "RunFixture.h"
#include "Tolerance.h"
#include "core/physics/Solver.h"
#include "core/text/ResultFormat.h"
#include "core/text/NumberText.h"
#include "widgets/QtText.h"

using namespace olvasti;
using namespace olvasti::test;

// Registers MessageResult with Qt's metatype system so it can be a QTest data column in
// rangeChecks_data and be fetched with QFETCH.
Q_DECLARE_METATYPE(olvasti::MessageResult)

namespace {

const QString kRunning = QStringLiteral("計算中");
const QString kIdle = QStringLiteral("待機中");
const QString kComplete = QStringLiteral("完 了");

// The number is followed by a space, a percent sign and an ideographic space (U+3000), so a label
// compares equal only with that exact trailing text.
QString Percent(const char* number) { return QString::fromUtf8(number) + QStringLiteral(" %　"); }

// The cells of a table row as the display writes them for a point.
QStringList RowTexts(const CarrierPoint& p) {
  QStringList row;
  for (const std::string& cell : ResultRowTexts(p)) row << QString::fromStdString(cell);
  return row;
}

// Reads the kResultColumns cells of one row left to right; row 0 is the header and result rows
// start at 1.
QStringList TableRow(const TextGrid* grid, int row) {
  QStringList cells;
  for (int c = 0; c < kResultColumns; ++c) cells << grid->Cells(c, row);
  return cells;
}

// "kind|caption|text" of each message, in order.
QStringList MessageLog(const ScriptedDialogs& d) {
  QStringList log;
  for (const auto& m : d.Messages) {
    // Any kind other than Plain or Box is logged as "error", so a new MessageKind would show up
    // here as an error entry.
    const char* kind = m.Kind == MessageKind::Plain ? "plain" : m.Kind == MessageKind::Box ? "box" : "error";
    log << QString::fromLatin1(kind) + u'|' + m.Caption + u'|' + m.Text;
  }
  return log;
}

QString PlainMessage(std::string_view text) {
  // A plain message always carries the application title as its caption, so these strings match
  // MessageLog's "kind|caption|text" entries.
  return QStringLiteral("plain|") + Q(kApplicationTitle) + u'|' + Q(text);
}
QString ErrorMessage(const QString& text) {
  // The error text is wrapped by ErrorBoxText, so the expected entry holds whatever that wrapping
  // adds around the conversion message.
  return QStringLiteral("error|") + Q(kApplicationTitle) + u'|' + ErrorBoxText(text);
}
// The question has its own caption rather than the application title; it is the only "box" kind
// the range checks produce.
const QString kQuestion = QStringLiteral("box|お知らせ|処理に時間がかかりますがよろしいですか");

}  // namespace

class RunTest : public QObject {
  Q_OBJECT

  TRunFixture f_;
  MainWindow& form() { return *f_.Form; }

  // Puts something into the table, the charts and Edit8 that a start must
  // empty and a refused start must leave.
  void ShowEarlierResults() {
    // A worker built on the window only to hold one 300 K point; AppendPoint writes it into table
    // row 1 and all four charts.
    SweepWorker earlier(form());
    earlier.Point = SolveFermiLevel(300, MaterialConstants(Material::Si), kWorkedDonors, kWorkedAcceptors);
    form().AppendPoint(earlier);
    form().Edit8->setText(QStringLiteral("earlier"));
    // AppendPoint also records a snapshot through the fixture, so the list is emptied to keep that
    // earlier point out of the run's counts.
    f_.Shots.clear();
  }

 private slots:
  void init() { f_.Open(); }
  void cleanup() { f_.Close(); }

  // ---- the default run, point by point

  void defaultRunShowsEveryPointAndItsProgress() {
    // A range of 10 to 1000 K in steps of 10 gives 100 points, and the bar spans the end minus the
    // start, 990.
    SetUpWorkedCase(form());
    SetRange(form(), "10", "1000", "10");
    Start(form());
    // The request sets the Running buttons before it returns, before the worker has shown any
    // point.
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Running"));
    OLVASTI_WAIT_RUN_END(f_.Form);

    // One snapshot per visit of the worker to the UI thread, so 100 points give 100 snapshots.
    QCOMPARE(f_.Shots.size(), size_t{100});
    // Progress k shows after point k, at the visit of point k + 1.
    QCOMPARE(f_.Shots[0].Label, QString());
    QCOMPARE(f_.Shots[0].Status, kIdle);
    // After point 1 at 10 K the bar value is 0, and 0 / 990 gives 0 %.
    QCOMPARE(f_.Shots[1].Label, Percent("0"));
    QCOMPARE(f_.Shots[1].Status, kRunning);
    QCOMPARE(f_.Shots[1].BarMax, 990);
    QCOMPARE(f_.Shots[2].Label, Percent("1"));
    QCOMPARE(f_.Shots[2].BarValue, 10);
    // Point 51 is at 510 K: the bar value is 510 - 10 = 500, and 500 / 990 = 50.5 % is shown as
    // 51.
    QCOMPARE(f_.Shots[51].Label, Percent("51"));
    QCOMPARE(f_.Shots[51].BarValue, 500);
    QCOMPARE(f_.Shots[99].Label, Percent("99"));
    // After the point at 1000 K.
    QCOMPARE(form().Label73->text(), kComplete);
    QCOMPARE(form().ProgressBar1->value(), 0);
    QCOMPARE(form().StatusBar1->PanelText(), kIdle);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
    QCOMPARE(form().PauseFlag, 0);

    const TextGrid* table = form().StringGrid1;
    // There is one header row plus one row per point.
    QCOMPARE(table->RowCount(), 101);
    QCOMPARE(table->ColCount(), 5);
    QCOMPARE(table->ColWidth(0), 50);
    QCOMPARE(TableRow(table, 0),
             (QStringList{"温度Ｔ[K]", "n(T)[cm^-3]", "p(T)[cm^-3]", "フェルミ準位EF[eV]", "禁制帯幅Eg[eV]"}));
    for (int row : {1, 2, 51, 100}) {
      // Row k holds the point at 10·k K, so rows 1, 2, 51 and 100 are 10, 20, 510 and 1000 K.
      const double T = 10.0 * row;
      QCOMPARE(TableRow(table, row),
               RowTexts(SolveFermiLevel(T, MaterialConstants(Material::Si), kWorkedDonors, kWorkedAcceptors)));
    }
    for (SeriesChart* chart : {form().Chart1, form().Chart2, form().Chart3, form().Chart4})
      QCOMPARE(chart->PointCount(), 100);
    // The type and carrier fields keep the judgement of the last point: the worked case is n-type
    // with electrons.
    QCOMPARE(form().Edit8->text(), QStringLiteral("n形半導体"));
    QCOMPARE(form().Edit19->text(), QStringLiteral("電子"));
  }

  // ---- ranges: which points, and how the progress ends

  void sweepRanges_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("firstT");
    QTest::addColumn<QString>("lastT");
    QTest::addColumn<QString>("afterFirst");  // the label after point 1
    QTest::addColumn<QString>("finalLabel");
    QTest::addColumn<QString>("finalStatus");
    // The end is raised to 100 after the first point, so 100 is reached.
    QTest::newRow("10 to 99.5") << "10" << "99.5" << "10" << 10 << "10" << "100" << Percent("0")
                                << kComplete << kIdle;
    // End raised to 96, StepCount 8: the point at 90 K reaches 100 %.
    QTest::newRow("10 to 95.5") << "10" << "95.5" << "10" << 9 << "10" << "90" << Percent("0")
                                << kComplete << kIdle;
    // Start raised to 11: the percentage starts below 0 and ends at 94.
    QTest::newRow("10.5 to 20") << "10.5" << "20" << "1" << 10 << "10.5" << "19.5"
                                << Percent("-5.6") << Percent("94") << kRunning;
    // Raised span of one kelvin, step 5: no whole step, one point, complete.
    QTest::newRow("span shorter than one step") << "10" << "10.5" << "5" << 1 << "10" << "10"
                                                << QString() << kComplete << kIdle;
    // Asked first (answered OK); the rows still follow points + 1.
    QTest::newRow("step below 1") << "10" << "20" << "0.5" << 21 << "10" << "20" << Percent("0")
                                  << kComplete << kIdle;
  }

  void sweepRanges() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, step);
    QFETCH(int, points);
    QFETCH(QString, firstT);
    QFETCH(QString, lastT);
    QFETCH(QString, afterFirst);
    QFETCH(QString, finalLabel);
    QFETCH(QString, finalStatus);
    SetUpWorkedCase(form());
    SetRange(form(), start, end, step);
    Start(form());
    OLVASTI_WAIT_RUN_END(f_.Form);
    // Every point is shown once, so the snapshot count equals the point count.
    QCOMPARE(int(f_.Shots.size()), points);
    QCOMPARE(form().StringGrid1->RowCount(), points + 1);
    QCOMPARE(form().StringGrid1->Cells(0, 1), firstT);
    QCOMPARE(form().StringGrid1->Cells(0, points), lastT);
    // A one-point run has no second visit, so there is no label after point 1 to check.
    if (points > 1) QCOMPARE(f_.Shots[1].Label, afterFirst);
    QCOMPARE(form().Label73->text(), finalLabel);
    QCOMPARE(form().StatusBar1->PanelText(), finalStatus);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
  }

  // The worker converts the fields itself when it starts: a start above the
  // end there gives no point, and the end steps run at once.
  void workerStartAboveEndGivesNoPoint() {
    // Start is called with the worked case's valid range, so the request's checks pass; the range
    // is changed only afterwards.
    SetUpWorkedCase(form());
    ShowEarlierResults();
    Start(form());
    // Before the worker's first visit to the UI thread.
    SetRange(form(), "500", "100", "10");
    OLVASTI_WAIT_RUN_END(f_.Form);
    // No point was computed, yet the run still ends normally: the status goes back to idle and the
    // buttons to Idle.
    QCOMPARE(f_.Shots.size(), size_t{0});
    QCOMPARE(form().Chart1->PointCount(), 0);
    // The request had already emptied the table, the charts and the label, so ShowEarlierResults'
    // point is gone even though no new one arrives.
    QCOMPARE(form().StringGrid1->Cells(0, 1), QString());
    QCOMPARE(form().Label73->text(), QString());
    QCOMPARE(form().StatusBar1->PanelText(), kIdle);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
  }

  // ---- the start request's question and messages

  void rangeChecks_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("step");
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("starts");
    const QString endNotAbove = PlainMessage("終了値を開始値より大きくしてください");
    const QString aboveLimit = PlainMessage("開始値または終了値を1000より大きくしないでください");
    // Any step below 1 asks the question first; Cancel ends the request at once, so no later check
    // runs and nothing is shown.
    QTest::newRow("step 0.5, Cancel") << "10" << "1000" << "0.5" << MessageResult::Cancel
                                      << QStringList{kQuestion} << false;
    QTest::newRow("step 1 asks nothing") << "10" << "20" << "1" << MessageResult::Ok << QStringList{}
                                         << true;
    QTest::newRow("start equals end") << "100" << "100" << "10" << MessageResult::Ok
                                      << QStringList{endNotAbove} << false;
    // The question comes before the range checks: after OK, 100 to 50 still fails with the
    // end-not-above message.
    QTest::newRow("100 to 50 step 0.5") << "100" << "50" << "0.5" << MessageResult::Ok
                                        << QStringList{kQuestion, endNotAbove} << false;
    // The end-above-start check runs before the limit check, so 1200 to 900 reports only the order
    // and not the limit.
    QTest::newRow("1200 to 900") << "1200" << "900" << "10" << MessageResult::Ok
                                 << QStringList{endNotAbove} << false;
    QTest::newRow("10 to 1200") << "10" << "1200" << "10" << MessageResult::Ok
                                << QStringList{aboveLimit} << false;
    // The limit is exclusive: an end of exactly 1000 passes.
    QTest::newRow("end 1000 accepted") << "990" << "1000" << "10" << MessageResult::Ok << QStringList{}
                                       << true;
    // A step of 0 is below 1, so the question is asked before the step is refused.
    QTest::newRow("step 0") << "10" << "100" << "0" << MessageResult::Ok
                            << QStringList{kQuestion, PlainMessage("増加幅を0より大きくしてください")}
                            << false;
    QTest::newRow("step below 0") << "10" << "100" << "-1" << MessageResult::Ok
                                  << QStringList{kQuestion, PlainMessage("増加幅を0より大きくしてください")}
                                  << false;
    // The start check does not ask the question, because the step of 10 is not below 1.
    QTest::newRow("start 0") << "0" << "100" << "10" << MessageResult::Ok
                             << QStringList{PlainMessage("開始値を0より大きくしてください")} << false;
    QTest::newRow("start below 0") << "-5" << "100" << "10" << MessageResult::Ok
                                   << QStringList{PlainMessage("開始値を0より大きくしてください")} << false;
  }

  void rangeChecks() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, step);
    QFETCH(MessageResult, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, starts);
    SetUpWorkedCase(form());
    ShowEarlierResults();
    SetRange(form(), start, end, step);
    // The answer is queued every time but only used when the question is asked; rows with no
    // question leave it unused.
    f_.Dialogs->Answers.push_back(answer);
    Start(form());
    QCOMPARE(MessageLog(*f_.Dialogs), messages);
    // The values read are stored whatever follows.
    QCOMPARE(form().CurrentRange.Start, StrToFloat(start.toStdString()));
    QCOMPARE(form().CurrentRange.End, StrToFloat(end.toStdString()));
    QCOMPARE(form().CurrentRange.Step, StrToFloat(step.toStdString()));
    // An accepted request clears Edit8 before the worker shows anything, which is why the earlier
    // text is gone here.
    if (starts) {
      QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Running"));
      QCOMPARE(form().Edit8->text(), QString());
      OLVASTI_WAIT_RUN_END(f_.Form);
      QVERIFY(!f_.Shots.empty());
      return;
    }
    // Nothing is cleared and nothing starts.
    QVERIFY(form().CurrentWorker == nullptr);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
    QCOMPARE(form().Edit8->text(), QStringLiteral("earlier"));
    // The earlier point is still in the chart and in table row 1, so a refused request clears
    // nothing.
    QCOMPARE(form().Chart1->PointCount(), 1);
    QCOMPARE(form().StringGrid1->Cells(0, 1), QStringLiteral("300"));
  }

  // A conversion error ends the request at the failing field; the fields
  // before it are already stored.
  void fieldNotANumberEndsTheRequest() {
    SetUpWorkedCase(form());
    ShowEarlierResults();
    // The end field fails to convert, so the step field after it is never read.
    SetRange(form(), "250", "abc", "0.5");
    Start(form());
    QCOMPARE(MessageLog(*f_.Dialogs),
             QStringList{ErrorMessage(QStringLiteral("'abc' は浮動小数点数ではありません"))});
    QCOMPARE(form().CurrentRange.Start, 250.0);
    // End keeps its previous value of 0 because the request stops before storing it.
    QCOMPARE(form().CurrentRange.End, 0.0);
    QVERIFY(form().CurrentWorker == nullptr);
    QCOMPARE(form().Chart1->PointCount(), 1);
    QCOMPARE(form().Edit8->text(), QStringLiteral("earlier"));
  }

  // A refused request leaves a run in progress as it was.
  void refusedRequestLeavesThePausedRunAlone() {
    SetUpWorkedCase(form());
    SetRange(form(), "10", "1000", "10");
    // The fixture calls AtPoint during each visit of the worker; pressing Button4 at visit 3
    // pauses the run with three points shown.
    f_.AtPoint = [this](int point) {
      if (point == 3) form().Button4Click();
    };
    Start(form());
    // The pause lands from the worker's thread, so the test polls for up to a minute.
    QTRY_COMPARE_WITH_TIMEOUT(form().PauseFlag, 1, 60000);
    SweepWorker* paused = form().CurrentWorker;
    // An end of 1200 fails the limit check, which gives exactly one message.
    form().Edit6->setText(QStringLiteral("1200"));
    Start(form());
    QCOMPARE(f_.Dialogs->Messages.size(), size_t{1});
    // The refused request neither stops nor replaces the paused worker, and its pause flag stays
    // set.
    QCOMPARE(form().CurrentWorker, paused);
    QVERIFY(form().RunInProgress());
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Paused"));
    QCOMPARE(form().PauseFlag, 1);
    QCOMPARE(form().Chart1->PointCount(), 3);
    // Button5 resumes the same run, which then completes all 100 points.
    form().Button5Click();
    OLVASTI_WAIT_RUN_END(f_.Form);
    QCOMPARE(form().Chart1->PointCount(), 100);
  }

  // ---- the lists as the worker reads them

  void listCellNotANumber_data() {
    QTest::addColumn<bool>("donor");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("named");
    QTest::newRow("donor density") << true << "1e16x" << "39" << "1e16x";
    // An empty level cell is not a number either; the message then quotes an empty string.
    QTest::newRow("donor level missing") << true << "1e16" << "" << "";
    QTest::newRow("acceptor density missing") << false << "" << "45" << "";
    // A space inside the number makes the cell fail to convert, and the whole cell text is quoted.
    QTest::newRow("acceptor level") << false << "1e10" << "4 5" << "4 5";
  }

  // The run ends before any point, the window returns to Idle, and the
  // error names the text.
  void listCellNotANumber() {
    QFETCH(bool, donor);
    QFETCH(QString, density);
    QFETCH(QString, level);
    QFETCH(QString, named);
    SetUpWorkedCase(form());
    // List row 1 is overwritten, replacing the worked case's first entry in the chosen list.
    WriteListRow(donor ? form().StringGrid2 : form().StringGrid3, 1, "X", density, level);
    SetRange(form(), "10", "1000", "10");
    Start(form());
    // The worker reads the lists before its first point, so the bad cell ends the run with no
    // snapshot.
    OLVASTI_WAIT_RUN_END(f_.Form);
    QCOMPARE(MessageLog(*f_.Dialogs),
             QStringList{ErrorMessage(u'\'' + named + QStringLiteral("' は浮動小数点数ではありません"))});
    QCOMPARE(f_.Shots.size(), size_t{0});
    QCOMPARE(form().Chart1->PointCount(), 0);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
    QCOMPARE(form().StatusBar1->PanelText(), kIdle);
  }

  // Up to 100 entries a list: the 101st stops the run before any point
  // instead of being left out of the solve.
  void listLimit_data() {
    QTest::addColumn<int>("donors");
    QTest::addColumn<bool>("runs");
    QTest::newRow("100 donors") << 100 << true;
    QTest::newRow("101 donors") << 101 << false;
  }

  void listLimit() {
    QFETCH(int, donors);
    QFETCH(bool, runs);
    SetUpWorkedCase(form());
    // Rows 1 to donors each get a distinct density (1e12, 2e12, ...) and a level of 39.
    for (int row = 1; row <= donors; ++row)
      WriteListRow(form().StringGrid2, row, "Sb", QString::number(row) + "e12", "39");
    // 300 and 310 K give two points, enough to show that the run went ahead.
    SetRange(form(), "300", "310", "10");
    Start(form());
    OLVASTI_WAIT_RUN_END(f_.Form);
    if (runs) {
      QCOMPARE(f_.Shots.size(), size_t{2});
      QVERIFY(f_.Dialogs->Messages.empty());
      return;
    }
    QCOMPARE(f_.Shots.size(), size_t{0});
    QCOMPARE(MessageLog(*f_.Dialogs),
             QStringList{ErrorMessage(QStringLiteral("ドナーは100個までにしてください"))});
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
  }

  // The judgement reads the density cells as they stand at each point.
  void judgementReadsTheCellsAtEachPoint() {
    SetUpWorkedCase(form());
    SetRange(form(), "100", "600", "100");
    f_.AtPoint = [this](int point) {
      // Cell (1, 1) of the acceptor list is its first density; 1e16 changes the judgement read at
      // later points.
      if (point == 3) form().StringGrid3->SetCells(1, 1, QStringLiteral("1e16"));
    };
    Start(form());
    OLVASTI_WAIT_RUN_END(f_.Form);
    QCOMPARE(f_.Shots.size(), size_t{6});
    // Snapshot 2 belongs to the visit of point 3, when the cell was changed; the judgement there
    // still comes from the old density.
    QCOMPARE(f_.Shots[2].PnType, QStringLiteral("n形半導体"));
    QCOMPARE(f_.Shots[2].Carrier, QStringLiteral("電子"));
    // From snapshot 3 on, the judgement reads the new density and gives an intrinsic type with an
    // undecided carrier.
    QCOMPARE(f_.Shots[3].PnType, QStringLiteral("真性半導体"));
    QCOMPARE(f_.Shots[3].Carrier, QStringLiteral("電子？正孔？"));
    // The solve keeps the numbers read at the start.
    QCOMPARE(TableRow(form().StringGrid1, 4),
             RowTexts(SolveFermiLevel(400, MaterialConstants(Material::Si), kWorkedDonors, kWorkedAcceptors)));
  }

  // ---- the material in force

  void sampleSwitchedFromSiToGeDuringARun() {
    SetUpWorkedCase(form());
    SetRange(form(), "100", "600", "100");
    f_.AtPoint = [this](int point) {
      // Unlike the lists, the material is read again at each point, so a switch during visit 3
      // applies from point 4.
      if (point == 3) form().ComboBox1->SetItemIndex(int(Material::Ge));
    };
    Start(form());
    OLVASTI_WAIT_RUN_END(f_.Form);
    QCOMPARE(f_.Shots.size(), size_t{6});
    // Row 3 (300 K) was solved before the switch and keeps silicon's constants.
    QCOMPARE(TableRow(form().StringGrid1, 3),
             RowTexts(SolveFermiLevel(300, MaterialConstants(Material::Si), kWorkedDonors, kWorkedAcceptors)));
    QCOMPARE(TableRow(form().StringGrid1, 4),
             RowTexts(SolveFermiLevel(400, MaterialConstants(Material::Ge), kWorkedDonors, kWorkedAcceptors)));
    QCOMPARE(TableRow(form().StringGrid1, 6),
             RowTexts(SolveFermiLevel(600, MaterialConstants(Material::Ge), kWorkedDonors, kWorkedAcceptors)));
  }

  // With nothing selected, the detail fields are used as typed.
  void noMaterialUsesTheDetailFields() {
    SetUpWorkedCase(form());
    // Text that is not an item leaves no material selected, so the solve takes its constants from
    // Edit9 to Edit14.
    form().ComboBox1->SetText(QStringLiteral("試料"));
    const QStringList typed{"0.75", "4.8", "240", "0.2", "0.3", "4"};
    QLineEdit* fields[] = {form().Edit9, form().Edit10, form().Edit11,
                           form().Edit12, form().Edit13, form().Edit14};
    for (int i = 0; i < 6; ++i) fields[i]->setText(typed[i]);
    SetRange(form(), "300", "310", "10");
    Start(form());
    OLVASTI_WAIT_RUN_END(f_.Form);
    // The six values are in the same order as Edit9 to Edit14.
    const SampleParams sample{0.75, 4.8, 240, 0.2, 0.3, 4};
    QCOMPARE(TableRow(form().StringGrid1, 1),
             RowTexts(SolveFermiLevel(300, sample, kWorkedDonors, kWorkedAcceptors)));
  }

  // ---- abort, pause, resume

  void abortWhileRunning_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
  }

  // Requested during the visit of point 5: that point is shown, no other.
  void abortWhileRunning() {
    QFETCH(bool, paused);
    SetUpWorkedCase(form());
    SetRange(form(), "10", "1000", "10");
    f_.AtPoint = [this, paused](int point) {
      // Only the visit of point 5 acts; the other visits return at once.
      if (point != 5) return;
      if (paused) {
        form().Button4Click();
        return;
      }
      form().Button3Click();
      // Inside the visit, the abort already shows the Idle buttons before the callback returns.
      QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
    };
    Start(form());
    if (paused) {
      QTRY_COMPARE_WITH_TIMEOUT(form().PauseFlag, 1, 60000);
      QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Paused"));
      form().Button3Click();
      // Idle at once, before the worker has ended.
      QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
      QCOMPARE(form().PauseFlag, 0);
    }
    OLVASTI_WAIT_RUN_END(f_.Form);
    // Point 5 counts as shown, and no later point follows, whether the run was running or paused.
    QCOMPARE(f_.Shots.size(), size_t{5});
    // One header row plus five point rows.
    QCOMPARE(form().StringGrid1->RowCount(), 6);
    // The progress of point 4 (40 K) is the last: the aborted point's never
    // shows, and the panel keeps "計算中".
    QCOMPARE(form().Label73->text(), Percent("3"));
    QCOMPARE(form().StatusBar1->PanelText(), kRunning);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
  }

  // Abort from outside a visit: at most one more point.
  void abortBetweenPoints() {
    SetUpWorkedCase(form());
    // A step of 0.1 from 1 to 1000 gives thousands of points, so the run is still going when the
    // abort is pressed.
    SetRange(form(), "1", "1000", "0.1");
    Start(form());
    QTRY_VERIFY_WITH_TIMEOUT(f_.Shots.size() >= 3, 60000);
    const size_t shown = f_.Shots.size();
    form().Button3Click();
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
    OLVASTI_WAIT_RUN_END(f_.Form);
    // The worker may finish the point it is computing, so one snapshot beyond the count seen at
    // the abort is allowed.
    QVERIFY(f_.Shots.size() <= shown + 1);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
  }

  void pauseAndResume_data() {
    QTest::addColumn<bool>("withButton4");
    QTest::newRow("pause button again") << true;
    QTest::newRow("resume button") << false;
  }

  void pauseAndResume() {
    QFETCH(bool, withButton4);
    SetUpWorkedCase(form());
    SetRange(form(), "10", "1000", "10");
    f_.AtPoint = [this](int point) {
      if (point == 5) form().Button4Click();
    };
    Start(form());
    QTRY_COMPARE_WITH_TIMEOUT(form().PauseFlag, 1, 60000);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Paused"));
    // Held at its check point: the worker computes nothing more.
    QTest::qWait(50);
    QCOMPARE(f_.Shots.size(), size_t{5});
    QVERIFY(form().RunInProgress());
    if (withButton4)
      form().Button4Click();
    else
      form().Button5Click();
    // Both Button4 while paused and Button5 resume, clearing the pause flag and setting the
    // Running buttons at once.
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Running"));
    QCOMPARE(form().PauseFlag, 0);
    OLVASTI_WAIT_RUN_END(f_.Form);
    QCOMPARE(f_.Shots.size(), size_t{100});
    // The progress of point 5 shows after the resume, before point 6.
    QCOMPARE(f_.Shots[5].Label, Percent("4"));
    QCOMPARE(form().Label73->text(), kComplete);
  }

  // Abort, pause and resume with no run: nothing breaks, the buttons follow
  // their handlers.
  void runButtonsWithoutARun() {
    // With no run, Button4 still sets the flag and Button5 clears it: the handlers change the flag
    // whether or not a worker exists.
    form().Button4Click();
    QCOMPARE(form().PauseFlag, 1);
    form().Button5Click();
    QCOMPARE(form().PauseFlag, 0);
    form().Button3Click();
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
    // And after a run has ended: the worker is gone, the pointer with it.
    SetUpWorkedCase(form());
    SetRange(form(), "300", "310", "10");
    Start(form());
    OLVASTI_WAIT_RUN_END(f_.Form);
    // Processes pending events so the ended run's cleanup has run before the buttons are pressed.
    QTest::qWait(0);
    form().Button4Click();
    // Two presses of Button4 leave the flag at 0, which the check below depends on.
    form().Button4Click();
    form().Button3Click();
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
    QCOMPARE(form().PauseFlag, 0);
  }

  // ---- clear and a second run

  void clearEmptiesListsTableAndCharts() {
    SetUpWorkedCase(form());
    SetRange(form(), "10", "100", "10");
    Start(form());
    OLVASTI_WAIT_RUN_END(f_.Form);
    // Text is typed into the entry field so the clear has something to empty there.
    form().Edit1->setText("1e15");
    form().Button2Click();
    for (QLineEdit* e : {form().Edit1, form().Edit2, form().Edit3, form().Edit4})
      QCOMPARE(e->text(), QString());
    // Rows and columns 0 to 4 of all three grids, header rows included, are empty after the clear.
    for (TextGrid* grid : {form().StringGrid1, form().StringGrid2, form().StringGrid3})
      for (int row = 0; row <= 4; ++row)
        for (int col = 0; col <= 4; ++col) QCOMPARE(grid->Cells(col, row), QString());
    QCOMPARE(form().StringGrid1->RowCount(), 11);  // counts stay
    for (SeriesChart* chart : {form().Chart1, form().Chart2, form().Chart3, form().Chart4})
      QCOMPARE(chart->PointCount(), 0);
    QCOMPARE(form().DonorRows, 0);
    QCOMPARE(form().AcceptorRows, 0);
    // The range fields, the type field and the progress label are not touched by the clear.
    QCOMPARE(form().Edit5->text(), QStringLiteral("10"));
    QCOMPARE(form().Edit6->text(), QStringLiteral("100"));
    QCOMPARE(form().Edit8->text(), QStringLiteral("n形半導体"));
    QCOMPARE(form().Label73->text(), kComplete);
    // The next donor lands in row 1.
    form().ComboBox2->SetItemIndex(0);
    form().Edit1->setText("2e16");
    form().Edit2->setText("39");
    form().AddDonor();
    QCOMPARE(form().StringGrid2->Cells(1, 1), QStringLiteral("2e16"));
    QCOMPARE(form().StringGrid2->Cells(1, 0), QStringLiteral("ドナー密度ND"));
  }

  void secondRunAfterACompletedOne() {
    SetUpWorkedCase(form());
    SetRange(form(), "10", "1000", "10");
    Start(form());
    OLVASTI_WAIT_RUN_END(f_.Form);
    f_.Shots.clear();
    // Captured by reference in the callback below; the values are read after the run ends.
    int rowsAtFirstPoint = 0;
    QString cellAfterFirstRow;
    f_.AtPoint = [&](int point) {
      if (point != 1) return;
      // At the first visit of the second run the table has a header and one row, so the first
      // run's 101 rows are gone.
      rowsAtFirstPoint = form().StringGrid1->RowCount();
      cellAfterFirstRow = form().StringGrid1->Cells(0, 2);
    };
    form().Edit19->setText(QStringLiteral("previous"));
    SetRange(form(), "500", "600", "10");
    Start(form());
    // Emptied by the request; Edit19 waits for the worker.
    QCOMPARE(form().Edit8->text(), QString());
    QCOMPARE(form().Edit19->text(), QStringLiteral("previous"));
    QCOMPARE(form().Chart1->PointCount(), 0);
    QCOMPARE(form().StringGrid1->Cells(0, 5), QString());
    OLVASTI_WAIT_RUN_END(f_.Form);
    QCOMPARE(f_.Shots.size(), size_t{11});
    // The first snapshot already sees one chart point, so the charts were emptied before point 1
    // was added.
    QCOMPARE(f_.Shots[0].Points, 1);
    QCOMPARE(rowsAtFirstPoint, 2);
    QCOMPARE(cellAfterFirstRow, QString());
    QCOMPARE(form().StringGrid1->RowCount(), 12);
    QCOMPARE(form().StringGrid1->Cells(0, 1), QStringLiteral("500"));
    QCOMPARE(form().Edit19->text(), QStringLiteral("電子"));
  }

  // A start while a run is in progress stops that run first: nothing of it
  // shows in the new one.
  void startDuringARunReplacesIt_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
  }

  void startDuringARunReplacesIt() {
    QFETCH(bool, paused);
    SetUpWorkedCase(form());
    // Step 0.1 keeps the first run going long enough to be replaced.
    SetRange(form(), "1", "1000", "0.1");
    f_.AtPoint = [this, paused](int point) {
      if (paused && point == 5) form().Button4Click();
    };
    Start(form());
    if (paused)
      QTRY_COMPARE_WITH_TIMEOUT(form().PauseFlag, 1, 60000);
    else
      QTRY_VERIFY_WITH_TIMEOUT(f_.Shots.size() >= 5, 60000);
    // A QPointer becomes null once the worker is deleted, so the checks below can tell a finished
    // worker from a freed one.
    QPointer<SweepWorker> earlier = form().CurrentWorker;
    // Cleared so the new run is not paused at its own point 5.
    f_.AtPoint = nullptr;
    SetRange(form(), "500", "600", "10");
    Start(form());
    // By the time Start returns, the earlier worker has either finished or already been deleted.
    QVERIFY(!earlier || earlier->Finished());
    QVERIFY(form().CurrentWorker != earlier.data());
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Running"));
    QCOMPARE(form().PauseFlag, 0);
    const size_t before = f_.Shots.size();
    OLVASTI_WAIT_RUN_END(f_.Form);
    // Only the new run's 11 points (500 to 600 in steps of 10) are added, and nothing of the
    // earlier run arrives later.
    QCOMPARE(f_.Shots.size() - before, size_t{11});
    QCOMPARE(form().StringGrid1->RowCount(), 12);
    QCOMPARE(form().StringGrid1->Cells(0, 1), QStringLiteral("500"));
    QCOMPARE(form().Chart1->PointCount(), 11);
    QCOMPARE(form().Label73->text(), kComplete);
    QCOMPARE(PatternName(ButtonPattern(form())), QStringLiteral("Idle"));
    // The earlier worker deletes itself after ending; this waits until that has happened.
    QTRY_VERIFY(earlier.isNull());  // freed itself
  }

  // ---- the display of one point

  void appendPointCells_data() {
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("EF");
    QTest::addColumn<QString>("cellT");
    QTest::addColumn<QString>("cellN");
    QTest::addColumn<QString>("cellEF");
    QTest::addColumn<double>("x");
    // n = 1e22 is shown as 1.0000000E+16 (times 1e-6). EF = -8.01e-20 is shown as -0.5, which is
    // -8.01e-20 / 1.602e-19. The x value is 1000 / T.
    QTest::newRow("T 300, n 1e22") << 300.0 << 1e22 << -8.01e-20 << "300" << "1.0000000E+16" << "-0.5"
                                   << 1000.0 / 300;
    // 2.5e20 × 1e-6 = 2.5e14, 1.602e-19 divided by 1.602e-19 gives 1, and 1000 / 12.5 = 80.
    QTest::newRow("T 12.5") << 12.5 << 2.5e20 << 1.602e-19 << "12.5" << "2.5000000E+14" << "1" << 80.0;
  }

  void appendPointCells() {
    QFETCH(double, T);
    QFETCH(double, n);
    QFETCH(double, EF);
    QFETCH(QString, cellT);
    QFETCH(QString, cellN);
    QFETCH(QString, cellEF);
    QFETCH(double, x);
    // A worker used only as a holder of one point and its row counter; it is never started.
    SweepWorker worker(form());
    worker.Point.T = T;
    worker.Point.n = n;
    worker.Point.p = 1e10;
    worker.Point.EF = static_cast<Extended>(EF);
    worker.Point.Eg = 1.8e-19;
    form().AppendPoint(worker);
    QCOMPARE(worker.RowCounter, 1);
    QCOMPARE(form().StringGrid1->RowCount(), 2);
    QCOMPARE(form().StringGrid1->ColCount(), 5);
    QCOMPARE(form().StringGrid1->ColWidth(0), 50);
    QCOMPARE(form().StringGrid1->Cells(0, 0), QStringLiteral("温度Ｔ[K]"));
    QCOMPARE(form().StringGrid1->Cells(0, 1), cellT);
    QCOMPARE(form().StringGrid1->Cells(1, 1), cellN);
    // p = 1e10 appears as 1.0000000E+4, the same 1e-6 scale as n.
    QCOMPARE(form().StringGrid1->Cells(2, 1), QStringLiteral("1.0000000E+4"));
    QCOMPARE(form().StringGrid1->Cells(3, 1), cellEF);
    // Eg = 1.8e-19 divided by 1.602e-19 gives 1.1235955.
    QCOMPARE(form().StringGrid1->Cells(4, 1), QStringLiteral("1.1235955"));
    for (SeriesChart* chart : {form().Chart1, form().Chart2, form().Chart3, form().Chart4}) {
      QCOMPARE(chart->PointCount(), 1);
      QVERIFY(test::SameToFigures(chart->XValue(0), x, 15));
    }
    QVERIFY(test::SameToFigures(form().Chart1->YValue(0), n * 1e-6, 15));
    // Only four figures are compared, because the EF cell holds a rounded value.
    QVERIFY(test::SameToFigures(form().Chart3->YValue(0), cellEF.toDouble(), 4));
    // A second point takes the next row.
    form().AppendPoint(worker);
    // The row counter lives in the worker, so appending the same worker again moves to row 2.
    QCOMPARE(worker.RowCounter, 2);
    QCOMPARE(form().StringGrid1->RowCount(), 3);
    QCOMPARE(form().Chart1->PointCount(), 2);
  }

  // ---- closing the window during a run

  void closeDuringARun_data() {
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("byClose");
    QTest::newRow("running, closed") << false << true;
    QTest::newRow("paused, closed") << true << true;
    QTest::newRow("running, destroyed") << false << false;
    QTest::newRow("paused, destroyed") << true << false;
  }

  // The worker is stopped and has ended before any control goes away.
  void closeDuringARun() {
    QFETCH(bool, paused);
    QFETCH(bool, byClose);
    SetUpWorkedCase(form());
    // A step of 0.01 gives a run far too long to end by itself during the test.
    SetRange(form(), "1", "1000", "0.01");
    f_.AtPoint = [this, paused](int point) {
      if (paused && point == 5) form().Button4Click();
    };
    Start(form());
    if (paused)
      QTRY_COMPARE_WITH_TIMEOUT(form().PauseFlag, 1, 60000);
    else
      QTRY_VERIFY_WITH_TIMEOUT(f_.Shots.size() >= 5, 60000);
    QPointer<SweepWorker> worker = form().CurrentWorker;
    QVERIFY(worker);
    if (byClose) {
      // close() returns true, and by the time it does the worker has finished and the window has
      // dropped its pointer.
      QVERIFY(form().close());
      QVERIFY(worker->Finished());
      QVERIFY(form().CurrentWorker == nullptr);
    }
    // The fixture's hook is removed before the window is destroyed, so the destruction runs
    // without it.
    f_.Form->AfterAppendPoint = nullptr;
    f_.Form.reset();
    // In the rows that destroy without closing, the destructor stops the worker; the pointer is
    // then either finished or already freed.
    QVERIFY(!worker || worker->Finished());
    QTRY_VERIFY(worker.isNull());
  }
};

QTEST_MAIN(RunTest)
#include "RunTest.moc"
