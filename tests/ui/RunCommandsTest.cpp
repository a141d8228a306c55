// SPDX-License-Identifier: GPL-3.0-or-later
// Runs through the window: the worker's points and progress, the start
// request's checks and messages, abort, pause, resume, clear, the result
// table and charts, and closing the window during a run.
#include <QtTest>

#include <QPointer>
#include <QThread>

#include "Tolerance.h"
#include "WindowDriver.h"
#include "core/physics/Solver.h"
#include "core/sweep/SampleCheck.h"
#include "core/text/NumberText.h"
#include "core/text/ResultFormat.h"
#include "widgets/QtText.h"

using namespace olvasti;
using namespace olvasti::test;

Q_DECLARE_METATYPE(olvasti::MessageResult)

namespace {

const QString kRunning = QStringLiteral("計算中");
const QString kIdle = QStringLiteral("待機中");
const QString kPaused = QStringLiteral("一時停止中");
const QString kAborted = QStringLiteral("中止");
// gap-not-a-number.n_p: Eg(T) is 0/0 at 300 K.
const QString kStoppedAt300 = QStringLiteral("停止: T = 300 K で結果が有限の値になりませんでした");
const QString kComplete = QStringLiteral("完 了");

QString Percent(const char* number) { return QString::fromUtf8(number) + QStringLiteral(" %　"); }

// The cells of a table row as the display writes them for a point.
QStringList RowTexts(const CarrierPoint& p) {
  QStringList row;
  for (const std::string& cell : ResultRowTexts(p)) row << QString::fromStdString(cell);
  return row;
}

QStringList TableRow(const TextGrid* grid, int row) { return RowCells(grid, row, kResultColumns); }

// "kind|caption|text" of each message, in order.
QStringList MessageLog(const ScriptedDialogs& d) {
  QStringList log;
  for (const auto& m : d.Messages) {
    const char* kind = m.Kind == MessageKind::Plain ? "plain" : m.Kind == MessageKind::Box ? "box" : "error";
    log << QString::fromLatin1(kind) + u'|' + m.Caption + u'|' + m.Text;
  }
  return log;
}

QString PlainMessage(std::string_view text) {
  return QStringLiteral("plain|") + Q(kApplicationTitle) + u'|' + Q(text);
}
QString ErrorMessage(const QString& text) {
  return QStringLiteral("error|") + Q(kApplicationTitle) + u'|' + ErrorBoxText(text);
}
// The question before a long run, as the log shows it.
QString Question(const char* text) { return QStringLiteral("box|お知らせ|") + QString::fromUtf8(text); }

// The temperatures of the points kept for export.
std::vector<double> KeptTemperatures(const ResultView& results) {
  std::vector<double> out;
  for (const ResultRecord& r : results.KeptResults()) out.push_back(r.Shown().T);
  return out;
}

}  // namespace

class RunCommandsTest : public QObject {
  Q_OBJECT

  WindowDriver driver_;

  // Puts something into the table, the charts and the conduction type field
  // that a start must empty and a refused start must leave.
  void ShowEarlierResults() {
    driver_.Results().AppendPoint(SweepPoint{WorkedPoint(300), ConductionType::NType});
    driver_.conductionTypeEdit()->setText(QStringLiteral("earlier"));
    driver_.Shots.clear();
  }

 private slots:
  void init() { driver_.Open(); }
  void cleanup() { driver_.Close(); }

  // ---- the default run, point by point

  void defaultRunShowsEveryPointAndItsProgress() {
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "1000", "10");
    driver_.Start();
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Running"));
    WAIT_FOR_RUN_END(driver_);

    const std::vector<PointShot>& shots = driver_.Shots;
    QCOMPARE(shots.size(), size_t{100});
    // Progress k shows after point k, at the visit of point k + 1.
    QCOMPARE(shots[0].Label, QString());
    // The run's state from its start on, before any progress.
    QCOMPARE(shots[0].Status, kRunning);
    QCOMPARE(shots[1].Label, Percent("0"));
    QCOMPARE(shots[1].Status, kRunning);
    QCOMPARE(shots[1].BarMax, 990);
    QCOMPARE(shots[2].Label, Percent("1"));
    QCOMPARE(shots[2].BarValue, 10);
    QCOMPARE(shots[51].Label, Percent("51"));
    QCOMPARE(shots[51].BarValue, 500);
    QCOMPARE(shots[99].Label, Percent("99"));
    // After the point at 1000 K.
    QCOMPARE(driver_.percentLabel()->text(), kComplete);
    QCOMPARE(driver_.progressBar()->value(), 0);
    QCOMPARE(driver_.statusBar()->PanelText(), kIdle);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    QVERIFY(!driver_.Paused());

    const TextGrid* table = driver_.resultTable();
    QCOMPARE(table->RowCount(), 101);
    QCOMPARE(table->ColCount(), 5);
    QCOMPARE(table->ColWidth(0), 50);
    QCOMPARE(TableRow(table, 0),
             (QStringList{"温度Ｔ[K]", "n(T)[cm^-3]", "p(T)[cm^-3]", "フェルミ準位EF[eV]", "禁制帯幅Eg[eV]"}));
    for (int row : {1, 2, 51, 100}) QCOMPARE(TableRow(table, row), RowTexts(WorkedPoint(10.0 * row)));
    for (SeriesChart* chart : driver_.Charts()) QCOMPARE(chart->PointCount(), 100);
    QCOMPARE(driver_.conductionTypeEdit()->text(), QStringLiteral("n形半導体"));
    QCOMPARE(driver_.majorityCarrierEdit()->text(), QStringLiteral("電子"));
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
    // Start raised to 11: the percentage starts below 0 and ends at 94; the
    // run has gone through its range all the same.
    QTest::newRow("10.5 to 20") << "10.5" << "20" << "1" << 10 << "10.5" << "19.5"
                                << Percent("-5.6") << Percent("94") << kIdle;
    // Raised span of one kelvin, step 5: no whole step, one point, complete.
    QTest::newRow("span shorter than one step") << "10" << "10.5" << "5" << 1 << "10" << "10"
                                                << QString() << kComplete << kIdle;
    // The rows follow points + 1 for any step.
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
    driver_.SetUpWorkedCase();
    driver_.SetRange(start, end, step);
    driver_.Start();
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(int(driver_.Shots.size()), points);
    QCOMPARE(driver_.resultTable()->RowCount(), points + 1);
    QCOMPARE(driver_.resultTable()->Cells(0, 1), firstT);
    QCOMPARE(driver_.resultTable()->Cells(0, points), lastT);
    if (points > 1) QCOMPARE(driver_.Shots[1].Label, afterFirst);
    QCOMPARE(driver_.percentLabel()->text(), finalLabel);
    QCOMPARE(driver_.statusBar()->PanelText(), finalStatus);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

  // The run computes what the request read: fields edited after the start
  // request, even before the first point, change nothing of the run.
  void runUsesTheInputsReadAtTheRequest() {
    driver_.SetUpWorkedCase();
    ShowEarlierResults();
    driver_.Start();
    driver_.SetRange("500", "100", "10");
    driver_.eg0Edit()->setText(QStringLiteral("9"));
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.Shots.size(), size_t{100});
    QCOMPARE(driver_.resultTable()->Cells(0, 1), QStringLiteral("10"));
    QCOMPARE(driver_.resultTable()->Cells(0, 100), QStringLiteral("1000"));
    QCOMPARE(driver_.Runs().CurrentRange().Start, 10.0);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

  // ---- the start request's question and messages

  void rangeChecks_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("step");
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("starts");
    const QString endNotAbove = PlainMessage("終了値を開始値より大きくしてください。");
    const QString aboveLimit = PlainMessage("開始値または終了値を1000より大きくしないでください。");
    // The question comes for a run expected to take more than 10 s, not for
    // a step below 1 K as such.
    QTest::newRow("step 0.5 asks nothing") << "10" << "1000" << "0.5" << MessageResult::Cancel
                                           << QStringList{} << true;
    QTest::newRow("99,901 points ask nothing") << "1" << "1000" << "0.01" << MessageResult::Cancel
                                               << QStringList{} << true;
    QTest::newRow("990,001 points asked, Cancel")
        << "10" << "1000" << "0.001" << MessageResult::Cancel
        << QStringList{Question("990,001 点の計算には約 31 秒かかりますが、続けてよろしいですか。")} << false;
    QTest::newRow("step 1 asks nothing") << "10" << "20" << "1" << MessageResult::Ok << QStringList{}
                                         << true;
    QTest::newRow("start equals end") << "100" << "100" << "10" << MessageResult::Ok
                                      << QStringList{endNotAbove} << false;
    // A run that cannot start is refused before the long-run question.
    QTest::newRow("100 to 50 step 0.5") << "100" << "50" << "0.5" << MessageResult::Ok
                                        << QStringList{endNotAbove} << false;
    QTest::newRow("1200 to 900") << "1200" << "900" << "10" << MessageResult::Ok
                                 << QStringList{endNotAbove} << false;
    QTest::newRow("10 to 1200") << "10" << "1200" << "10" << MessageResult::Ok
                                << QStringList{aboveLimit} << false;
    QTest::newRow("end 1000 accepted") << "990" << "1000" << "10" << MessageResult::Ok << QStringList{}
                                       << true;
    QTest::newRow("step 0") << "10" << "100" << "0" << MessageResult::Ok
                            << QStringList{PlainMessage("増加幅を0より大きくしてください。")} << false;
    QTest::newRow("step below 0") << "10" << "100" << "-1" << MessageResult::Ok
                                  << QStringList{PlainMessage("増加幅を0より大きくしてください。")}
                                  << false;
    QTest::newRow("step 0, end not above start")
        << "100" << "100" << "0" << MessageResult::Ok << QStringList{endNotAbove} << false;
    // 1000 + 1e-14 == 1000: the run would stall at its end.
    const QString tooSmall =
        PlainMessage("増加幅が小さすぎて温度が上がりません。増加幅を大きくしてください。");
    QTest::newRow("step too small at 1000 K")
        << "10" << "1000" << "1e-14" << MessageResult::Ok << QStringList{tooSmall} << false;
    QTest::newRow("step 1e-300") << "1" << "2" << "1e-300" << MessageResult::Ok
                                 << QStringList{tooSmall} << false;
    // A billion points would fill the memory long before the end.
    QTest::newRow("1 to 1000 step 1e-6")
        << "1" << "1000" << "1e-6" << MessageResult::Ok
        << QStringList{PlainMessage("計算する温度の点が多すぎます（999,000,001 点）。一度に計算できるのは "
                                    "20,000,000 点までです。増加幅を大きくしてください。")}
        << false;
    QTest::newRow("20,020,041 points")
        << "1" << "1000" << "4.99e-5" << MessageResult::Ok
        << QStringList{PlainMessage("計算する温度の点が多すぎます（20,020,041 点）。一度に計算できるのは "
                                    "20,000,000 点までです。増加幅を大きくしてください。")}
        << false;
    // 19,980,001 points may run: the question comes, and is cancelled here.
    QTest::newRow("19,980,001 points asked")
        << "1" << "1000" << "5e-5" << MessageResult::Cancel
        << QStringList{Question("19,980,001 点の計算には約 10 分かかりますが、続けてよろしいですか。")} << false;
    QTest::newRow("start 0") << "0" << "100" << "10" << MessageResult::Ok
                             << QStringList{PlainMessage("開始値を0より大きくしてください。")} << false;
    QTest::newRow("start below 0") << "-5" << "100" << "10" << MessageResult::Ok
                                   << QStringList{PlainMessage("開始値を0より大きくしてください。")} << false;
  }

  void rangeChecks() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, step);
    QFETCH(MessageResult, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, starts);
    driver_.SetUpWorkedCase();
    ShowEarlierResults();
    driver_.SetRange(start, end, step);
    driver_.Dialogs().Answers.push_back(answer);
    driver_.Start();
    QCOMPARE(MessageLog(driver_.Dialogs()), messages);
    // The values read are kept whatever follows.
    QCOMPARE(driver_.Runs().CurrentRange().Start, StrToFloat(start.toStdString()));
    QCOMPARE(driver_.Runs().CurrentRange().End, StrToFloat(end.toStdString()));
    QCOMPARE(driver_.Runs().CurrentRange().Step, StrToFloat(step.toStdString()));
    if (starts) {
      QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Running"));
      QCOMPARE(driver_.conductionTypeEdit()->text(), QString());
      WAIT_FOR_RUN_END(driver_);
      QVERIFY(!driver_.Shots.empty());
      return;
    }
    // Nothing is cleared and nothing starts.
    QVERIFY(driver_.Worker() == nullptr);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    QCOMPARE(driver_.conductionTypeEdit()->text(), QStringLiteral("earlier"));
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 1);
    QCOMPARE(driver_.resultTable()->Cells(0, 1), QStringLiteral("300"));
  }

  // ---- the kept runs' points count toward the limit

  void keptPointsCountTowardTheLimit_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<std::size_t>("keptPoints");
    QTest::addColumn<QList<MessageResult>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("keptStay");
    const QString longRun = Question("19,980,001 点の計算には約 10 分かかりますが、続けてよろしいですか。");
    const QString together = Question(
        "残した結果と合わせると 20,000,001 点になり、上限の 20,000,000 点を超えるので、"
        "残した結果をすべて削除して計算しますか。");
    // 19,980,001 points and 20,000 kept: one over the limit.
    QTest::newRow("over together, yes") << "5e-5" << std::size_t{20'000}
                                        << QList{MessageResult::Ok, MessageResult::Yes}
                                        << QStringList{longRun, together} << true << false;
    QTest::newRow("over together, no") << "5e-5" << std::size_t{20'000}
                                       << QList{MessageResult::Ok, MessageResult::No}
                                       << QStringList{longRun, together} << false << true;
    QTest::newRow("at the limit together") << "5e-5" << std::size_t{19'999}
                                           << QList{MessageResult::Ok} << QStringList{longRun} << true
                                           << true;
    // A run over the limit alone is refused as without kept runs.
    QTest::newRow("over alone")
        << "4.99e-5" << std::size_t{10} << QList<MessageResult>{}
        << QStringList{PlainMessage("計算する温度の点が多すぎます（20,020,041 点）。一度に計算できるのは "
                                    "20,000,000 点までです。増加幅を大きくしてください。")}
        << false << true;
  }

  // Runs kept in the controller's store: a run that fits alone but not
  // with their points asks; yes removes every kept run and runs, no
  // leaves the kept runs and the results shown as they were.
  void keptPointsCountTowardTheLimit() {
    QFETCH(QString, step);
    QFETCH(std::size_t, keptPoints);
    QFETCH(QList<MessageResult>, answers);
    QFETCH(QStringList, messages);
    QFETCH(bool, starts);
    QFETCH(bool, keptStay);
    driver_.SetUpWorkedCase();
    ShowEarlierResults();
    RunStore& store = driver_.Runs().Controller().Runs();
    Run kept;
    kept.Points.assign(keptPoints - 1, ResultRecord(WorkedPoint(300), ConductionType::NType));
    store.AddKept(kept);
    kept.Points.resize(1);
    store.AddKept(kept);
    QCOMPARE(store.KeptPoints(), keptPoints);
    driver_.SetRange("1", "1000", step);
    for (MessageResult answer : answers) driver_.Dialogs().Answers.push_back(answer);
    driver_.Start();
    QCOMPARE(MessageLog(driver_.Dialogs()), messages);
    QCOMPARE(store.KeptPoints(), keptStay ? keptPoints : std::size_t{0});
    QCOMPARE(driver_.RunInProgress(), starts);
    if (starts) {
      driver_.Runs().StopRun();
      return;
    }
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    QCOMPARE(driver_.conductionTypeEdit()->text(), QStringLiteral("earlier"));
    QCOMPARE(driver_.Results().KeptResults().size(), std::size_t{1});
  }

  // A conversion error ends the request at the failing field; the fields
  // before it are already kept. The error names the field, which gets the
  // focus with its text selected.
  void fieldNotANumberEndsTheRequest_data() {
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("text");
    QTest::newRow("start empty") << QStringList{"", "1000", "10"} << "startTemperatureEdit"
                                 << "開始値" << "";
    QTest::newRow("end") << QStringList{"250", "abc", "0.5"} << "endTemperatureEdit" << "終了値"
                         << "abc";
    QTest::newRow("step") << QStringList{"250", "300", "1,5"} << "temperatureStepEdit" << "増加幅"
                          << "1,5";
  }
  void fieldNotANumberEndsTheRequest() {
    QFETCH(QStringList, range);
    QFETCH(QString, field);
    QFETCH(QString, named);
    QFETCH(QString, text);
    driver_.SetUpWorkedCase();
    ShowEarlierResults();
    driver_.resultTabs()->setCurrentIndex(1);
    driver_.SetRange(range[0], range[1], range[2]);
    driver_.Start();
    // The first line as it always reads, the field on the second.
    QCOMPARE(MessageLog(driver_.Dialogs()),
             QStringList{ErrorMessage(u'\'' + text + QStringLiteral("' は浮動小数点数ではありません。\n") +
                                      named + QStringLiteral(" を確かめてください。"))});
    QCOMPARE(driver_.Window().focusWidget(), driver_.Find<QLineEdit>(field.toLatin1().constData()));
    QCOMPARE(driver_.Find<QLineEdit>(field.toLatin1().constData())->selectedText(), text);
    if (field == "endTemperatureEdit") {
      QCOMPARE(driver_.Runs().CurrentRange().Start, 250.0);
      QCOMPARE(driver_.Runs().CurrentRange().End, 0.0);
    }
    QVERIFY(driver_.Worker() == nullptr);
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 1);
    QCOMPARE(driver_.conductionTypeEdit()->text(), QStringLiteral("earlier"));
    QCOMPARE(driver_.resultTabs()->currentIndex(), 1);  // the range is on no tab
  }

  // Pressing 実行 in a fresh window, before any sample is chosen: the detail
  // fields are all empty, and the error says what is missing.
  void runBeforeASampleIsChosen() {
    QVERIFY(QTest::qWaitForWindowExposed(&driver_.Window()));
    driver_.Start();
    QCOMPARE(MessageLog(driver_.Dialogs()),
             QStringList{ErrorMessage(QStringLiteral("'' は浮動小数点数ではありません。\n") +
                                      Q(kSampleNotChosenMessage))});
    QWidget* focus = driver_.Window().focusWidget();
    QVERIFY(focus == driver_.sampleCombo() || focus == driver_.sampleCombo()->lineEdit());
    QVERIFY(!driver_.sampleDetailsBox()->isVisible());
    QVERIFY(driver_.Worker() == nullptr);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

  // A detail field that is not a number, with the details box hidden: the
  // box is shown with the text as typed and the field named and focused.
  void detailFieldNotANumber_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("Eg0 empty, others typed") << 0 << "" << "禁制帯幅 Eg(0)";
    QTest::newRow("me*/m0") << 3 << "0.3x" << "電子の有効質量比 me*/m0";
    QTest::newRow("Mc") << 5 << "six" << "伝導帯の谷の数 Mc";
  }
  void detailFieldNotANumber() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    driver_.SetUpWorkedCase();
    driver_.sampleCombo()->SetText(QStringLiteral("試料"));  // no material chosen
    const auto edits = driver_.DetailEdits();
    edits[field]->setText(text);
    QVERIFY(!driver_.sampleDetailsBox()->isVisible());
    driver_.Start();
    QCOMPARE(MessageLog(driver_.Dialogs()),
             QStringList{ErrorMessage(u'\'' + text + QStringLiteral("' は浮動小数点数ではありません。\n") +
                                      named + QStringLiteral(" を確かめてください。"))});
    QVERIFY(driver_.sampleDetailsBox()->isVisible());
    QVERIFY(driver_.sampleDetailsCheck()->isChecked());
    QCOMPARE(edits[field]->text(), text);
    QCOMPARE(driver_.Window().focusWidget(), edits[field]);
    QVERIFY(driver_.Worker() == nullptr);
  }

  // Constants that give no carriers are refused before the first point,
  // without the long-run question, naming the field; the constants in force
  // are the chosen material's when there is one.
  void senselessSampleConstants_data() {
    QTest::addColumn<bool>("material");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: the run starts
    QTest::newRow("me*/m0 0") << false << 3 << "0"
                              << "電子の有効質量比 me*/m0 を0より大きくしてください。";
    QTest::newRow("mh*/m0 below 0") << false << 4 << "-0.5"
                                    << "正孔の有効質量比 mh*/m0 を0より大きくしてください。";
    QTest::newRow("Mc 0") << false << 5 << "0" << "伝導帯の谷の数 Mc を0より大きくしてください。";
    QTest::newRow("Mc 0 with Si chosen: Si's row is in force") << true << 5 << "0" << "";
    // Eg(T) = Eg(0) - 4.73e-4 T^2/(T + 636) eV: below 0 from the first point,
    // or only at the last; exactly 0 is a gap.
    QTest::newRow("Eg(0) 0.04: no gap at 300 K")
        << false << 0 << "0.04" << "T = 300 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。";
    QTest::newRow("Eg(0) 0.048: no gap at the last point")
        << false << 0 << "0.048" << "T = 310 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。";
    QTest::newRow("Eg(0) -1 with Si chosen: Si's row is in force") << true << 0 << "-1" << "";
  }
  void senselessSampleConstants() {
    QFETCH(bool, material);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    driver_.SetUpWorkedCase();
    ShowEarlierResults();
    if (!material) driver_.sampleCombo()->SetText(QStringLiteral("試料"));
    driver_.DetailEdits()[field]->setText(text);
    driver_.SetRange("300", "310", "0.5");
    driver_.Start();
    if (message.isEmpty()) {
      QCOMPARE(MessageLog(driver_.Dialogs()), QStringList{});
      WAIT_FOR_RUN_END(driver_);
      QCOMPARE(driver_.Shots.size(), size_t{21});
      return;
    }
    QCOMPARE(MessageLog(driver_.Dialogs()), QStringList{PlainMessage(message.toStdString())});
    QVERIFY(driver_.Worker() == nullptr);
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 1);
    QCOMPARE(driver_.conductionTypeEdit()->text(), QStringLiteral("earlier"));
  }

  // A file saved before a sample was chosen holds six zeros: the window says
  // that no sample was chosen.
  void openedFileWithoutASample() {
    driver_.OpenFile(TestData("no-sample-chosen.n_p"));
    QCOMPARE(MessageLog(driver_.Dialogs()), QStringList{PlainMessage(kSampleNotChosenMessage)});
    QVERIFY(driver_.Worker() == nullptr);
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 0);
  }

  // Si with alpha 40 opened: refused before the first point, naming the
  // first temperature of the run without a gap.
  void openedFileWithNegativeGap() {
    driver_.OpenFile(TestData("negative-gap.n_p"));
    QCOMPARE(MessageLog(driver_.Dialogs()), QStringList{PlainMessage(NegativeGapMessage(610).Format())});
    QVERIFY(driver_.Worker() == nullptr);
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 0);
  }

  // A refused request leaves a run in progress as it was.
  void refusedRequestLeavesThePausedRunAlone() {
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "1000", "10");
    QVERIFY(driver_.StartPausedAt(3));
    SweepWorker* paused = driver_.Worker();
    driver_.endTemperatureEdit()->setText(QStringLiteral("1200"));
    driver_.Start();
    QCOMPARE(driver_.Dialogs().Messages.size(), size_t{1});
    QCOMPARE(driver_.Worker(), paused);
    QVERIFY(driver_.RunInProgress());
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Paused"));
    QVERIFY(driver_.Paused());
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 3);
    driver_.Runs().ResumeRun();
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 100);
  }

  // ---- the lists as the start request reads them

  void listCellNotANumber_data() {
    QTest::addColumn<bool>("donor");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("column");
    QTest::newRow("donor density") << true << "1e16x" << "39" << "1e16x" << "ドナー 1行目の密度" << 1;
    QTest::newRow("donor level missing") << true << "1e16" << "" << "" << "ドナー 1行目の準位" << 2;
    QTest::newRow("acceptor density missing")
        << false << "" << "45" << "" << "アクセプタ 1行目の密度" << 1;
    QTest::newRow("acceptor level") << false << "1e10" << "4 5" << "4 5" << "アクセプタ 1行目の準位"
                                    << 2;
  }

  // The request reads the lists after emptying the results: it ends there
  // with no worker made, the window idle, the results empty, and the error
  // naming the text.
  void listCellNotANumber() {
    QFETCH(bool, donor);
    QFETCH(QString, density);
    QFETCH(QString, level);
    QFETCH(QString, named);
    QFETCH(QString, cell);
    QFETCH(int, column);
    driver_.SetUpWorkedCase();
    ShowEarlierResults();
    driver_.resultTabs()->setCurrentIndex(0);
    WindowDriver::WriteListRow(donor ? driver_.donorList() : driver_.acceptorList(), 1, "X", density,
                               level);
    driver_.SetRange("10", "1000", "10");
    driver_.Start();
    QVERIFY(driver_.Worker() == nullptr);
    QVERIFY(!driver_.RunInProgress());
    QCOMPARE(MessageLog(driver_.Dialogs()),
             QStringList{ErrorMessage(u'\'' + named + QStringLiteral("' は浮動小数点数ではありません。\n") +
                                      cell + QStringLiteral(" を確かめてください。"))});
    // The list's tab shows the cell, selected, and the list has the focus.
    TextGrid* grid = donor ? driver_.donorList() : driver_.acceptorList();
    QCOMPARE(driver_.resultTabs()->currentWidget(), driver_.Find<QWidget>("impurityListsPage"));
    QCOMPARE(driver_.Window().focusWidget(), grid);
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(grid->currentIndex().column(), column);
    QCOMPARE(grid->SelectionText(), named + u'\n');
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    // Nothing of a run comes later either.
    QCoreApplication::processEvents();
    QCOMPARE(driver_.Shots.size(), size_t{0});
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 0);
    QCOMPARE(driver_.resultTable()->Cells(0, 1), QString());
    QCOMPARE(driver_.conductionTypeEdit()->text(), QString());
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    QCOMPARE(driver_.statusBar()->PanelText(), kIdle);
  }

  // The same request during a paused run: that run is stopped first, so
  // the window ends idle and unpaused with nothing of either run shown.
  void listCellNotANumberStopsTheRunInProgress() {
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "1000", "10");
    QVERIFY(driver_.StartPausedAt(3));
    QPointer<SweepWorker> earlier = driver_.Worker();
    driver_.AtPoint = nullptr;
    WindowDriver::WriteListRow(driver_.donorList(), 1, "X", "1e16x", "39");
    driver_.Start();
    QVERIFY(!earlier || earlier->BodyReturned());
    QVERIFY(driver_.Worker() == nullptr);
    QVERIFY(!driver_.Paused());
    QCOMPARE(MessageLog(driver_.Dialogs()),
             QStringList{ErrorMessage(QStringLiteral("'1e16x' は浮動小数点数ではありません。\n"
                                                     "ドナー 1行目の密度 を確かめてください。"))});
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 0);
    QCOMPARE(driver_.resultTable()->Cells(0, 1), QString());
    QTRY_VERIFY(earlier.isNull());  // deleted itself
  }

  // Up to 100 entries a list: the 101st ends the request before any point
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
    driver_.SetUpWorkedCase();
    for (int row = 1; row <= donors; ++row)
      WindowDriver::WriteListRow(driver_.donorList(), row, "Sb", QString::number(row) + "e12", "39");
    driver_.SetRange("300", "310", "10");
    driver_.Start();
    if (runs) {
      WAIT_FOR_RUN_END(driver_);
      QCOMPARE(driver_.Shots.size(), size_t{2});
      QVERIFY(driver_.Dialogs().Messages.empty());
      return;
    }
    // No worker is made.
    QVERIFY(driver_.Worker() == nullptr);
    QCOMPARE(driver_.Shots.size(), size_t{0});
    QCOMPARE(MessageLog(driver_.Dialogs()),
             QStringList{ErrorMessage(QStringLiteral("ドナーは100個までにしてください。"))});
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

  void judgementReadsTheCellsAtEachPoint_data() {
    QTest::addColumn<QString>("edited");  // the acceptor density from point 3 on
    QTest::addColumn<QString>("pnType");
    QTest::addColumn<QString>("carrier");
    const QString intrinsic = QStringLiteral("真性半導体"), neither = QStringLiteral("電子？正孔？");
    QTest::newRow("the donor's text") << "1e16" << intrinsic << neither;
    // The same number written otherwise: the totals are equal.
    QTest::newRow("the donor's number") << "1.0E+16" << intrinsic << neither;
    // No number: the totals cannot be equal, and n and p decide.
    QTest::newRow("not a number") << "1e16x" << QStringLiteral("n形半導体") << QStringLiteral("電子");
  }

  // The judgement reads the density cells as they stand at each point.
  void judgementReadsTheCellsAtEachPoint() {
    QFETCH(QString, edited);
    QFETCH(QString, pnType);
    QFETCH(QString, carrier);
    driver_.SetUpWorkedCase();
    driver_.SetRange("100", "600", "100");
    driver_.AtPoint = [this, edited](int point) {
      if (point == 3) driver_.acceptorList()->SetCells(1, 1, edited);
    };
    driver_.Start();
    WAIT_FOR_RUN_END(driver_);
    const std::vector<PointShot>& shots = driver_.Shots;
    QCOMPARE(shots.size(), size_t{6});
    QCOMPARE(shots[2].PnType, QStringLiteral("n形半導体"));
    QCOMPARE(shots[2].Carrier, QStringLiteral("電子"));
    for (std::size_t i = 3; i < shots.size(); ++i) {
      QCOMPARE(shots[i].PnType, pnType);
      QCOMPARE(shots[i].Carrier, carrier);
    }
    // The solve keeps the numbers read at the start.
    QCOMPARE(TableRow(driver_.resultTable(), 4), RowTexts(WorkedPoint(400)));
  }

  void negativeListValueRefusesTheRun_data() {
    QTest::addColumn<bool>("donor");
    QTest::addColumn<int>("row");  // written with a negative density or level; row 1 stays the worked one
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("donor density") << true << 1 << "-1e16" << "39" << 1
                                   << "ドナーの 1 行目の密度が負なので、0 以上にしてください。";
    QTest::newRow("donor level") << true << 2 << "1e15" << "-45" << 2
                                 << "ドナーの 2 行目の準位が負なので、0 以上にしてください。";
    // The density is named before the level; a cell that is no number is read later.
    QTest::newRow("acceptor, both") << false << 2 << "-1e10" << "-45" << 1
                                    << "アクセプタの 2 行目の密度が負なので、0 以上にしてください。";
    QTest::newRow("before a cell that is no number") << false << 3 << "-0.5" << "x" << 1
                                                     << "アクセプタの 3 行目の密度が負なので、0 以上にしてください。";
  }

  // Refused before anything changes, as a refused range is: the earlier
  // results stay, and the cell is shown selected.
  void negativeListValueRefusesTheRun() {
    QFETCH(bool, donor);
    QFETCH(int, row);
    QFETCH(QString, density);
    QFETCH(QString, level);
    QFETCH(int, column);
    QFETCH(QString, message);
    driver_.SetUpWorkedCase();
    TextGrid* grid = donor ? driver_.donorList() : driver_.acceptorList();
    if (row == 3) WindowDriver::WriteListRow(grid, 2, "X", "1e12", "40");
    WindowDriver::WriteListRow(grid, row, "X", density, level);
    ShowEarlierResults();
    driver_.resultTabs()->setCurrentIndex(0);
    driver_.SetRange("10", "1000", "10");
    driver_.Start();
    QVERIFY(driver_.Worker() == nullptr);
    QCOMPARE(MessageLog(driver_.Dialogs()), QStringList{PlainMessage(message.toStdString())});
    QCOMPARE(driver_.resultTabs()->currentWidget(), driver_.Find<QWidget>("impurityListsPage"));
    QCOMPARE(driver_.Window().focusWidget(), grid);
    QCOMPARE(grid->currentIndex().row(), row);
    QCOMPARE(grid->currentIndex().column(), column);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 1);
    QCOMPARE(driver_.conductionTypeEdit()->text(), QStringLiteral("earlier"));

    // Zero is a row without effect, and runs.
    WindowDriver::WriteListRow(grid, row, "X", "0", "0");
    driver_.Dialogs().Messages.clear();
    driver_.SetRange("300", "310", "10");
    driver_.Start();
    WAIT_FOR_RUN_END(driver_);
    QVERIFY(driver_.Dialogs().Messages.empty());
    QCOMPARE(driver_.Shots.size(), size_t{2});
  }

  // ---- the material in force

  void sampleSwitchedFromSiToGeAfterPointThree_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("during the run") << false;
    // Paused at point 3, switched, resumed.
    QTest::newRow("during a pause") << true;
  }

  // The points after the switch are germanium points.
  void sampleSwitchedFromSiToGeAfterPointThree() {
    QFETCH(bool, paused);
    driver_.SetUpWorkedCase();
    driver_.SetRange("100", "600", "100");
    if (paused) {
      QVERIFY(driver_.StartPausedAt(3));
      driver_.AtPoint = nullptr;
      driver_.ChooseSample(Material::Ge);
      driver_.Runs().ResumeRun();
    } else {
      driver_.AtPoint = [this](int point) {
        if (point == 3) driver_.sampleCombo()->SetItemIndex(int(Material::Ge));
      };
      driver_.Start();
    }
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.Shots.size(), size_t{6});
    const TextGrid* table = driver_.resultTable();
    QCOMPARE(TableRow(table, 3), RowTexts(WorkedPoint(300, Material::Si)));
    QCOMPARE(TableRow(table, 4), RowTexts(WorkedPoint(400, Material::Ge)));
    QCOMPARE(TableRow(table, 6), RowTexts(WorkedPoint(600, Material::Ge)));
  }

  // A long run whose points are computed well ahead of the view: a change
  // of sample and an edit of a density cell take effect at the next point.
  void changesDuringAFastRunTakeEffectAtTheNextPoint() {
    driver_.SetUpWorkedCase();
    driver_.SetRange("1", "1000", "0.1");
    driver_.AtPoint = [this](int point) {
      if (point == 1000) driver_.sampleCombo()->SetItemIndex(int(Material::Ge));
      if (point == 3000) driver_.acceptorList()->SetCells(1, 1, QStringLiteral("1e16"));
      if (point == 5000) driver_.sampleCombo()->SetItemIndex(int(Material::Si));
    };
    driver_.Start();
    WAIT_FOR_RUN_END(driver_);
    const std::vector<double> T = RunTemperatures({1, 1000, 0.1});
    QCOMPARE(KeptTemperatures(driver_.Results()), T);
    const TextGrid* table = driver_.resultTable();
    QCOMPARE(TableRow(table, 1000), RowTexts(WorkedPoint(T[999], Material::Si)));
    QCOMPARE(TableRow(table, 1001), RowTexts(WorkedPoint(T[1000], Material::Ge)));
    QCOMPARE(TableRow(table, 5000), RowTexts(WorkedPoint(T[4999], Material::Ge)));
    QCOMPARE(TableRow(table, 5001), RowTexts(WorkedPoint(T[5000], Material::Si)));
    QCOMPARE(driver_.Shots[2999].PnType, QStringLiteral("n形半導体"));
    QCOMPARE(driver_.Shots[3000].PnType, QStringLiteral("真性半導体"));
  }

  // With nothing selected, the detail fields are used as typed.
  void noMaterialUsesTheDetailFields() {
    driver_.SetUpWorkedCase();
    driver_.sampleCombo()->SetText(QStringLiteral("試料"));
    const QStringList typed{"0.75", "4.8", "240", "0.2", "0.3", "4"};
    const auto fields = driver_.DetailEdits();
    for (int i = 0; i < 6; ++i) fields[i]->setText(typed[i]);
    driver_.SetRange("300", "310", "10");
    driver_.Start();
    WAIT_FOR_RUN_END(driver_);
    const SampleParams sample{0.75, 4.8, 240, 0.2, 0.3, 4};
    QCOMPARE(TableRow(driver_.resultTable(), 1),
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
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "1000", "10");
    if (paused) {
      QVERIFY(driver_.StartPausedAt(5));
      QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Paused"));
      driver_.Runs().AbortRun();
      // Idle at once, before the worker has ended.
      QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
      QVERIFY(!driver_.Paused());
    } else {
      driver_.AtPoint = [this](int point) {
        if (point != 5) return;
        driver_.Runs().AbortRun();
        QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
      };
      driver_.Start();
    }
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.Shots.size(), size_t{5});
    QCOMPARE(driver_.resultTable()->RowCount(), 6);
    // The progress of point 4 (40 K) is the last: the aborted point's never
    // shows, and the share reached stays beside "中止".
    QCOMPARE(driver_.percentLabel()->text(), Percent("3"));
    QCOMPARE(driver_.statusBar()->PanelText(), kAborted);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

  // Abort from outside a visit: at most one more point.
  void abortBetweenPoints() {
    driver_.SetUpWorkedCase();
    driver_.SetRange("1", "1000", "0.1");
    driver_.Start();
    QTRY_VERIFY_WITH_TIMEOUT(driver_.Shots.size() >= 3, 60000);
    const size_t shown = driver_.Shots.size();
    driver_.Runs().AbortRun();
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    WAIT_FOR_RUN_END(driver_);
    QVERIFY(driver_.Shots.size() <= shown + 1);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

  // A pause outside a visit while many points wait to be shown: the view
  // holds at the next point, the table, the charts and the kept points
  // alike; resumed, the run goes on at the next temperature.
  void pauseWithPointsWaitingHoldsTheViewAtOnePoint() {
    driver_.SetUpWorkedCase();
    const SweepRange range{1, 1000, 0.1};
    driver_.SetRange("1", "1000", "0.1");
    driver_.Start();
    QTRY_VERIFY_WITH_TIMEOUT(driver_.Shots.size() >= 3, 60000);
    const size_t shown = driver_.Shots.size();
    QThread::msleep(150);  // the worker computes ahead meanwhile
    QVERIFY(driver_.Worker()->PointsWaiting() > 100);
    driver_.Runs().PauseRun();
    QTest::qWait(100);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Paused"));
    QCOMPARE(driver_.Shots.size(), shown + 1);
    QCOMPARE(driver_.electronDensityChart()->PointCount(), int(shown + 1));
    QCOMPARE(driver_.Results().KeptResults().size(), shown + 1);
    QCOMPARE(driver_.resultTable()->RowCount(), int(shown + 2));
    const std::vector<double> T = RunTemperatures(range);
    QCOMPARE(TableRow(driver_.resultTable(), int(shown + 1)), RowTexts(WorkedPoint(T[shown])));
    driver_.Runs().ResumeRun();
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(KeptTemperatures(driver_.Results()), T);
    QCOMPARE(TableRow(driver_.resultTable(), int(shown + 2)), RowTexts(WorkedPoint(T[shown + 1])));
    QCOMPARE(driver_.percentLabel()->text(), kComplete);
  }

  // An abort outside a visit while many points wait: the point in progress
  // shows, no other; the export keeps what the table shows.
  void abortWithPointsWaitingShowsOnlyThePointInProgress() {
    driver_.SetUpWorkedCase();
    driver_.SetRange("1", "1000", "0.01");
    driver_.Start();
    QTRY_VERIFY_WITH_TIMEOUT(driver_.Shots.size() >= 3, 60000);
    const size_t shown = driver_.Shots.size();
    QThread::msleep(150);
    QVERIFY(driver_.Worker()->PointsWaiting() > 100);
    driver_.Runs().AbortRun();
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.Shots.size(), shown + 1);
    QCOMPARE(driver_.Results().KeptResults().size(), shown + 1);
    QCOMPARE(driver_.resultTable()->RowCount(), int(shown + 2));
    const std::vector<double> T = RunTemperatures({1, 1000, 0.01});
    QCOMPARE(KeptTemperatures(driver_.Results()), std::vector<double>(T.begin(), T.begin() + long(shown + 1)));
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

  // alpha = 0, beta = -300 K: Eg(T) is 0/0 at 300 K. The points up to 290 K
  // stay; the message comes once the run has ended and the buttons are idle.
  void pointNotFiniteStopsTheRunWithAMessage() {
    QStringList stateAtMessage;
    QObject::connect(&driver_.Runs().Controller(), &RunController::RunStoppedNotFinite, &driver_.Window(),
                     [this, &stateAtMessage] {
                       stateAtMessage << PatternName(driver_.Pattern())
                                      << QString::number(driver_.Worker() == nullptr)
                                      << QString::number(driver_.Dialogs().Messages.size());
                     });
    driver_.OpenFile(TestData("gap-not-a-number.n_p"));
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(stateAtMessage, (QStringList{"Idle", "1", "1"}));
    QCOMPARE(MessageLog(driver_.Dialogs()), QStringList{PlainMessage(NotFinitePointMessage(300).Format())});
    QCOMPARE(driver_.Shots.size(), size_t{29});
    QCOMPARE(driver_.Results().KeptResults().size(), size_t{29});
    QCOMPARE(driver_.resultTable()->RowCount(), 30);
    QCOMPARE(driver_.resultTable()->Cells(0, 29), QStringLiteral("290"));
    for (SeriesChart* chart : driver_.Charts()) QCOMPARE(chart->PointCount(), 29);
    // The progress of 290 K, the last point shown.
    QCOMPARE(driver_.percentLabel()->text(),
             Q(ProgressLabel(ProgressAt(TemperatureGrid(driver_.Runs().CurrentRange()), 28))));
    QCOMPARE(driver_.statusBar()->PanelText(), kStoppedAt300);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
  }

  // The status of a run that stopped early stays until something replaces
  // it: a file opened (whether its run starts or is refused), クリア, a new
  // run. Each starts the progress display afresh.
  void staleStatusIsReplaced_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("statusAtFirstPoint");  // empty: no point shown
    QTest::addColumn<QString>("labelAtFirstPoint");
    QTest::addColumn<QString>("finalStatus");
    QTest::addColumn<QString>("finalLabel");
    QTest::newRow("open, run starts") << "open worked-example" << kRunning << QString() << kIdle << kComplete;
    // Open empties the old results with their progress, also when its run is refused.
    QTest::newRow("open, run refused") << "open negative-gap" << QString() << QString() << kIdle << QString();
    QTest::newRow("clear") << "clear" << QString() << QString() << kIdle << QString();
    QTest::newRow("new run") << "run" << kRunning << QString() << kIdle << kComplete;
  }

  void staleStatusIsReplaced() {
    QFETCH(QString, step);
    QFETCH(QString, statusAtFirstPoint);
    QFETCH(QString, labelAtFirstPoint);
    QFETCH(QString, finalStatus);
    QFETCH(QString, finalLabel);
    driver_.OpenFile(TestData("gap-not-a-number.n_p"));
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.statusBar()->PanelText(), kStoppedAt300);
    QCOMPARE(driver_.percentLabel()->text(), Percent("28"));
    driver_.Shots.clear();
    if (step == u"clear") {
      driver_.Runs().ClearResults();
    } else if (step == u"run") {
      driver_.SetUpWorkedCase();
      driver_.SetRange("10", "100", "10");
      driver_.Start();
    } else {
      driver_.OpenFile(TestData(step.endsWith(u"worked-example") ? "worked-example.n_p" : "negative-gap.n_p"));
    }
    WAIT_FOR_RUN_END(driver_);
    if (statusAtFirstPoint.isEmpty()) {
      QVERIFY(driver_.Shots.empty());
    } else {
      QVERIFY(!driver_.Shots.empty());
      QCOMPARE(driver_.Shots[0].Status, statusAtFirstPoint);
      QCOMPARE(driver_.Shots[0].Label, labelAtFirstPoint);
      QCOMPARE(driver_.Shots[0].BarValue, 0);
    }
    QCOMPARE(driver_.statusBar()->PanelText(), finalStatus);
    QCOMPARE(driver_.percentLabel()->text(), finalLabel);
  }

  void pauseAndResume_data() {
    QTest::addColumn<bool>("byPauseButton");
    QTest::newRow("pause button again") << true;
    QTest::newRow("resume button") << false;
  }

  void pauseAndResume() {
    QFETCH(bool, byPauseButton);
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "1000", "10");
    QVERIFY(driver_.StartPausedAt(5));
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Paused"));
    QCOMPARE(driver_.statusBar()->PanelText(), kPaused);
    // Held at its check point: the worker computes nothing more.
    QTest::qWait(50);
    QCOMPARE(driver_.Shots.size(), size_t{5});
    QVERIFY(driver_.RunInProgress());
    if (byPauseButton)
      driver_.Runs().PauseRun();
    else
      driver_.Runs().ResumeRun();
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Running"));
    QCOMPARE(driver_.statusBar()->PanelText(), kRunning);
    QVERIFY(!driver_.Paused());
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.Shots.size(), size_t{100});
    // The progress of point 5 shows after the resume, before point 6.
    QCOMPARE(driver_.Shots[5].Label, Percent("4"));
    QCOMPARE(driver_.percentLabel()->text(), kComplete);
  }

  // Abort, pause and resume with no run: nothing breaks, the buttons follow
  // their commands.
  void runButtonsWithoutARun() {
    driver_.Runs().PauseRun();
    QVERIFY(driver_.Paused());
    driver_.Runs().ResumeRun();
    QVERIFY(!driver_.Paused());
    driver_.Runs().AbortRun();
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    // And after a run has ended: the worker is gone, the pointer with it.
    driver_.SetUpWorkedCase();
    driver_.SetRange("300", "310", "10");
    driver_.Start();
    WAIT_FOR_RUN_END(driver_);
    QTest::qWait(0);
    driver_.Runs().PauseRun();
    driver_.Runs().PauseRun();
    driver_.Runs().AbortRun();
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    QVERIFY(!driver_.Paused());
  }

  // ---- clear and a second run

  void clearEmptiesListsTableAndCharts() {
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "100", "10");
    driver_.Start();
    WAIT_FOR_RUN_END(driver_);
    driver_.donorDensityEdit()->setText("1e15");
    driver_.Runs().ClearResults();
    for (QLineEdit* e : {driver_.donorDensityEdit(), driver_.donorLevelEdit(),
                         driver_.acceptorDensityEdit(), driver_.acceptorLevelEdit()})
      QCOMPARE(e->text(), QString());
    // Every cell below the title rows is empty; the titles stay.
    const QStringList resultTitles{"温度Ｔ[K]", "n(T)[cm^-3]", "p(T)[cm^-3]", "フェルミ準位EF[eV]",
                                   "禁制帯幅Eg[eV]"};
    const QStringList donorTitles{"ドナー", "ドナー密度ND", "ドナー準位ΔED"};
    const QStringList acceptorTitles{"アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"};
    const std::pair<TextGrid*, QStringList> grids[] = {{driver_.resultTable(), resultTitles},
                                                      {driver_.donorList(), donorTitles},
                                                      {driver_.acceptorList(), acceptorTitles}};
    for (const auto& [grid, titles] : grids) {
      QCOMPARE(RowCells(grid, 0, int(titles.size())), titles);
      for (int row = 1; row <= 4; ++row)
        for (int col = 0; col <= 4; ++col) QCOMPARE(grid->Cells(col, row), QString());
    }
    QCOMPARE(driver_.resultTable()->RowCount(), 11);  // counts stay
    for (SeriesChart* chart : driver_.Charts()) QCOMPARE(chart->PointCount(), 0);
    QCOMPARE(driver_.Lists().DonorRows(), 0);
    QCOMPARE(driver_.Lists().AcceptorRows(), 0);
    QCOMPARE(driver_.startTemperatureEdit()->text(), QStringLiteral("10"));
    QCOMPARE(driver_.endTemperatureEdit()->text(), QStringLiteral("100"));
    // The judgement and the progress as the window starts.
    QCOMPARE(driver_.conductionTypeEdit()->text(), QString());
    QCOMPARE(driver_.majorityCarrierEdit()->text(), QString());
    QCOMPARE(driver_.percentLabel()->text(), QString());
    QCOMPARE(driver_.progressBar()->value(), 0);
    QCOMPARE(driver_.statusBar()->PanelText(), kIdle);
    // The next donor lands in row 1.
    driver_.donorSpeciesCombo()->SetItemIndex(0);
    driver_.donorDensityEdit()->setText("2e16");
    driver_.donorLevelEdit()->setText("39");
    driver_.Lists().AddDonor();
    QCOMPARE(driver_.donorList()->Cells(1, 1), QStringLiteral("2e16"));
    QCOMPARE(driver_.donorList()->Cells(1, 0), QStringLiteral("ドナー密度ND"));
  }

  void secondRunAfterACompletedOne() {
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "1000", "10");
    driver_.Start();
    WAIT_FOR_RUN_END(driver_);
    driver_.Shots.clear();
    int rowsAtFirstPoint = 0;
    QString cellAfterFirstRow;
    driver_.AtPoint = [&](int point) {
      if (point != 1) return;
      rowsAtFirstPoint = driver_.resultTable()->RowCount();
      cellAfterFirstRow = driver_.resultTable()->Cells(0, 2);
    };
    driver_.majorityCarrierEdit()->setText(QStringLiteral("previous"));
    driver_.SetRange("500", "600", "10");
    driver_.Start();
    // Emptied by the request; the majority carrier waits for the worker.
    QCOMPARE(driver_.conductionTypeEdit()->text(), QString());
    QCOMPARE(driver_.majorityCarrierEdit()->text(), QStringLiteral("previous"));
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 0);
    QCOMPARE(driver_.resultTable()->Cells(0, 5), QString());
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.Shots.size(), size_t{11});
    QCOMPARE(driver_.Shots[0].Points, 1);
    QCOMPARE(rowsAtFirstPoint, 2);
    QCOMPARE(cellAfterFirstRow, QString());
    QCOMPARE(driver_.resultTable()->RowCount(), 12);
    QCOMPARE(driver_.resultTable()->Cells(0, 1), QStringLiteral("500"));
    QCOMPARE(driver_.majorityCarrierEdit()->text(), QStringLiteral("電子"));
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
    driver_.SetUpWorkedCase();
    driver_.SetRange("1", "1000", "0.1");
    QVERIFY(driver_.StartInProgress(paused, 5));
    QPointer<SweepWorker> earlier = driver_.Worker();
    driver_.AtPoint = nullptr;
    driver_.SetRange("500", "600", "10");
    driver_.Start();
    QVERIFY(!earlier || earlier->BodyReturned());
    QVERIFY(driver_.Worker() != earlier.data());
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Running"));
    QVERIFY(!driver_.Paused());
    const size_t before = driver_.Shots.size();
    WAIT_FOR_RUN_END(driver_);
    QCOMPARE(driver_.Shots.size() - before, size_t{11});
    QCOMPARE(driver_.resultTable()->RowCount(), 12);
    QCOMPARE(driver_.resultTable()->Cells(0, 1), QStringLiteral("500"));
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 11);
    QCOMPARE(driver_.percentLabel()->text(), kComplete);
    QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
    QTRY_VERIFY(earlier.isNull());  // deleted itself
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
    QTest::newRow("T 300, n 1e22") << 300.0 << 1e22 << -8.01e-20 << "300" << "1.0000000E+16" << "-0.5"
                                   << 1000.0 / 300;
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
    SweepPoint point;
    point.Point.T = T;
    point.Point.n = n;
    point.Point.p = 1e10;
    point.Point.EF = static_cast<Extended>(EF);
    point.Point.Eg = 1.8e-19;
    driver_.Results().AppendPoint(point);
    const TextGrid* table = driver_.resultTable();
    QCOMPARE(table->RowCount(), 2);
    QCOMPARE(table->ColCount(), 5);
    QCOMPARE(table->ColWidth(0), 50);
    QCOMPARE(table->Cells(0, 0), QStringLiteral("温度Ｔ[K]"));
    QCOMPARE(table->Cells(0, 1), cellT);
    QCOMPARE(table->Cells(1, 1), cellN);
    QCOMPARE(table->Cells(2, 1), QStringLiteral("1.0000000E+4"));
    QCOMPARE(table->Cells(3, 1), cellEF);
    QCOMPARE(table->Cells(4, 1), QStringLiteral("1.1235955"));
    for (SeriesChart* chart : driver_.Charts()) {
      QCOMPARE(chart->PointCount(), 1);
      QVERIFY(test::SameToFigures(chart->XValue(0), x, 15));
    }
    QVERIFY(test::SameToFigures(driver_.electronDensityChart()->YValue(0), n * 1e-6, 15));
    QVERIFY(test::SameToFigures(driver_.fermiLevelChart()->YValue(0), cellEF.toDouble(), 4));
    QCOMPARE(driver_.Results().KeptResults().size(), size_t{1});
    // A second point takes the next row.
    driver_.Results().AppendPoint(point);
    QCOMPARE(table->RowCount(), 3);
    QCOMPARE(table->Cells(0, 2), cellT);
    QCOMPARE(driver_.electronDensityChart()->PointCount(), 2);
    QCOMPARE(driver_.Results().KeptResults().size(), size_t{2});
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
    driver_.SetUpWorkedCase();
    driver_.SetRange("1", "1000", "0.01");
    QVERIFY(driver_.StartInProgress(paused, 5));
    QPointer<SweepWorker> worker = driver_.Worker();
    QVERIFY(worker);
    if (byClose) {
      QVERIFY(driver_.Window().close());
      QVERIFY(worker->BodyReturned());
      QVERIFY(driver_.Worker() == nullptr);
    }
    // The driver's shots read the window, which is going.
    driver_.Results().AfterAppendPoint = nullptr;
    driver_.Close();
    QVERIFY(!worker || worker->BodyReturned());
    QTRY_VERIFY(worker.isNull());
  }
};

QTEST_MAIN(RunCommandsTest)
#include "RunCommandsTest.moc"
