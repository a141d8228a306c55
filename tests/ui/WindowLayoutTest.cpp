// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it grows with the screen, its keys, the settings it keeps
// between starts, and the question before closing during a run.
#include <QtTest>

#include <QSplitter>
#include <QTemporaryDir>

#include <array>

#include "WindowDriver.h"
#include "ui/AboutDialog.h"
#include "ui/UsageDialog.h"
#include "widgets/ChartMenu.h"
#include "widgets/Settings.h"

using namespace olvasti;
using olvasti::test::ButtonPattern;
using olvasti::test::WindowDriver;

namespace {

// A widget's box in the client area's coordinates.
QRect InClient(const QWidget* w, const QWidget* client) {
  // mapTo gives the widget's top-left corner in the client's coordinates and the size is the
  // widget's own, so the box is geometry() moved into the client's frame; client must be an
  // ancestor of w for mapTo to apply.
  return QRect(w->mapTo(client, QPoint(0, 0)), w->size());
}

// Shows each result page in turn so that its layout has placed what it holds.
void ShowEveryPage(QTabWidget* tabs) {
  // The current page is remembered and restored so the caller's tab stays shown; processEvents
  // after each switch lets the newly visible page finish its pending layout before any geometry is
  // read.
  const int shown = tabs->currentIndex();
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    QCoreApplication::processEvents();
  }
  tabs->setCurrentIndex(shown);
  QCoreApplication::processEvents();
}

// Answers a modal dialog of type D once it is up, by closing it.
template <class D>
void CloseModalWhenUp(bool* seen) {
  // A zero-delay single shot runs on the next event-loop pass, which is the modal dialog's own
  // nested loop once it is up, so this must be scheduled before the key that opens it; if the
  // active modal widget is not a D, seen stays false and nothing is closed.
  QTimer::singleShot(0, [seen] {
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      *seen = true;
      dialog->accept();
    }
  });
}

}  // namespace

// Every private slot uses the one driver d_, which init opens before each test or data row and
// cleanup closes after it.
class WindowLayoutTest : public QObject {
  Q_OBJECT

  WindowDriver d_;

  // The central widget is the frame for most boxes below; at the default size it is 689 x 508.
  QWidget* Client() const { return d_.Window().centralWidget(); }

  // The window shown, active and laid out, so that its keys reach it.
  void Activate() const {
    // keyClick only reaches a window that is active, so the helper waits for activation before any
    // key is sent.
    d_.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d_.Window()));
  }

  // QTRY_COMPARE polls until the new size has been applied, then every page is shown so hidden
  // pages are laid out at that size too.
  void SetSizeAndWait(const QSize& size) const {
    d_.Window().resize(size);
    QTRY_COMPARE(d_.Window().size(), size);
    ShowEveryPage(d_.resultTabs());
  }

 private slots:
  void init() {
    d_.Open();
    // Waiting for exposure means sizes and positions are final before a test reads them.
    QVERIFY(QTest::qWaitForWindowExposed(&d_.Window()));
  }

  void cleanup() { d_.Close(); }

  // ---- the default size: every control where it always was

  void defaultGeometry_data() {
    QTest::addColumn<QString>("control");
    // When inClient is false, the box is geometry() relative to the control's own parent, such as
    // its tab page.
    QTest::addColumn<bool>("inClient");  // else in its parent
    QTest::addColumn<QRect>("box");
    // The two builders differ only in the inClient flag; each row's name is also the objectName
    // that findChild looks up.
    const auto client = [](const char* name, QRect box) { QTest::newRow(name) << QString::fromLatin1(name) << true << box; };
    const auto page = [](const char* name, QRect box) { QTest::newRow(name) << QString::fromLatin1(name) << false << box; };
    client("resultTabs", {272, 80, 417, 401});
    client("dopingModeGroup", {8, 8, 145, 73});
    client("runButton", {176, 16, 65, 25});
    client("clearButton", {176, 48, 65, 25});
    client("temperatureRangeBox", {256, 24, 417, 49});
    client("abortButton", {312, 0, 49, 25});
    client("pauseButton", {376, 0, 49, 25});
    client("resumeButton", {432, 0, 41, 25});
    client("sampleSelectionBox", {0, 88, 265, 73});
    client("impurityEntryBox", {16, 168, 241, 145});
    client("sampleDetailsBox", {0, 160, 265, 321});
    client("boltzmannWarningLabel", {16, 320, 241, 40});
    client("progressBox", {448, 482, 241, 26});
    client("statusBar", {0, 484, 689, 24});
    page("electronDensityChart", {8, 0, 385, 345});
    page("holeDensityChart", {8, 8, 385, 345});
    page("fermiLevelChart", {8, 8, 385, 345});
    page("bandGapChart", {8, 8, 385, 345});
    page("ionisationChart", {8, 8, 385, 345});
    page("resultTable", {8, 8, 385, 313});
    page("judgementPanel", {8, 328, 393, 33});
    page("donorList", {80, 8, 320, 120});
    page("acceptorList", {80, 184, 321, 120});
  }

  void defaultGeometry() {
    QFETCH(QString, control);
    QFETCH(bool, inClient);
    QFETCH(QRect, box);
    // The boxes hold only at the default client size, so that size is checked before any control
    // is compared.
    QCOMPARE(Client()->size(), QSize(689, 508));
    ShowEveryPage(d_.resultTabs());
    auto* w = d_.Window().findChild<QWidget*>(control);
    QVERIFY(w);
    // Each row's flag chooses the coordinate frame in which its box is compared.
    QCOMPARE(inClient ? InClient(w, Client()) : w->geometry(), box);
  }

  // The check box under the band picture follows the chart, 2 px below.
  void bandLinesCheckUnderTheChart() {
    ShowEveryPage(d_.resultTabs());
    QCOMPARE(d_.bandLinesCheck()->pos(), QPoint(8, 355));
    SetSizeAndWait({1000, 800});
    // QRect::bottom() is top + height − 1, so + 1 gives the first row below the chart and + 2 the
    // gap; at the default size this is 8 + 345 − 1 + 1 + 2 = 355, matching the position checked
    // first.
    QCOMPARE(d_.bandLinesCheck()->y(), d_.fermiLevelChart()->geometry().bottom() + 1 + 2);
  }

  // The window opens at its default size and is never made smaller.
  void leastSizeIsTheDefault() {
    QCOMPARE(d_.Window().minimumSize(), d_.Window().DefaultSize());
    QCOMPARE(d_.Window().size(), d_.Window().DefaultSize());
    // Qt bounds a resize by minimumSize, so asking for 400 x 300 leaves the window at its default
    // size.
    d_.Window().resize(400, 300);
    QCOMPARE(d_.Window().size(), d_.Window().DefaultSize());
  }

  // ---- a larger window: the results take the room, the inputs keep theirs

  void resultsTakeTheRoom_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("1600 x 1000") << false;
    QTest::newRow("maximised") << true;
  }

  void resultsTakeTheRoom() {
    QFETCH(bool, maximised);
    ShowEveryPage(d_.resultTabs());
    // The input boxes are recorded before the window grows, so they can be compared with the same
    // boxes afterwards.
    QList<QRect> inputs;
    const std::array<QWidget*, 6> fixed{d_.sampleDetailsBox(), d_.impurityEntryBox(), d_.temperatureRangeBox(),
                                        d_.dopingModeGroup(),  d_.pauseButton(),      d_.sampleSelectionBox()};
    for (QWidget* w : fixed) inputs << InClient(w, Client());
    if (maximised) {
      d_.Window().showMaximized();
      // showMaximized takes effect asynchronously: the state can change before the new geometry
      // arrives, so both are awaited before the pages are laid out again.
      QTRY_VERIFY(d_.Window().isMaximized());
      QTRY_VERIFY(Client()->width() > 689);
      ShowEveryPage(d_.resultTabs());
    } else {
      SetSizeAndWait({1600, 1000});
    }
    // For example, a client of 1289 x 908 gains 600 x 400, so each chart must be 985 x 745 and the
    // tabs 1017 x 801.
    const QSize gained = Client()->size() - QSize(689, 508);
    // With no gain, the size equalities below would pass trivially.
    QVERIFY(gained.width() > 0 && gained.height() > 0);
    // Every chart and the table grow by what the window gained.
    for (SeriesChart* chart : d_.TitledCharts()) QCOMPARE(chart->size(), QSize(385, 345) + gained);
    QCOMPARE(d_.resultTable()->size(), QSize(385, 313) + gained);
    QCOMPARE(d_.resultTabs()->size(), QSize(417, 401) + gained);
    // The judgement stays under the table, its size kept.
    QCOMPARE(d_.Find<QWidget>("judgementPanel")->geometry(), QRect(8, 328 + gained.height(), 393, 33));
    // The input panel keeps its size and its controls their places.
    QCOMPARE(d_.Find<QWidget>("inputPanel")->width(), 265);
    // The fixed widgets and the recorded boxes share their index, so each input is compared with
    // its own earlier box.
    for (std::size_t i = 0; i < fixed.size(); ++i) QCOMPARE(InClient(fixed[i], Client()), inputs[int(i)]);
    // The status bar spans the width, the progress display at its right end.
    QCOMPARE(InClient(d_.statusBar(), Client()), QRect(0, Client()->height() - 24, Client()->width(), 24));
    QCOMPARE(InClient(d_.progressBox(), Client()),
             QRect(Client()->width() - 241, Client()->height() - 26, 241, 26));
    // Back to the default size: every control where it was.
    if (maximised) d_.Window().showNormal();
    SetSizeAndWait(d_.Window().DefaultSize());
    QCOMPARE(Client()->size(), QSize(689, 508));
    for (SeriesChart* chart : d_.TitledCharts()) QCOMPARE(chart->size(), QSize(385, 345));
  }

  // The splitter gives the input panel more room at the results' cost.
  void splitterSharesTheRoom() {
    SetSizeAndWait({1200, 700});
    auto* splitter = d_.Find<QSplitter>("windowSplitter");
    // The two pane sizes are summed so the new sizes keep the total, leaving the window's width
    // unchanged.
    const int total = splitter->sizes()[0] + splitter->sizes()[1];
    splitter->setSizes({400, total - 400});
    ShowEveryPage(d_.resultTabs());
    QCOMPARE(d_.Find<QWidget>("inputPanel")->width(), 400);
    // The chart gets the width gained over 689 less the extra given to the input panel beyond 265:
    // 385 + 511 − 135 = 761.
    QCOMPARE(d_.electronDensityChart()->width(), 385 + (1200 - 689) - (400 - 265));
  }

  // ---- sharp at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2)

  void sharpAtDevicePixelRatioTwo() {
    // Qt reads QT_SCALE_FACTOR when the application starts, so the variable must be set for the
    // whole test process; any other value skips this test.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("2")) QSKIP("runs with QT_SCALE_FACTOR=2");
    QCOMPARE(d_.Window().devicePixelRatio(), 2.0);
    // The layout is in device-independent pixels: as at ratio 1.
    QCOMPARE(Client()->size(), QSize(689, 508));
    // A full run gives each chart data before it is drawn.
    d_.SetUpWorkedCase();
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    // Each chart's page is made current so the chart is visible; a grab at ratio 2 has twice the
    // logical size in each direction.
    for (SeriesChart* chart : d_.TitledCharts()) {
      d_.resultTabs()->setCurrentWidget(chart->parentWidget());
      chart->replot();
      QCOMPARE(chart->bufferDevicePixelRatio(), 2.0);
      const QPixmap drawn = chart->grab();
      QCOMPARE(drawn.devicePixelRatio(), 2.0);
      QCOMPARE(drawn.size(), chart->size() * 2);
    }
    // The picture of the version dialog, drawn by hand, at the screen's ratio.
    AboutDialog about(&d_.Window());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The pixmap's size is in device pixels, so 130 x 114 at ratio 2 is 65 x 57 logical pixels.
    const QPixmap picture = about.findChild<QLabel*>(QStringLiteral("programIcon"))->pixmap();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), QSize(130, 114));
  }

  // ---- keys

  void menuKeysAndMnemonics() {
    // toString() with its default format gives the portable text of a key sequence, which is why
    // Escape compares as "Esc".
    const auto key = [this](const char* action) { return d_.Action(action)->shortcut().toString(); };
    QCOMPARE(key("openAction"), QStringLiteral("Ctrl+O"));
    QCOMPARE(key("saveAction"), QStringLiteral("Ctrl+S"));
    QCOMPARE(key("exitAction"), QStringLiteral("Ctrl+Q"));
    QCOMPARE(key("runAction"), QStringLiteral("F5"));
    QCOMPARE(key("pauseAction"), QStringLiteral("F6"));
    QCOMPARE(key("abortAction"), QStringLiteral("Esc"));
    QCOMPARE(key("exportCsvAction"), QStringLiteral("Ctrl+E"));
    QCOMPARE(key("exportImageAction"), QStringLiteral("Ctrl+Shift+E"));
    QCOMPARE(key("usageAction"), QStringLiteral("F1"));
    QStringList titles;
    // The menu bar's top-level actions are taken in order, so moving a menu or changing a mnemonic
    // marked by & fails the comparison.
    for (const QAction* a : d_.Window().menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, (QStringList{"ファイル(&F)", "計算(&R)", "結果(&K)", "オプション(&O)", "ヘルプ(&H)", "エクスポート(&X)"}));
  }

  // Alt and the letter opens the menu.
  void altLetterOpensTheMenu() {
    Activate();
    // Alt+R matches the letter marked by & in the run menu's title.
    QTest::keyClick(&d_.Window(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(d_.Find<QMenu>("runMenu")->isVisible());
    // The popup is closed so that it is not left open when cleanup closes the window.
    d_.Find<QMenu>("runMenu")->close();
  }

  void fileAndExportKeys_data() {
    // Key and modifiers are stored as ints and converted back to Qt::Key and Qt::KeyboardModifiers
    // when the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("fileDialogs");  // 1 save, 2 open
    QTest::addColumn<QString>("message");
    QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << int(Qt::ControlModifier) << 1 << QString();
    QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << int(Qt::ControlModifier) << 2 << QString();
    // The two export rows expect a message instead of a file dialog, each row holding the exact
    // text shown.
    QTest::newRow("Ctrl+E exports the CSV")
        << int(Qt::Key_E) << int(Qt::ControlModifier) << 0 << QStringLiteral("出力する結果がありません。");
    QTest::newRow("Ctrl+Shift+E exports the chart")
        << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0
        << Tr(kNotAChartTabMessage);
  }

  void fileAndExportKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, fileDialogs);
    QFETCH(QString, message);
    Activate();
    QTest::keyClick(&d_.Window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The file dialogs asked for are read from the driver's Dialogs() record after the key has
    // been handled.
    const auto& asked = d_.Dialogs().FileDialogs;
    if (fileDialogs == 0) {
      QVERIFY(asked.empty());
      QCOMPARE(d_.Messages(), QStringList{message});
    } else {
      // Exactly one dialog must be asked for, and its Save flag tells a save dialog (row value 1)
      // from an open dialog (row value 2).
      QCOMPARE(asked.size(), size_t{1});
      QCOMPARE(asked.front().Save, fileDialogs == 1);
    }
  }

  void f1ShowsTheUsage() {
    Activate();
    bool seen = false;
    // The closer must be queued before F1, since the key blocks inside the dialog's modal loop
    // until the dialog is closed.
    CloseModalWhenUp<UsageDialog>(&seen);
    QTest::keyClick(&d_.Window(), Qt::Key_F1);
    QVERIFY(seen);
    QVERIFY(d_.Help().Usage() != nullptr);
  }

  // F5 runs, F6 pauses and goes on, Esc aborts; each key only when its button may be pressed.
  void runKeys() {
    Activate();
    d_.SetUpWorkedCase();
    // The range 1 to 1000 in steps of 0.1 has (1000 − 1) / 0.1 + 1 = 9991 temperatures, the bound
    // checked after the abort.
    d_.SetRange("1", "1000", "0.1");
    QVERIFY(!d_.Action("pauseAction")->isEnabled());
    QVERIFY(!d_.Action("abortAction")->isEnabled());
    QTest::keyClick(&d_.Window(), Qt::Key_Escape);  // nothing to abort
    QVERIFY(d_.Messages().isEmpty());
    QTest::keyClick(&d_.Window(), Qt::Key_F5);
    QVERIFY(d_.RunInProgress());
    QCOMPARE(d_.Pattern(), ButtonPattern::Running);
    QVERIFY(!d_.Action("runAction")->isEnabled());
    // F6 works as a toggle: the first press pauses the run and the second resumes it.
    QTest::keyClick(&d_.Window(), Qt::Key_F6);
    QVERIFY(d_.Paused());
    QCOMPARE(d_.Pattern(), ButtonPattern::Paused);
    QTest::keyClick(&d_.Window(), Qt::Key_F6);
    QVERIFY(!d_.Paused());
    // Esc returns the buttons to Idle at once, before the worker has finished, so the end of the
    // run is awaited afterwards.
    QTest::keyClick(&d_.Window(), Qt::Key_Escape);
    QCOMPARE(d_.Pattern(), ButtonPattern::Idle);
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.Shots.size() < 9991);  // ended early
    QVERIFY(d_.Action("runAction")->isEnabled());
    QVERIFY(!d_.Action("abortAction")->isEnabled());
  }

  // Ctrl+Q asks as the menu's 終了 does.
  void ctrlQAsksToExit() {
    Activate();
    // The queued No answers the exit question, so the window stays open.
    d_.Dialogs().Answers.push_back(MessageResult::No);
    QTest::keyClick(&d_.Window(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(d_.Messages(), QStringList{"終了してよろしいですか。"});
    QVERIFY(d_.Window().isVisible());
  }

  void tabOrderReadsTheInputs() {
    const WindowDriver& d = d_;
    const QList<QWidget*> expected{
        d.dopingModeGroup()->Button(0), d.dopingModeGroup()->Button(1), d.dopingModeGroup()->Button(2),
        d.runButton(), d.clearButton(), d.abortButton(), d.pauseButton(), d.startTemperatureEdit(),
        d.endTemperatureEdit(), d.temperatureStepEdit(), d.sampleCombo(), d.donorSpeciesCombo(),
        d.sampleDetailsCheck(), d.acceptorSpeciesCombo(), d.keepTypedLevelsCheck(), d.donorDensityEdit(),
        d.donorLevelEdit(), d.acceptorDensityEdit(), d.acceptorLevelEdit(), d.eg0Edit(), d.alphaEdit(),
        d.betaEdit(), d.electronMassRatioEdit(), d.holeMassRatioEdit(), d.valleyCountEdit(),
        d.resultTabs()->tabBar(), d.addDonorButton(), d.deleteDonorButton(), d.donorList(),
        d.addAcceptorButton(), d.deleteAcceptorButton(), d.acceptorList(), d.resultTable(),
        d.conductionTypeEdit(), d.majorityCarrierEdit()};
    // The walk follows the focus chain from the first expected widget and keeps only expected
    // widgets, so other focusable widgets in between are ignored; it stops on returning to the
    // start, or once the chain outgrows expected, so a loop that never returns still ends, and a
    // widget met twice fails the comparison.
    QList<QWidget*> chain;
    QWidget* w = expected.front();
    do {
      if (expected.contains(w)) chain << w;
      w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
  }

  // ---- settings kept between starts

  void settingsSurviveARestart() {
    // The temporary folder and its four subfolders are removed when the test ends; the trailing
    // slash lets file names be appended directly.
    QTemporaryDir folders;
    QVERIFY(folders.isValid());
    for (const char* f : {"open", "save", "csv", "image"}) QVERIFY(QDir(folders.path()).mkdir(QLatin1String(f)));
    const QString folder = folders.path() + u'/';
    d_.ChooseStatistics(Statistics::FermiDirac);
    d_.Window().resize(900, 700);
    d_.Window().move(50, 60);
    QTRY_COMPARE(d_.Window().size(), QSize(900, 700));
    d_.Find<QSplitter>("windowSplitter")->setSizes({300, 600});
    d_.SetUpWorkedCase();
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    // The file is saved and then opened from save/, so both the save and the open dialog remember
    // that folder.
    d_.Save(folder + "save/a.n_p");
    d_.OpenFile(folder + "save/a.n_p");
    WAIT_FOR_RUN_END(d_);
    // Each queued file name answers the next file dialog, in this case the export's.
    d_.Dialogs().FileNames.push_back(folder + "csv/r.csv");
    d_.Exports().ExportCsv();
    d_.resultTabs()->setCurrentWidget(d_.electronDensityChart()->parentWidget());
    d_.Dialogs().FileNames.push_back(folder + "image/n.png");
    d_.AnswerImageSize(385, 345);
    d_.Exports().ExportImage();
    // On failure, QVERIFY2 prints every collected message.
    QVERIFY2(d_.Messages().isEmpty(), qPrintable(d_.Messages().join(u'\n')));

    // After the restart, every value below has been read back from the kept settings.
    d_.Restart();
    QCOMPARE(d_.ChosenStatistics(), Statistics::FermiDirac);
    QCOMPARE(d_.Window().size(), QSize(900, 700));
    QCOMPARE(d_.Find<QSplitter>("windowSplitter")->sizes().front(), 300);
    // Each file dialog opens in its last folder, no name typed.
    Guarded([this] { d_.Files().OpenInputs(); });
    Guarded([this] { d_.Files().SaveInputs(); });
    d_.Exports().ExportCsv();  // no results: no dialog
    QStringList offered;
    for (const auto& asked : d_.Dialogs().FileDialogs) offered << asked.Name;
    // Both dialogs offer the save folder, because the file opened last was also in save/.
    QCOMPARE(offered, (QStringList{folder + "save/", folder + "save/"}));
    const WindowSettings saved = LoadWindowSettings();
    // The CSV and image folders are checked in the stored settings, where they are kept without a
    // trailing slash.
    QCOMPARE(saved.CsvFolder, folders.path() + "/csv");
    QCOMPARE(saved.ImageFolder, folders.path() + "/image");
  }

  void resetSettings_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps them") << int(MessageResult::No);
    QTest::newRow("Yes resets them") << int(MessageResult::Yes);
  }

  void resetSettings() {
    QFETCH(int, answer);
    const bool reset = MessageResult(answer) == MessageResult::Yes;
    d_.ChooseStatistics(Statistics::FermiDirac);
    d_.Window().resize(900, 700);
    QTRY_COMPARE(d_.Window().size(), QSize(900, 700));
    // The first chart menu's options are copied, changed and set again, so only TemperatureAxis
    // differs from before.
    ChartOptions withAxis = d_.Results().ChartMenus()[0]->Options();
    withAxis.TemperatureAxis = true;
    d_.Results().ChartMenus()[0]->SetOptions(withAxis);
    const ImageSize imageSize{800, 600, 300};
    SaveImageSize(imageSize);
    // A restart first, so the reset acts on settings read at start rather than on values set in
    // this run.
    d_.Restart();
    d_.Dialogs().Answers.push_back(MessageResult(answer));
    d_.Action("resetSettingsAction")->trigger();
    QCOMPARE(d_.Dialogs().Messages.size(), size_t{1});
    QCOMPARE(d_.Dialogs().Messages[0].Caption, QStringLiteral("設定を既定に戻す"));
    QCOMPARE(int(d_.Dialogs().Messages[0].Buttons), int(MessageButtons::YesNo));
    // At once, and at the next start.
    for (int start = 0; start < 2; ++start) {
      QCOMPARE(d_.ChosenStatistics(), reset ? Statistics::Boltzmann : Statistics::FermiDirac);
      // QTRY_COMPARE waits here because a reset to the default size may take effect
      // asynchronously.
      QTRY_COMPARE(d_.Window().size(), reset ? d_.Window().DefaultSize() : QSize(900, 700));
      QCOMPARE(d_.Results().ChartMenus()[0]->Options().TemperatureAxis, !reset);
      QCOMPARE(SavedImageSize(), reset ? std::nullopt : std::optional(imageSize));
      if (start == 0) d_.Restart();
    }
  }

  // ---- closing during a run

  void closeDuringARun_data() {
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("byCtrlQ");
    // Two states times two ways of closing times two answers give eight rows.
    for (bool paused : {false, true})
      for (bool byKey : {false, true}) {
        const char* state = paused ? "paused" : "running";
        const char* how = byKey ? "Ctrl+Q" : "close box";
        QTest::addRow("%s, %s, No keeps it", state, how) << paused << int(MessageResult::No) << byKey;
        QTest::addRow("%s, %s, Yes ends it", state, how) << paused << int(MessageResult::Yes) << byKey;
      }
  }

  void closeDuringARun() {
    QFETCH(bool, paused);
    QFETCH(int, answer);
    QFETCH(bool, byCtrlQ);
    const bool closes = MessageResult(answer) == MessageResult::Yes;
    Activate();
    d_.SetUpWorkedCase();
    d_.SetRange("1", "1000", "0.1");
    QVERIFY(d_.StartInProgress(paused, 5));
    // Clearing the messages leaves only the closing question to compare afterwards.
    d_.Dialogs().Messages.clear();  // the question before a long run
    d_.Dialogs().Answers.push_back(MessageResult(answer));
    if (byCtrlQ) {
      QTest::keyClick(&d_.Window(), Qt::Key_Q, Qt::ControlModifier);
    } else {
      // close() sends the same close event as the window's close box.
      d_.Window().close();
    }
    // The one question, about the run.
    QCOMPARE(d_.Messages(), QStringList{"計算中ですが、計算を中止して閉じてよろしいですか。"});
    QCOMPARE(d_.Dialogs().Messages[0].Caption, QStringLiteral("終了"));
    QCOMPARE(d_.Window().isVisible(), !closes);
    if (closes) {
      // Ended at once, nothing of it left to reach the window.
      QVERIFY(!d_.RunInProgress());
      QVERIFY(d_.Worker() == nullptr);
    } else {
      QVERIFY(d_.RunInProgress());
      QCOMPARE(d_.Paused(), paused);
      QCOMPARE(d_.Pattern(), paused ? ButtonPattern::Paused : ButtonPattern::Running);
      // The run is stopped so that cleanup closes a window with no run in progress.
      d_.Runs().StopRun();
    }
  }
};

// QTEST_MAIN creates the application and runs each private slot in order; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
