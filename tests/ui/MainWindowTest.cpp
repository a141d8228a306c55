// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens, its menu, the version and usage dialogs, exit,
// file drop and the error guard.
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextList>
#include <QSignalSpy>
#include <QWindow>

#include <functional>
#include <memory>
#include <stdexcept>

#include "LicenceLine.h"
#include "WindowDriver.h"
#include "core/materials/MaterialTables.h"
#include "core/text/NumberText.h"
#include "ui/AboutDialog.h"
#include "ui/UsageDialog.h"
#include "widgets/Translation.h"
#include "widgets/ButtonCaptions.h"
#include "widgets/DialogService.h"
#include "widgets/Fonts.h"

using namespace olvasti;
using olvasti::test::WindowDriver;

namespace {

// Runs `press` once a modal dialog of type D is up, then `exec` returns. A
// dialog that does not close is closed after a while and reported.
template <class D>
struct ModalDriver {
  // Set only when the zero-delay timer finds an active modal widget of type D; if none is up, or
  // it has another class, the callback returns early and this stays false, so the test can tell
  // that the dialog never came.
  bool Seen = false;
  // Set only by the two-second watchdog, when the dialog is still visible after `inspectAndPress`
  // has run.
  bool StillOpen = false;
  // Read before `inspectAndPress` runs, so it holds the title as the dialog first showed it.
  QString Caption;

  // Call this before the action that opens the dialog. The zero timer fires only once an event
  // loop runs, and here that is the dialog's own exec, so by then the dialog is the active modal
  // widget. The lambda captures `this`, so the driver must outlive the timers.
  void Arm(std::function<void(D*)> inspectAndPress) {
    QTimer::singleShot(0, [this, inspectAndPress] {
      // `qobject_cast` gives null both when no modal widget is up and when it is of another class;
      // with D = QDialog any dialog matches.
      auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
      if (!dialog) return;
      Seen = true;
      Caption = dialog->windowTitle();
      inspectAndPress(dialog);
      // The dialog is the timer's context object, so if the dialog is destroyed within the two
      // seconds the check is dropped and never touches it.
      QTimer::singleShot(2000, dialog, [this, dialog] {
        if (dialog->isVisible()) {
          StillOpen = true;
          // Rejecting makes the pending exec return, so a dialog that ignores the scripted press
          // cannot hang the test.
          dialog->reject();
        }
      });
    });
  }
};

// Runs the application's event loop around `action`: the loop's exit code,
// or kStillRunning when nothing ended the program within a while.
constexpr int kStillRunning = 99;
// The start timer runs `action` only once `exec` has begun, so anything the action does to quit
// the loop takes effect. The guard ends the loop after 1000 ms. A normal quit returns 0; a loop
// nothing ended returns kStillRunning. Both timers are locals and go away when the function
// returns.
int RunProgram(const std::function<void()>& action) {
  QTimer start, guard;
  start.setSingleShot(true);
  guard.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, action);
  // A code other than 0 lets a caller tell "the program ended on its own" from "the guard stopped
  // it".
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
  start.start(0);
  guard.start(1000);
  // Returns whatever code was passed to exit, or 0 from a plain quit.
  return QCoreApplication::exec();
}

// Everything a user can see or change in the window, as text.
QStringList VisibleState(const WindowDriver& d) {
  // One or more lines per widget, each prefixed with the object name and a colon. A widget that is
  // several kinds at once, such as a label, also adds its visibility line.
  QStringList state;
  // `findChildren` is recursive, so widgets nested in group boxes and tab pages are included.
  for (QWidget* w : d.Window().findChildren<QWidget*>()) {
    const QString id = w->objectName() + QLatin1Char(':');
    if (auto* e = qobject_cast<QLineEdit*>(w)) state << id + e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) state << id + l->text();
    // Checked and enabled are appended as 0 or 1. The idle run button, unchecked and enabled,
    // gives "runButton:実行01".
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      state << id + b->text() + QString::number(b->isChecked()) + QString::number(b->isEnabled());
    // An EditableCombo contributes its text, its item index and its enabled flag, so both a typed
    // text and a chosen item are caught.
    if (auto* c = qobject_cast<EditableCombo*>(w))
      state << id + c->Text() + QString::number(c->ItemIndex()) + QString::number(c->isEnabled());
    // A grid gives its size as "RxC", then every cell row by row without a prefix, so an edit to
    // any cell changes the list.
    if (auto* g = qobject_cast<TextGrid*>(w)) {
      state << id + QString::number(g->RowCount()) + QLatin1Char('x') + QString::number(g->ColCount());
      for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) state << g->Cells(c, r);
    }
    // Added for every widget, whatever its kind.
    state << id + QString::number(w->isVisible());
  }
  state.sort();  // the order of children may change; their state may not
  // Appended after the sort, so the current tab index and the status panel text stay as the last
  // two entries.
  state << QString::number(d.resultTabs()->currentIndex()) << d.statusBar()->PanelText();
  return state;
}


}  // namespace

// Qt Test runs each private slot as a test and feeds every `_data` slot's rows to the slot of the
// same name. `init` and `cleanup` run around every test function and every data row, so each one
// starts with a freshly opened window from `d_`.
class MainWindowTest : public QObject {
  Q_OBJECT

  WindowDriver d_;

  // A control by its role; null when there is none, so that a table row
  // names what is missing.
  QWidget* Control(const QString& role) const {
    // `findChild` searches all descendants by object name and returns the first match.
    return d_.Window().findChild<QWidget*>(role);
  }

 private slots:
  // Runs before every test function and before each row of a data-driven one.
  void init() {
    d_.Open();
    // Waiting for exposure lets the geometry, visibility and font checks see the window as laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&d_.Window()));
  }

  void cleanup() { d_.Close(); }

  // ---- start-up

  void startUpControls_data() {
    // Each row names a control by object name, a Qt property by name and the value expected at
    // start-up; rows are labelled "control.property", for example "runButton.enabled".
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    auto row = [](const char* control, const char* property, const QVariant& expected) {
      QTest::addRow("%s.%s", control, property) << QString::fromLatin1(control)
                                                << QByteArray(property) << expected;
    };
    // input fields
    row("donorDensityEdit", "text", QStringLiteral("1e16"));
    row("donorLevelEdit", "text", QString());
    row("acceptorDensityEdit", "text", QStringLiteral("1e10"));
    row("acceptorLevelEdit", "text", QString());
    row("startTemperatureEdit", "text", QStringLiteral("10"));
    row("endTemperatureEdit", "text", QStringLiteral("1000"));
    row("temperatureStepEdit", "text", QStringLiteral("10"));
    // These eight sample-detail fields all start empty.
    for (const char* e : {"conductionTypeEdit", "eg0Edit", "alphaEdit", "betaEdit",
                          "electronMassRatioEdit", "holeMassRatioEdit", "valleyCountEdit",
                          "majorityCarrierEdit"})
      row(e, "text", QString());
    // selection
    row("sampleCombo", "currentText", QStringLiteral("試料"));
    row("sampleCombo", "enabled", true);
    row("donorSpeciesCombo", "currentText", QStringLiteral("ドナー"));
    // Both species combos start disabled, while their labels next to them start enabled.
    row("donorSpeciesCombo", "enabled", false);
    row("acceptorSpeciesCombo", "currentText", QStringLiteral("アクセプタ"));
    row("acceptorSpeciesCombo", "enabled", false);
    row("donorSpeciesLabel", "text", QStringLiteral("ドナー１"));
    row("donorSpeciesLabel", "enabled", true);
    row("acceptorSpeciesLabel", "text", QStringLiteral("アクセプタ１"));
    row("acceptorSpeciesLabel", "enabled", true);
    row("sampleDetailsCheck", "text", QStringLiteral("試料詳細"));
    row("sampleDetailsCheck", "checked", false);
    row("keepTypedLevelsCheck", "text", QStringLiteral("連動"));
    row("keepTypedLevelsCheck", "checked", false);
    row("sampleSelectionBox", "title", QStringLiteral("試料選択とドナー、アクセプタの選択"));
    row("sampleDetailsBox", "title", QStringLiteral("試料詳細"));
    // The details box starts hidden while its check box starts unchecked.
    row("sampleDetailsBox", "visible", false);
    // impurity entry, all four rows shown
    row("impurityEntryBox", "title", QStringLiteral("ドナー,アクセプタ"));
    // With all four entry rows shown, the group is 145 pixels high.
    row("impurityEntryBox", "height", 145);
    row("donorDensityLabel", "text", QStringLiteral("ドナー密度ND"));
    row("donorLevelLabel", "text", QStringLiteral("ドナー準位ΔED"));
    row("acceptorDensityLabel", "text", QStringLiteral("アクセプタ密度NA"));
    row("acceptorLevelLabel", "text", QStringLiteral("アクセプタ準位ΔEA"));
    for (const char* c : {"donorDensityLabel", "donorLevelLabel", "acceptorDensityLabel",
                          "acceptorLevelLabel", "donorDensityUnitLabel", "donorLevelUnitLabel",
                          "acceptorDensityUnitLabel", "acceptorLevelUnitLabel", "donorDensityEdit",
                          "donorLevelEdit", "acceptorDensityEdit", "acceptorLevelEdit"})
      row(c, "visible", true);
    // temperature range
    row("temperatureRangeBox", "title", QStringLiteral("温度範囲"));
    row("startTemperatureLabel", "text", QStringLiteral("開始値"));
    row("endTemperatureLabel", "text", QStringLiteral("終了値"));
    row("temperatureStepLabel", "text", QStringLiteral("増加幅"));
    // run buttons in the Idle pattern
    row("runButton", "text", QStringLiteral("実行"));
    row("runButton", "enabled", true);
    row("clearButton", "text", QStringLiteral("クリア"));
    row("clearButton", "enabled", true);
    row("abortButton", "text", QStringLiteral("中止"));
    row("abortButton", "enabled", false);
    row("pauseButton", "text", QStringLiteral("一時停止"));
    row("pauseButton", "enabled", false);
    row("resumeButton", "text", QStringLiteral("再開"));
    row("resumeButton", "enabled", false);
    // lists
    row("donorListLabel", "text", QStringLiteral("ドナー"));
    row("acceptorListLabel", "text", QStringLiteral("アクセプタ"));
    row("addDonorButton", "text", QStringLiteral("追加"));
    row("addAcceptorButton", "text", QStringLiteral("追加"));
    row("deleteDonorButton", "text", QStringLiteral("削除"));
    row("deleteAcceptorButton", "text", QStringLiteral("削除"));
    // progress and judgement
    row("percentLabel", "text", QString());
    // The bar's range is 0 to 100 with its own text hidden; the percentage is left to
    // percentLabel, which starts empty.
    row("progressBar", "minimum", 0);
    row("progressBar", "maximum", 100);
    row("progressBar", "value", 0);
    row("progressBar", "textVisible", false);
    row("conductionTypeLabel", "text", QStringLiteral("ｐｎ判定"));
    row("majorityCarrierLabel", "text", QStringLiteral("多数キャリヤ"));
    row("progressBox", "title", QString());
    row("percentFrame", "title", QString());
  }

  // `property` returns an invalid QVariant when the widget has no property of that name, so a
  // misspelt property fails on its name instead of comparing an invalid value.
  void startUpControls() {
    QFETCH(QString, control);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QWidget* w = Control(control);
    // The control's name is the failure message, so a missing object names itself.
    QVERIFY2(w, qPrintable(control));
    const QVariant actual = w->property(property.constData());
    QVERIFY2(actual.isValid(), property.constData());
    QCOMPARE(actual, expected);
  }

  void startUpWindow() {
    MainWindow& window = d_.Window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Olvastiのプログラム"));
    // The status bar takes the bottom 24 of these 508 pixels: it starts at y = 484, and 484 + 24 =
    // 508, across the full width of 689.
    QCOMPARE(window.centralWidget()->size(), QSize(689, 508));
    QCOMPARE(d_.resultTabs()->currentWidget(), d_.Find<QWidget>("impurityListsPage"));
    QCOMPARE(d_.resultTabs()->tabText(d_.resultTabs()->currentIndex()), QStringLiteral("値入れ"));
    QCOMPARE(d_.dopingModeGroup()->ItemIndex(), int(DopingMode::Both));
    QCOMPARE(d_.statusBar()->PanelText(), QStringLiteral("待機中"));
    // `mapTo` gives the status bar's top-left corner in central-widget coordinates, so the
    // rectangle compared is its place inside the window's client area.
    QCOMPARE(QRect(d_.statusBar()->mapTo(window.centralWidget(), QPoint(0, 0)), d_.statusBar()->size()),
             QRect(0, 484, 689, 24));
    QVERIFY(d_.progressBox()->isVisible());  // above the status bar
    // No item is chosen at start, even though startUpControls finds the combo's text reading as
    // its caption.
    QCOMPARE(d_.sampleCombo()->ItemIndex(), -1);
    QCOMPARE(d_.donorSpeciesCombo()->ItemIndex(), -1);
    QCOMPARE(d_.acceptorSpeciesCombo()->ItemIndex(), -1);
    // No sample has been applied: the current parameters equal a default-constructed SampleParams.
    QCOMPARE(d_.Selection().CurrentSample(), SampleParams{});
    QCOMPARE(d_.Lists().DonorRows(), 0);
    QCOMPARE(d_.Lists().AcceptorRows(), 0);
    QCOMPARE(d_.Defaults().DefaultExampleCount(), 0);
    // No calculation worker exists until a run starts.
    QVERIFY(d_.Worker() == nullptr);
    QVERIFY(!d_.Paused());
    QVERIFY(window.acceptDrops());
    // The version and usage dialogs are made when first asked for.
    QVERIFY(d_.Help().About() == nullptr);
    QVERIFY(d_.Help().Usage() == nullptr);
  }

  void startUpChoiceLists_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("items");
    // Si and Ge first, then the rest of the material library in its order.
    QTest::newRow("sample") << "sampleCombo"
                            << QStringList{"Si", "Ge", "Si (Green 1990)", "GaAs", "InP", "InSb", "GaN (wurtzite)", "4H-SiC"};
    QTest::newRow("donors") << "donorSpeciesCombo" << QStringList{"Sb", "Li", "P", "As", "Bi"};
    QTest::newRow("acceptors") << "acceptorSpeciesCombo" << QStringList{"B", "Al", "Ga", "In", "Tl"};
  }

  void startUpChoiceLists() {
    QFETCH(QString, control);
    QFETCH(QStringList, items);
    // The cast yields null both for a missing control and for one of another class; either way the
    // QVERIFY below fails.
    auto* combo = qobject_cast<EditableCombo*>(Control(control));
    QVERIFY(combo);
    QStringList actual;
    for (int i = 0; i < combo->count(); ++i) actual << combo->itemText(i);
    QCOMPARE(actual, items);
    // The items can be chosen, but the text can also be typed in.
    QVERIFY(combo->isEditable());
  }

  void startUpRadioItems() {
    RadioGroupBox* mode = d_.dopingModeGroup();
    QCOMPARE(mode->Button(0)->text(), QStringLiteral("ドナーのみ"));
    QCOMPARE(mode->Button(1)->text(), QStringLiteral("アクセプタのみ"));
    QCOMPARE(mode->Button(2)->text(), QStringLiteral("ドナーとアクセプタ"));
    QVERIFY(mode->Button(2)->isChecked());
  }

  void startUpTabs() {
    // Eight tabs; the last, 値入れ, is the page shown at start-up according to startUpWindow.
    const QStringList expected{"電子濃度", "正孔濃度", "フェルミ準位", "バンドギャップ", "イオン化",
                               "輸送", "結果", "値入れ"};
    QStringList actual;
    for (int i = 0; i < d_.resultTabs()->count(); ++i) actual << d_.resultTabs()->tabText(i);
    QCOMPARE(actual, expected);
    // Every tab in view at the window's first size: no scroll arrows.
    QVERIFY2(d_.resultTabs()->tabBar()->sizeHint().width() <= d_.resultTabs()->width(),
             qPrintable(QString::number(d_.resultTabs()->tabBar()->sizeHint().width())));
  }

  void startUpLists_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("donors") << "donorList"
                            << QStringList{"ドナー", "ドナー密度ND", "ドナー準位ΔED"};
    QTest::newRow("acceptors") << "acceptorList"
                               << QStringList{"アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"};
  }

  // Both lists alike: editable in place, the title row frozen above the rows.
  void startUpLists() {
    QFETCH(QString, grid);
    QFETCH(QStringList, titles);
    auto* g = qobject_cast<TextGrid*>(Control(grid));
    QVERIFY(g);
    // Three columns and ten rows: the title row plus nine entry rows. The widths add up to 70 +
    // 105 + 105 = 280.
    QCOMPARE(g->ColCount(), 3);
    QCOMPARE(g->RowCount(), 10);
    QCOMPARE(g->ColWidth(0), 70);
    QCOMPARE(g->ColWidth(1), 105);
    QCOMPARE(g->ColWidth(2), 105);
    QVERIFY(g->Model()->Editable());
    QVERIFY(g->FrozenFirstRow());
    // `Cells` takes the column first, then the row; row 0 holds the titles.
    for (int c = 0; c < 3; ++c) QCOMPARE(g->Cells(c, 0), titles[c]);
    for (int r = 1; r < 10; ++r)
      for (int c = 0; c < 3; ++c) QVERIFY(g->Cells(c, r).isEmpty());
  }

  // The result table is four by five and read-only, unlike the two impurity lists.
  void startUpResultTable() {
    TextGrid* g = d_.resultTable();
    QCOMPARE(g->ColCount(), 4);
    QCOMPARE(g->RowCount(), 5);
    QCOMPARE(g->ColWidth(0), 100);
    QCOMPARE(g->ColWidth(3), 100);
    QVERIFY(!g->Model()->Editable());
    // Nothing is shown before a run's first point, not even the titles.
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 4; ++c) QVERIFY(g->Cells(c, r).isEmpty());
  }

  // The index is both the chart's place in `Charts()` and the tab it sits on, as startUpCharts
  // checks through the chart's parent.
  void startUpCharts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("axisTitle");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QColor>("line");
    QTest::newRow("electron density") << 0 << "電子濃度の温度依存性" << "n(T)  [cm^-3]" << true
                                      << "#.#e-##" << QColor(255, 0, 0);
    QTest::newRow("hole density") << 1 << "正孔濃度の温度依存性" << "p(T)  [cm^-3]" << true
                                  << "#.#e-#" << QColor(0, 0, 255);
    QTest::newRow("Fermi level") << 2 << "フェルミ準位の温度依存性" << "EF  [eV]" << false
                                 << "#0.##" << QColor(0, 128, 128);
    QTest::newRow("band gap") << 3 << "バンドギャップの温度依存性" << "Eg  [eV]" << false
                              << "#0.##" << QColor(255, 0, 255);
  }

  void startUpCharts() {
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, axisTitle);
    QFETCH(bool, logarithmic);
    QFETCH(QString, format);
    QFETCH(QColor, line);
    // The first four tabs hold the four charts in this order.
    SeriesChart* chart = d_.Charts()[index];
    QCOMPARE(chart->parentWidget(), d_.resultTabs()->widget(index));
    QCOMPARE(chart->size(), QSize(385, 345));
    QCOMPARE(chart->Title(), title);
    // All four charts share the same footer, since each is plotted against 1000/T.
    QCOMPARE(chart->Footer(), QStringLiteral("温度　1000/T  [1000/K]"));
    QCOMPARE(chart->yAxis->label(), axisTitle);
    QCOMPARE(chart->LeftAxisLogarithmic(), logarithmic);
    QCOMPARE(chart->LeftAxisLabelFormat(), format);
    QCOMPARE(chart->graph(0)->pen().color(), line);
    QCOMPARE(chart->graph(0)->pen().width(), 2);
    // No points are plotted before a run, and the legend is hidden.
    QCOMPARE(chart->PointCount(), 0);
    QVERIFY(!chart->legend->visible());
  }

  // Inside each group the controls keep apart: no label runs into a field.
  void startUpNothingOverlaps_data() {
    QTest::addColumn<QString>("container");
    for (const char* c : {"impurityEntryBox", "temperatureRangeBox", "sampleSelectionBox",
                          "judgementPanel", "impurityListsPage"})
      QTest::newRow(c) << QString::fromLatin1(c);
  }

  void startUpNothingOverlaps() {
    QFETCH(QString, container);
    // A missing container fails here instead of passing with no children to compare.
    QWidget* parent = Control(container);
    QVERIFY(parent);
    QList<QWidget*> children;
    // Only direct, not-hidden, named children are compared; unnamed helper widgets are left out.
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isHidden() && !w->objectName().isEmpty()) children << w;
    for (int i = 0; i < children.size(); ++i) {
      // A label's painted extent is its text's, not its box's.
      QRect a = children[i]->geometry();
      // A label's box may be wider than its text, so its width is cut to the text's size hint
      // before comparing.
      if (auto* l = qobject_cast<QLabel*>(children[i])) a.setWidth(l->sizeHint().width());
      // keepTypedLevelsCheck may reach past its group's edge, but it still takes part in the
      // overlap checks below.
      QVERIFY2(parent->rect().contains(a) || children[i]->objectName() == "keepTypedLevelsCheck",
               qPrintable(children[i]->objectName() + " leaves its group"));
      // Each pair is compared once, with j always after i: five children give 5·4/2 = 10 checks.
      for (int j = i + 1; j < children.size(); ++j) {
        QRect b = children[j]->geometry();
        if (auto* l = qobject_cast<QLabel*>(children[j])) b.setWidth(l->sizeHint().width());
        // QRect::intersects needs a shared area, so two controls that merely touch edge to edge
        // pass.
        QVERIFY2(!a.intersects(b), qPrintable(children[i]->objectName() + " overlaps " +
                                              children[j]->objectName()));
      }
    }
  }

  // The focus chain is tested with the keys (WindowLayoutTest); the resume
  // button is no tab stop.
  void resumeIsNoTabStop() { QVERIFY(!(d_.resumeButton()->focusPolicy() & Qt::TabFocus)); }

  void startUpFonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::newRow("window") << "donorDensityEdit" << "IPAPGothic";
    QTest::newRow("detail panel") << "eg0Edit" << "IPAPMincho";
    QTest::newRow("typeset label") << "eg0Label" << "IPAPMincho";
  }

  void startUpFonts() {
    QFETCH(QString, control);
    QFETCH(QString, family);
    // A missing family is skipped rather than failed, since Qt would otherwise substitute another
    // font and the comparison would say nothing about the code.
    if (!QFontDatabase::families().contains(family)) QSKIP("font not installed");
    QWidget* w = Control(control);
    QVERIFY(w);
    // QFontInfo reports the family actually matched, not the one requested.
    QCOMPARE(QFontInfo(w->font()).family(), family);
    // `pixelSize` gives -1 for a font set in points, so this also checks that the size is set in
    // pixels.
    QCOMPARE(w->font().pixelSize(), 12);
  }

  // Every button caption fits its button as laid out (IPAPGothic is wider
  // than the font the layout was made for): the controls keep their places
  // and sizes, and only a caption that would be cut gets a smaller font.
  void everyButtonCaptionFits() {
    // Both dialogs are built and shown here, because captions can only be measured on laid-out
    // buttons; they are destroyed at the end of the test.
    AboutDialog about(&d_.Window());
    UsageDialog usage(&d_.Window());
    QList<QAbstractButton*> buttons = d_.Window().findChildren<QAbstractButton*>();
    for (QDialog* dialog : {static_cast<QDialog*>(&about), static_cast<QDialog*>(&usage)}) {
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      buttons << dialog->findChildren<QAbstractButton*>();
    }
    int checked = 0;
    for (const QAbstractButton* b : buttons) {
      // Buttons without a caption are skipped and not counted.
      if (b->text().isEmpty()) continue;
      ++checked;
      // The failure message gives the caption's advance in the button's current font beside the
      // width of its caption area.
      const QRect area = CaptionArea(b);
      QVERIFY2(CaptionFits(b), qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4 px")
                                              .arg(b->objectName(), b->text())
                                              .arg(b->fontMetrics().horizontalAdvance(b->text()))
                                              .arg(area.width())));
    }
    // At least 15 captioned buttons must be checked, so a search that finds few buttons cannot
    // pass by itself.
    QVERIFY(checked >= 15);
    // The pause button keeps its place and size (376, 0, 49 × 25) while its font drops below 12
    // pixels to fit the caption.
    QCOMPARE(d_.pauseButton()->geometry(), QRect(376, 0, 49, 25));
    QVERIFY(d_.pauseButton()->font().pixelSize() < 12);
    QCOMPARE(d_.runButton()->font().pixelSize(), 12);  // a caption that fits keeps the font
  }

  void fontFallbackShowsJapanese() {
    // The name is not installed, so the result shows what ResolveFamily falls back to; whenever
    // any installed family covers Japanese, the fallback must cover it too.
    const QString family = ResolveFamily(QStringLiteral("No Such Family Olvasti"));
    bool anyJapanese = false;
    for (const QString& f : QFontDatabase::families())
      anyJapanese |= QFontDatabase::writingSystems(f).contains(QFontDatabase::Japanese);
    if (!anyJapanese) QSKIP("no Japanese font installed");
    QVERIFY(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese));
  }

  // ---- menu

  void menuCaptions() {
    // Only the menu bar's top-level actions, one per menu title.
    QList<QAction*> top = d_.Window().menuBar()->actions();
    QStringList titles;
    for (QAction* a : top) titles << a->text();
    // The file, run, options and help menus, then the export menu; each
    // title with its Alt key.
    QCOMPARE(titles, (QStringList{"ファイル(&F)", "計算(&R)", "結果(&K)", "オプション(&O)", "ヘルプ(&H)", "エクスポート(&X)"}));
    // Each item with its key, if any; "?" marks an item disabled or a separator.
    auto texts = [](QMenu* m) {
      // Each entry is the action's text plus its shortcut, if it has one; a separate "?" entry
      // follows any action that is a separator or disabled. The run menu's list therefore means
      // three items with the last two disabled: a separator would add an empty entry before its
      // "?", and there is none.
      QStringList t;
      for (QAction* a : m->actions()) {
        // `QKeySequence::toString` gives the portable form, such as "Ctrl+S".
        t << a->text() + (a->shortcut().isEmpty() ? QString() : QStringLiteral(" ") + a->shortcut().toString());
        if (a->isSeparator() || !a->isEnabled()) t << "?";
      }
      return t;
    };
    QCOMPARE(texts(d_.Find<QMenu>("fileMenu")), (QStringList{"保存 Ctrl+S", "開く Ctrl+O", "終了 Ctrl+Q"}));
    // The run keys are enabled as their buttons are: idle, only 実行.
    QCOMPARE(texts(d_.Find<QMenu>("runMenu")),
             (QStringList{"実行 F5", "一時停止／再開 F6", "?", "中止 Esc", "?"}));
    QCOMPARE(texts(d_.Find<QMenu>("optionsMenu")),
             (QStringList{"デフォルト値", "デフォルト", "統計", "高濃度効果", "材料…", "設定を既定に戻す"}));
    QCOMPARE(texts(d_.Find<QMenu>("statisticsMenu")),
             (QStringList{"ボルツマン近似", "フェルミ・ディラック統計"}));
    QCOMPARE(texts(d_.Find<QMenu>("helpMenu")), (QStringList{"バージョン", "使い方 F1"}));
    QCOMPARE(texts(d_.Find<QMenu>("exportMenu")),
             (QStringList{"結果をCSVで保存… Ctrl+E", "表示中の結果をすべてCSVで保存…", "グラフを画像で保存… Ctrl+Shift+E"}));
  }

  // ---- version and usage dialogs

  void versionDialog_data() {
    // The dialog is closed either with the OK button or with Return on whichever widget has focus.
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("OK") << false;
    QTest::newRow("Enter") << true;
  }

  void versionDialog() {
    QFETCH(bool, byEnter);
    ModalDriver<AboutDialog> modal;
    AboutDialog* shown = nullptr;
    QString version, product, date, licence;
    QSize size;
    bool complete = false;
    bool licenceWhole = false;
    // The lambda runs inside the dialog's exec, which is started by the trigger below, so the
    // locals it writes by reference are still alive.
    modal.Arm([&](AboutDialog* box) {
      shown = box;
      auto* versionLabel = box->findChild<QLabel*>(QStringLiteral("versionLabel"));
      auto* productNameLabel = box->findChild<QLabel*>(QStringLiteral("productNameLabel"));
      auto* dateLabel = box->findChild<QLabel*>(QStringLiteral("dateLabel"));
      auto* licenceLabel = box->findChild<QLabel*>(QStringLiteral("licenceLabel"));
      auto* okButton = box->findChild<QPushButton*>(QStringLiteral("okButton"));
      // The dialog counts as complete only when all five named controls and the info panel and
      // icon are present.
      complete = versionLabel && productNameLabel && dateLabel && licenceLabel && okButton &&
                 box->findChild<QFrame*>(QStringLiteral("infoPanel")) &&
                 box->findChild<QLabel*>(QStringLiteral("programIcon"));
      if (versionLabel) version = versionLabel->text();
      if (productNameLabel) product = productNameLabel->text();
      if (dateLabel) date = dateLabel->text();
      if (licenceLabel) {
        // The licence line must wrap, be visible and need no more height for its width than it
        // has, and stay inside its parent.
        licence = licenceLabel->text();
        // Wrapped within the panel, every line of it shown.
        licenceWhole = licenceLabel->isVisible() && licenceLabel->wordWrap() &&
                       licenceLabel->heightForWidth(licenceLabel->width()) <= licenceLabel->height() &&
                       licenceLabel->parentWidget()->rect().contains(licenceLabel->geometry());
      }
      size = box->size();
      if (byEnter) {
        // Return goes to the focused widget, or to the dialog if nothing has focus, which is how a
        // real key press arrives.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key_Return);
      } else if (okButton) {
        QTest::mouseClick(okButton, Qt::LeftButton);
      }
    });
    // `trigger` runs the menu item's slot, which shows the dialog modally and returns only once it
    // has closed.
    d_.Action("aboutAction")->trigger();  // through the menu: the item reaches its command
    QVERIFY(modal.Seen);
    QVERIFY(!modal.StillOpen);
    QVERIFY(complete);
    QCOMPARE(modal.Caption, QStringLiteral("バージョン情報"));
    QCOMPARE(version, QStringLiteral("バージョン2.1"));
    QCOMPARE(product, QStringLiteral("Olvasti"));
    QCOMPARE(date, QStringLiteral("2002 , 10/14"));
    QCOMPARE(licence, Q(test::kJapaneseLicenceLine));
    QVERIFY(licenceWhole);
    QCOMPARE(size, QSize(288, 176));
    // The dialog shown through the menu is the one HelpCommands keeps.
    QVERIFY(shown && shown == d_.Help().About());
    // Both OK and Return must accept the dialog; the watchdog's reject would leave Rejected here.
    QCOMPARE(d_.Help().About()->result(), int(QDialog::Accepted));
    QVERIFY(d_.Window().isVisible());
  }

  // The picture comes from data/olvasti.svg built into the program: a blank
  // one would mean the file did not get in.
  void programPictureIsTheBandDiagram() {
    // The size and a few sample pixels are enough to tell the drawn picture from an empty one.
    const QImage picture = ProgramPicture().toImage();
    QCOMPARE(picture.size(), QSize(65, 57));
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(8, 10), QColor(0, 0, 160));   // conduction band
    QCOMPARE(picture.pixelColor(8, 44), QColor(160, 0, 0));   // valence band
    QCOMPARE(picture.pixelColor(12, 15), QColor(0, 0, 160));  // a donor
  }

  void usageDialog_data() {
    // The third row checks that Return typed inside the text browser still reaches the dialog and
    // accepts it.
    QTest::addColumn<int>("how");  // 0 OK, 1 Enter on the focus, 2 Enter in the text
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("Enter in the text") << 2;
  }

  void usageDialog() {
    QFETCH(int, how);
    ModalDriver<UsageDialog> modal;
    UsageDialog* shown = nullptr;
    QString text;
    QSize size;
    bool complete = false;
    // Runs inside the usage dialog's exec, as in versionDialog.
    modal.Arm([&](UsageDialog* dlg) {
      shown = dlg;
      auto* usageText = dlg->findChild<QTextBrowser*>(QStringLiteral("usageText"));
      auto* okButton = dlg->findChild<QPushButton*>(QStringLiteral("okButton"));
      complete = usageText && okButton && dlg->findChild<QFrame*>(QStringLiteral("buttonStrip"));
      if (usageText) text = usageText->toPlainText();
      size = dlg->size();
      switch (how) {
        case 0:
          if (okButton) QTest::mouseClick(okButton, Qt::LeftButton);
          break;
        case 1: QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_Return); break;
        default:
          if (usageText) QTest::keyClick(usageText, Qt::Key_Return);
          break;
      }
    });
    // Opened through its menu action, like the version dialog.
    d_.Action("usageAction")->trigger();
    QVERIFY(modal.Seen);
    QVERIFY(!modal.StillOpen);
    QVERIFY(complete);
    QCOMPARE(modal.Caption, QStringLiteral("使い方"));
    // Readable at once, and no larger than the window at its default size.
    QVERIFY2(size.width() >= 480 && size.height() >= 400, qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    // The dialog must also fit inside the main window at its start-up size.
    QVERIFY(size.width() <= d_.Window().width() && size.height() <= d_.Window().height());
    // The shown text starts with the first block of UsageText, translated, so the dialog shows
    // that content.
    QVERIFY(text.startsWith(Tr(UsageText().front().Text)));
    QVERIFY(shown && shown == d_.Help().Usage());
    QCOMPARE(d_.Help().Usage()->result(), int(QDialog::Accepted));
  }

  // The dialog grows with its frame; the text wraps at the width, so it
  // never scrolls sideways, and scrolls up and down when it is small.
  void usageDialogResizesAndScrolls() {
    // Built directly, not through HelpCommands, so it can be resized freely.
    UsageDialog usage(&d_.Window());
    usage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&usage));
    auto* text = usage.findChild<QTextBrowser*>(QStringLiteral("usageText"));
    QVERIFY(text);
    QVERIFY(usage.isSizeGripEnabled());
    // Both maxima above 2000 pixels mean the dialog is not capped at its start size.
    QVERIFY(usage.maximumWidth() > 2000 && usage.maximumHeight() > 2000);
    // At the minimum size the text must be too long to fit; QTRY_VERIFY waits until the relayout
    // has updated the scroll bar.
    usage.resize(usage.minimumSize());
    QTRY_VERIFY(text->verticalScrollBar()->maximum() > 0);
    // A horizontal maximum of 0 means the lines wrap and nothing scrolls sideways.
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    const QSize small = text->size();
    // QTRY_COMPARE waits until the window system has applied the new size.
    usage.resize(1000, 900);
    QTRY_COMPARE(usage.size(), QSize(1000, 900));
    // Each side grew by more than 500 pixels, so the text browser takes the dialog's extra room
    // instead of staying fixed.
    QVERIFY(text->width() > small.width() + 500 && text->height() > small.height() + 500);
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
  }

  // Both languages carry the same headings, paragraphs and items, and the
  // text describes this program: no toolkit class names, no limit of five.
  void usageTextSameInBothLanguages() {
    // Block counts for one language, and the document's plain text.
    struct Shape {
      int headings = 0, items = 0, paragraphs = 0;
      QString text;
    };
    // Switches the language only while the dialog is built and then restores Japanese, so the test
    // relies on the text being fixed when the dialog is made, and later tests still run in
    // Japanese.
    const auto shapeIn = [this](Language language) {
      UseLanguage(language);
      UsageDialog usage(&d_.Window());
      UseLanguage(Language::Japanese);
      Shape shape;
      const QTextDocument* document = usage.findChild<QTextBrowser*>(QStringLiteral("usageText"))->document();
      // Empty blocks are skipped; a block with a heading level counts as a heading, a block in a
      // list as an item, and any other as a paragraph.
      for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty()) continue;
        if (b.blockFormat().headingLevel() > 0) ++shape.headings;
        else if (b.textList()) ++shape.items;
        else ++shape.paragraphs;
      }
      shape.text = document->toPlainText();
      return shape;
    };
    const Shape japanese = shapeIn(Language::Japanese);
    const Shape english = shapeIn(Language::English);
    int headings = 0, items = 0;
    // The expected heading and item counts come from UsageText itself; Japanese must match it, and
    // English must match Japanese.
    for (const UsageBlock& b : UsageText()) {
      headings += b.What == UsageBlock::Kind::Heading;
      items += b.What == UsageBlock::Kind::Item;
      // The view wraps: no line breaks inside a text.
      QVERIFY2(b.Text.find('\n') == std::string_view::npos, b.Text.data());
    }
    QCOMPARE(japanese.headings, headings);
    QCOMPARE(japanese.items, items);
    QCOMPARE(english.headings, japanese.headings);
    QCOMPARE(english.items, japanese.items);
    QCOMPARE(english.paragraphs, japanese.paragraphs);
    // At least two paragraphs, so a text made only of headings and items fails.
    QVERIFY(japanese.paragraphs >= 2);
    for (const QString& text : {japanese.text, english.text}) {
      for (const char* gone : {"RadioGroup", "StringGrid", "５つ", "5つ", "five", "保存ボタン", "開くボタン"})
        QVERIFY2(!text.contains(QString::fromUtf8(gone)), gone);
      // Both languages mention 100 and Ctrl+C.
      QVERIFY(text.contains(QStringLiteral("100")));
      QVERIFY(text.contains(QStringLiteral("Ctrl+C")));
    }
    for (const char* named : {"イオン化", "フェルミ・ディラック統計", "エクスポート", "活性化エネルギー", "ホイール",
                              "言語 / Language"})
      QVERIFY2(japanese.text.contains(QString::fromUtf8(named)), named);
    // English is matched without regard to case, so "Ionised" also matches "ionised".
    for (const char* named : {"Ionised", "Fermi-Dirac", "Export", "activation energy", "wheel", "CSV"})
      QVERIFY2(english.text.contains(QString::fromUtf8(named), Qt::CaseInsensitive), named);
  }

  // Each dialog is made once, on first use, and shown again after that.
  void dialogsKeepTheirStateBetweenShowings_data() {
    // The same check runs for the usage dialog and for the version dialog.
    QTest::addColumn<bool>("usage");
    QTest::newRow("usage") << true;
    QTest::newRow("version") << false;
  }

  void dialogsKeepTheirStateBetweenShowings() {
    QFETCH(bool, usage);
    HelpCommands& help = d_.Help();
    // Either call shows its dialog modally and returns once it has closed.
    auto show = [&] { usage ? help.ShowUsage() : help.ShowAbout(); };
    auto kept = [&]() -> QDialog* {
      return usage ? static_cast<QDialog*>(help.Usage()) : static_cast<QDialog*>(help.About());
    };
    // Clicks OK when it exists; otherwise the watchdog closes the dialog after two seconds and
    // sets StillOpen.
    auto press = [](QDialog* d) {
      if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("okButton"))) ok->click();
    };
    // One driver per showing: each is armed just before its show, since each zero timer fires only
    // once.
    ModalDriver<QDialog> first, second;
    QDialog* shown[2] = {nullptr, nullptr};
    // Neither dialog exists before it is first asked for.
    QVERIFY(kept() == nullptr);
    first.Arm([&](QDialog* d) { shown[0] = d; press(d); });
    show();
    second.Arm([&](QDialog* d) { shown[1] = d; press(d); });
    show();
    // The same pointer both times means the second showing reuses the first dialog.
    QVERIFY(shown[0] && shown[0] == shown[1]);
    QVERIFY(shown[0] == kept());
    QVERIFY(!first.StillOpen && !second.StillOpen);
  }

  // ---- exit

  void exitQuestion_data() {
    // The scripted answer to the exit question, and whether the window should then close.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("No keeps the window") << int(MessageResult::No) << false;
    QTest::newRow("Yes closes it") << int(MessageResult::Yes) << true;
  }

  void exitQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    ScriptedDialogs& dialogs = d_.Dialogs();
    // Queued before the action, so the scripted dialog service has an answer ready for the exit
    // question.
    dialogs.Answers.push_back(static_cast<MessageResult>(answer));
    // On Yes the window closes and the loop ends with 0; on No nothing ends it, and the guard
    // returns kStillRunning after a second.
    const int exitCode = RunProgram([this] { d_.Action("exitAction")->trigger(); });
    // Exactly one message, so the question is asked once and nothing else is reported.
    QCOMPARE(dialogs.Messages.size(), size_t{1});
    const auto& m = dialogs.Messages.front();
    QCOMPARE(int(m.Kind), int(MessageKind::Box));
    QCOMPARE(m.Text, QStringLiteral("終了してよろしいですか。"));
    QCOMPARE(m.Caption, QStringLiteral("終了"));
    QCOMPARE(int(m.Buttons), int(MessageButtons::YesNo));
    QCOMPARE(d_.Window().isVisible(), !closes);
    QCOMPARE(exitCode, closes ? 0 : kStillRunning);
  }

  void closeBoxEndsWithoutQuestion() {
    bool closed = false;
    // `close` returns true only if the close event was accepted.
    const int exitCode = RunProgram([&] { closed = d_.Window().close(); });
    QVERIFY(closed);
    QVERIFY(!d_.Window().isVisible());
    QCOMPARE(exitCode, 0);
    // Closing by the window's close box ends the program without the question the menu's exit
    // asks.
    QVERIFY(d_.Dialogs().Messages.empty());
  }

  // ---- file drop

  void droppedFilesChangeNothing_data() {
    // A field, a list and a button, to cover different widget kinds under the drop point.
    QTest::addColumn<QString>("target");
    QTest::newRow("on a field") << "donorDensityEdit";
    QTest::newRow("on the list") << "donorList";
    QTest::newRow("on a button") << "runButton";
  }

  void droppedFilesChangeNothing() {
    QFETCH(QString, target);
    QWidget* over = Control(target);
    QVERIFY(over);
    MainWindow* window = &d_.Window();
    // A snapshot of everything visible, compared after the drop.
    const QStringList before = VisibleState(d_);
    QMimeData mime;
    // Two local file URLs plus a text form, so neither a URL handler nor a text handler can find
    // nothing to react to.
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/sample.n_p")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/other.n_p"))});
    mime.setText(QStringLiteral("/tmp/sample.n_p"));
    // Delivered to the window as the platform does, so Qt picks the target.
    QWindow* handle = window->windowHandle();
    QVERIFY(handle);
    // The centre of the target, in window coordinates, so the drop lands on that control.
    const QPointF at = over->mapTo(window, over->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    // The enter is accepted because the window accepts drops; without that, no drop would arrive
    // at all.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    QVERIFY(drop.isAccepted());
    // Lets any events the drop posted run before the state is compared.
    QCoreApplication::processEvents();
    QCOMPARE(VisibleState(d_), before);
    QVERIFY(d_.Dialogs().Messages.empty());
    // No file dialog was opened either.
    QCOMPARE(d_.Dialogs().FileDialogCount, 0);
  }

  // ---- error guard

  void errorGuard_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    // Kind 0 is a failed number conversion, kind 1 a standard exception whose message is shown as
    // it stands, and kind 2 a throw of a non-exception type.
    QTest::newRow("conversion") << 0 << "'abc' は浮動小数点数ではありません。";
    QTest::newRow("ends in a period") << 1 << "nothing to add.";
    QTest::newRow("unknown") << 2 << "予期しないエラーが発生しました。";
  }

  void errorGuard() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    ScriptedDialogs& dialogs = d_.Dialogs();
    // A failing command on a real control, under the same guard as the window's own.
    connect(d_.clearButton(), &QPushButton::clicked, &d_.Window(), [kind] {
      // Guarded reports whatever escapes the lambda through the dialog service, as an error
      // message captioned with the window title.
      Guarded([kind] {
        if (kind == 0) StrToFloat("abc");
        if (kind == 1) throw std::runtime_error("nothing to add.");
        // Reached only for kind 2: kinds 0 and 1 have already thrown by this point.
        throw 42;
      });
    });
    QTest::mouseClick(d_.clearButton(), Qt::LeftButton);
    QCOMPARE(dialogs.Messages.size(), size_t{1});
    QCOMPARE(int(dialogs.Messages[0].Kind), int(MessageKind::Error));
    QCOMPARE(dialogs.Messages[0].Text, shown);
    QCOMPARE(dialogs.Messages[0].Caption, QStringLiteral("Olvastiのプログラム"));
    // The window goes on: it is still open and its menu still answers.
    QVERIFY(d_.Window().isVisible());
    // Answering No lets the exit question be asked and recorded as a second message while the
    // window stays open.
    dialogs.Answers.push_back(MessageResult::No);
    d_.Action("exitAction")->trigger();
    QCOMPARE(dialogs.Messages.size(), size_t{2});
    QVERIFY(d_.Window().isVisible());
  }
};

// Creates the application object and runs every private slot of MainWindowTest.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
