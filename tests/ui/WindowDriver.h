// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one driver of the window tests: a shown main window with scripted
// dialogs, made afresh for every test; its controls by role; the steps a
// user takes (choose, add, set a range, start, save, open); and what the
// window shows at each point of a run.

#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "QtTestHelpers.h"
#include "SweepCases.h"
#include "core/materials/MaterialTables.h"
#include "core/npfile/NpFormat.h"
#include "core/text/NumberText.h"
#include "ui/DefaultCommands.h"
#include "ui/ExportCommands.h"
#include "ui/FileCommands.h"
#include "ui/HelpCommands.h"
#include "ui/ImpurityLists.h"
#include "ui/MainWindow.h"
#include "ui/ResultView.h"
#include "ui/RunCommands.h"
#include "ui/SampleSelection.h"
#include "ui/ModelChoice.h"
#include "ui/StatisticsNotice.h"
#include "widgets/ButtonCaptions.h"
#include "widgets/Controls.h"
#include "widgets/DialogService.h"
#include "widgets/ComputedCurves.h"
#include "widgets/SeriesChart.h"
#include "widgets/SpanSelection.h"
#include "widgets/TextGrid.h"
#include "widgets/Settings.h"

// Waits, with the event loop running, until the run's worker has ended.
#define WAIT_FOR_RUN_END(driver) \
  QTRY_VERIFY_WITH_TIMEOUT((driver).Runs().Controller().Worker() == nullptr, 60000)

namespace olvasti::test {

// The settings kept between starts (the language, the chart options, the
// image size) go to a folder of the test program's own, set before its
// first test: the user's own settings neither change nor change what a
// test sees.
inline bool UseScratchSettings() {
  static QTemporaryDir folder;
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder.path());
  return true;
}
inline const bool kScratchSettings = UseScratchSettings();

// The user's data folder (their materials) is one of the test program's
// own, empty unless a test writes into it: the user's own materials
// change nothing a test sees.
inline QString ScratchDataFolder() {
  static QTemporaryDir folder;
  return folder.path();
}
inline bool UseScratchData() {
  qputenv("XDG_DATA_HOME", QFile::encodeName(ScratchDataFolder()));
  return true;
}
inline const bool kScratchData = UseScratchData();

// The patterns of enabled run buttons (実行, クリア, 中止, 一時停止, 再開).
enum class ButtonPattern { Idle, Running, Paused, Other };

inline QString PatternName(ButtonPattern p) {
  switch (p) {
    case ButtonPattern::Idle: return QStringLiteral("Idle");
    case ButtonPattern::Running: return QStringLiteral("Running");
    case ButtonPattern::Paused: return QStringLiteral("Paused");
    case ButtonPattern::Other: break;
  }
  return QStringLiteral("Other");
}

// What the window shows when a point has just been appended.
struct PointShot {
  int Points = 0;  // on the electron density chart
  QString Label;   // percentage
  QString Status;
  int BarValue = 0;
  int BarMax = 0;
  QString PnType;
  QString Carrier;
  ButtonPattern Pattern = ButtonPattern::Other;
};

// A file of tests/data.
inline QString TestData(const char* name) {
  return qEnvironmentVariable("OLVASTI_TEST_DATA") + u'/' + QLatin1String(name);
}

// The bytes Save writes for these inputs.
inline QByteArray NpBytes(const CalculationInputs& inputs) {
  const auto written = WriteNpFile(inputs);
  const std::string& bytes = std::get<std::string>(written);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The three cells of a list row, or the cells of a table row.
inline QStringList RowCells(const TextGrid* grid, int row, int cols = 3) {
  QStringList cells;
  for (int c = 0; c < cols; ++c) cells << grid->Cells(c, row);
  return cells;
}

// Every cell of a grid, at least `minRows` rows and 5 columns, row by row.
inline QStringList GridCells(const TextGrid* grid, int minRows = 12) {
  QStringList cells;
  for (int r = 0; r < std::max(grid->RowCount(), minRows); ++r)
    for (int c = 0; c < std::max(grid->ColCount(), 5); ++c) cells << grid->Cells(c, r);
  return cells;
}

class WindowDriver {
 public:
  // ---- one window per test, opened as at a first start (the saved
  // language aside) unless `keepSettings`
  static std::unique_ptr<MainWindow> ShownWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    return window;
  }
  void Open() { Open(ShownWindow); }
  // The window that `make` returns (e.g. the program's start-up), made with
  // the scripted dialogs already in force.
  void Open(const std::function<std::unique_ptr<MainWindow>()>& make, bool keepSettings = false) {
    if (!keepSettings) ResetSettings();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    SetDialogService(dialogs_.get());
    window_ = make();
    if (!window_) qFatal("no window was made");
    Shots.clear();
    AtPoint = nullptr;
    window_->Results().AfterAppendPoint = [this] {
      Shots.push_back(Shoot());
      if (AtPoint) AtPoint(static_cast<int>(Shots.size()));
    };
  }
  // Closes the window as the user does, so that it saves its settings, then
  // opens a new one with them: the program's next start.
  void Restart() {
    window_->close();
    Close();
    Open(ShownWindow, true);
  }
  void Close() {
    window_.reset();
    SetDialogService(nullptr);
    dialogs_.reset();
  }

  MainWindow& Window() const { return *window_; }
  ScriptedDialogs& Dialogs() const { return *dialogs_; }
  // The answer to the next image size dialog.
  void AnswerImageSize(int width, int height, int dpi = 96) {
    dialogs_->FieldAnswers.push_back(QStringList{QString::number(width), QString::number(height), QString::number(dpi)});
  }
  QStringList Messages() const { return dialogs_->Texts(); }

  // ---- the parts
  SampleSelection& Selection() const { return window_->Selection(); }
  ImpurityLists& Lists() const { return window_->Lists(); }
  ResultView& Results() const { return window_->Results(); }
  RunCommands& Runs() const { return window_->Runs(); }
  FileCommands& Files() const { return window_->Files(); }
  DefaultCommands& Defaults() const { return window_->Defaults(); }
  ExportCommands& Exports() const { return window_->Exports(); }
  HelpCommands& Help() const { return window_->Help(); }

  // ---- controls by role (their object names)
  template <class W = QWidget>
  W* Find(const char* name) const {
    W* w = window_->findChild<W*>(QLatin1String(name));
    if (!w) qFatal("no control named %s", name);
    return w;
  }
#define OLVASTI_CONTROL(Type, name) \
  Type* name() const { return Find<Type>(#name); }
  OLVASTI_CONTROL(QTabWidget, resultTabs)
  OLVASTI_CONTROL(SeriesChart, electronDensityChart)
  OLVASTI_CONTROL(SeriesChart, holeDensityChart)
  OLVASTI_CONTROL(SeriesChart, fermiLevelChart)
  OLVASTI_CONTROL(SeriesChart, bandGapChart)
  OLVASTI_CONTROL(SeriesChart, ionisationChart)
  OLVASTI_CONTROL(QCheckBox, bandLinesCheck)
  OLVASTI_CONTROL(TextGrid, resultTable)
  OLVASTI_CONTROL(QLineEdit, conductionTypeEdit)
  OLVASTI_CONTROL(QLineEdit, majorityCarrierEdit)
  OLVASTI_CONTROL(TextGrid, donorList)
  OLVASTI_CONTROL(TextGrid, acceptorList)
  OLVASTI_CONTROL(QPushButton, addDonorButton)
  OLVASTI_CONTROL(QPushButton, deleteDonorButton)
  OLVASTI_CONTROL(QPushButton, addAcceptorButton)
  OLVASTI_CONTROL(QPushButton, deleteAcceptorButton)
  OLVASTI_CONTROL(RadioGroupBox, dopingModeGroup)
  OLVASTI_CONTROL(QGroupBox, impurityEntryBox)
  OLVASTI_CONTROL(QLabel, donorDensityLabel)
  OLVASTI_CONTROL(QLabel, donorLevelLabel)
  OLVASTI_CONTROL(QLabel, acceptorDensityLabel)
  OLVASTI_CONTROL(QLabel, acceptorLevelLabel)
  OLVASTI_CONTROL(QLabel, donorDensityUnitLabel)
  OLVASTI_CONTROL(QLabel, donorLevelUnitLabel)
  OLVASTI_CONTROL(QLabel, acceptorDensityUnitLabel)
  OLVASTI_CONTROL(QLabel, acceptorLevelUnitLabel)
  OLVASTI_CONTROL(QLineEdit, donorDensityEdit)
  OLVASTI_CONTROL(QLineEdit, donorLevelEdit)
  OLVASTI_CONTROL(QLineEdit, acceptorDensityEdit)
  OLVASTI_CONTROL(QLineEdit, acceptorLevelEdit)
  OLVASTI_CONTROL(QPushButton, runButton)
  OLVASTI_CONTROL(QPushButton, clearButton)
  OLVASTI_CONTROL(QPushButton, abortButton)
  OLVASTI_CONTROL(QPushButton, pauseButton)
  OLVASTI_CONTROL(QPushButton, resumeButton)
  OLVASTI_CONTROL(QGroupBox, temperatureRangeBox)
  OLVASTI_CONTROL(QLineEdit, startTemperatureEdit)
  OLVASTI_CONTROL(QLineEdit, endTemperatureEdit)
  OLVASTI_CONTROL(QLineEdit, temperatureStepEdit)
  OLVASTI_CONTROL(QGroupBox, sampleSelectionBox)
  OLVASTI_CONTROL(EditableCombo, sampleCombo)
  OLVASTI_CONTROL(QCheckBox, sampleDetailsCheck)
  OLVASTI_CONTROL(QLabel, donorSpeciesLabel)
  OLVASTI_CONTROL(EditableCombo, donorSpeciesCombo)
  OLVASTI_CONTROL(QLabel, acceptorSpeciesLabel)
  OLVASTI_CONTROL(EditableCombo, acceptorSpeciesCombo)
  OLVASTI_CONTROL(QCheckBox, keepTypedLevelsCheck)
  OLVASTI_CONTROL(QGroupBox, sampleDetailsBox)
  OLVASTI_CONTROL(QLineEdit, eg0Edit)
  OLVASTI_CONTROL(QLineEdit, alphaEdit)
  OLVASTI_CONTROL(QLineEdit, betaEdit)
  OLVASTI_CONTROL(QLineEdit, electronMassRatioEdit)
  OLVASTI_CONTROL(QLineEdit, holeMassRatioEdit)
  OLVASTI_CONTROL(QLineEdit, valleyCountEdit)
  OLVASTI_CONTROL(QGroupBox, progressBox)
  OLVASTI_CONTROL(QLabel, percentLabel)
  OLVASTI_CONTROL(QProgressBar, progressBar)
  OLVASTI_CONTROL(PanelStatusBar, statusBar)
  OLVASTI_CONTROL(QLabel, boltzmannWarningLabel)
#undef OLVASTI_CONTROL
  QAction* Action(const char* name) const { return Find<QAction>(name); }

  // The four charts in tab order: n, p, EF, Eg.
  std::array<SeriesChart*, 4> Charts() const {
    return {electronDensityChart(), holeDensityChart(), fermiLevelChart(), bandGapChart()};
  }
  // Every chart whose title names the statistics: the four and the ionised fractions.
  std::array<SeriesChart*, 5> TitledCharts() const {
    return {electronDensityChart(), holeDensityChart(), fermiLevelChart(), bandGapChart(),
            ionisationChart()};
  }
  // The span picked on a density chart for an activation energy.
  static SpanSelection* ActivationSpan(SeriesChart* chart) {
    auto* span = chart->findChild<SpanSelection*>();
    if (!span) qFatal("no span selection on %s", qPrintable(chart->objectName()));
    return span;
  }
  // The six sample detail fields: Eg0, alpha, beta, me*/m0, mh*/m0, Mc.
  std::array<QLineEdit*, 6> DetailEdits() const {
    return {eg0Edit(), alphaEdit(), betaEdit(), electronMassRatioEdit(), holeMassRatioEdit(),
            valleyCountEdit()};
  }
  std::array<QPushButton*, 5> RunButtonList() const {
    return {runButton(), clearButton(), abortButton(), pauseButton(), resumeButton()};
  }

  // ---- a user's steps
  // A choice of the user in a list: the item becomes current and the list
  // reports it.
  static void Choose(EditableCombo* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  // The user picks a material; its constants go into the detail fields.
  void ChooseSample(Material material) const {
    sampleCombo()->SetItemIndex(int(material));
    Selection().OnSampleChosen();
  }
  // The user picks the library material shown as `name`.
  void ChooseSampleNamed(const QString& name) const {
    const int index = sampleCombo()->findText(name);
    if (index < 0) qFatal("no material %s in the sample list", qPrintable(name));
    sampleCombo()->SetItemIndex(index);
    Selection().OnSampleChosen();
  }
  // A doping mode chosen; the entry box lays itself out for it.
  void ChooseDopingMode(DopingMode mode) const {
    dopingModeGroup()->SetItemIndex(int(mode));
    Selection().OnDopingModeChosen();
  }
  // A species name and the two fields typed, then 追加.
  void AddDonor(const QString& name, const QString& density, const QString& level) const {
    donorSpeciesCombo()->SetText(name);
    donorDensityEdit()->setText(density);
    donorLevelEdit()->setText(level);
    Lists().AddDonor();
  }
  void AddAcceptor(const QString& name, const QString& density, const QString& level) const {
    acceptorSpeciesCombo()->SetText(name);
    acceptorDensityEdit()->setText(density);
    acceptorLevelEdit()->setText(level);
    Lists().AddAcceptor();
  }
  void SetRange(const QString& start, const QString& end, const QString& step) const {
    startTemperatureEdit()->setText(start);
    endTemperatureEdit()->setText(end);
    temperatureStepEdit()->setText(step);
  }
  // A list row written into the cells directly, the list grown to hold it.
  static void WriteListRow(TextGrid* grid, int row, const QString& name, const QString& density,
                           const QString& level) {
    if (grid->RowCount() <= row) grid->SetRowCount(row + 1);
    grid->SetCells(0, row, name);
    grid->SetCells(1, row, density);
    grid->SetCells(2, row, level);
  }
  // Silicon with one antimony donor of 1e16 and one boron acceptor of 1e10,
  // the lists as the add commands leave them.
  void SetUpWorkedCase() const {
    sampleCombo()->SetItemIndex(int(Material::Si));
    Selection().OnSampleChosen();
    WriteListRow(donorList(), 1, QStringLiteral("Sb"), QStringLiteral("1e16"), QStringLiteral("39"));
    WriteListRow(acceptorList(), 1, QStringLiteral("B"), QStringLiteral("1e10"), QStringLiteral("45"));
    Lists().SetRowCounts(1, 1);
  }
  // Silicon with phosphorus 1e19 over boron 1e17 (45 meV each), 10 to 1000
  // K in steps of 10: under Boltzmann statistics EF comes within 3 kT of Ec
  // from 100 to 980 K.
  void SetUpDegenerateCase() const {
    sampleCombo()->SetItemIndex(int(Material::Si));
    Selection().OnSampleChosen();
    WriteListRow(donorList(), 1, QStringLiteral("P"), QStringLiteral("1e19"), QStringLiteral("45"));
    WriteListRow(acceptorList(), 1, QStringLiteral("B"), QStringLiteral("1e17"), QStringLiteral("45"));
    Lists().SetRowCounts(1, 1);
    SetRange(QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("10"));
  }
  // The options menu's 統計 item as the user picks it.
  void ChooseStatistics(Statistics statistics) const {
    Action(statistics == Statistics::FermiDirac ? "fermiDiracAction" : "boltzmannAction")->trigger();
  }
  // The statistics the menu shows checked.
  Statistics ChosenStatistics() const { return Window().ModelOption().Current(); }
  // The commands as the buttons and the menu run them: an escaping error
  // goes to the error box.
  void Start() const { Guarded([this] { Runs().RequestRun(); }); }
  void PressDefaultExample() const { Guarded([this] { Defaults().RunDefaultExample(); }); }
  // Save and Open as the menu runs them, with the name typed into the dialog.
  void Save(const QString& path) const {
    dialogs_->FileNames.push_back(path);
    Guarded([this] { Files().SaveInputs(); });
  }
  void OpenFile(const QString& path) const {
    dialogs_->FileNames.push_back(path);
    Guarded([this] { Files().OpenInputs(); });
  }

  // The chart's tab shown and drawn, then a drag with Shift held across the
  // middle of its plot from one x to another, as the user picks a span.
  void PickSpan(SeriesChart* chart, double fromX, double toX) const {
    resultTabs()->setCurrentWidget(chart->parentWidget());
    chart->FlushRedraw();
    chart->replot();
    Drag(*chart, fromX, toX, Qt::ShiftModifier);
  }

  // Starts a run and pauses it by the pause button inside the hand-over of
  // point `point`; returns once the pause is in force (false on timeout).
  bool StartPausedAt(int point) {
    AtPoint = [this, point](int k) {
      if (k == point) Runs().PauseRun();
    };
    Start();
    return QTest::qWaitFor([this] { return Paused(); }, 60000);
  }
  // Starts a run and returns while it is in progress: paused at point
  // `point`, or running with at least `point` points shown (false on timeout).
  bool StartInProgress(bool paused, int point) {
    if (paused) return StartPausedAt(point);
    Start();
    return QTest::qWaitFor([this, point] { return Shots.size() >= static_cast<std::size_t>(point); }, 60000);
  }

  // ---- what the window shows
  ButtonPattern Pattern() const {
    const std::array<bool, 5> on{runButton()->isEnabled(), clearButton()->isEnabled(),
                                 abortButton()->isEnabled(), pauseButton()->isEnabled(),
                                 resumeButton()->isEnabled()};
    if (on == std::array<bool, 5>{true, true, false, false, false}) return ButtonPattern::Idle;
    if (on == std::array<bool, 5>{false, false, true, true, false}) return ButtonPattern::Running;
    if (on == std::array<bool, 5>{false, false, true, true, true}) return ButtonPattern::Paused;
    return ButtonPattern::Other;
  }
  PointShot Shoot() const {
    return {electronDensityChart()->PointCount(), percentLabel()->text(), statusBar()->PanelText(),
            progressBar()->value(),  progressBar()->maximum(), conductionTypeEdit()->text(),
            majorityCarrierEdit()->text(), Pattern()};
  }
  // The run state.
  bool Paused() const { return Runs().Controller().Paused(); }
  SweepWorker* Worker() const { return Runs().Controller().Worker(); }
  bool RunInProgress() const { return Runs().RunInProgress(); }

  // What the window showed at each point of the runs since Open, and a
  // step to take inside the hand-over of point `Shots.size()` (1 for the
  // first), after its shot was taken.
  std::vector<PointShot> Shots;
  std::function<void(int)> AtPoint;

 private:
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<MainWindow> window_;
};

// ---- the window's state as text, to compare before and after a step

// Every cell a grid holds, also beyond its row count, after the row count.
inline QStringList GridState(const TextGrid* grid) {
  return QStringList{QStringLiteral("rows %1").arg(grid->RowCount())} + GridCells(grid);
}

// What the run shows: the table, the judgement and the charts' points.
inline QStringList ShownResults(const WindowDriver& d) {
  QStringList shown = GridState(d.resultTable());
  shown << d.conductionTypeEdit()->text() << d.majorityCarrierEdit()->text();
  for (const SeriesChart* c : d.Charts()) {
    shown << QString::number(c->PointCount());
    for (int i = 0; i < c->PointCount(); ++i)
      shown << QString::number(c->XValue(i), 'g', 17) + u',' +
                   QString::number(c->YValue(i), 'g', 17);
  }
  return shown;
}

// Every input and the working values, with the display and the run state.
inline QStringList Snapshot(const WindowDriver& d) {
  QStringList s;
  for (const QLineEdit* e : {d.donorDensityEdit(), d.donorLevelEdit(), d.acceptorDensityEdit(),
                             d.acceptorLevelEdit(), d.startTemperatureEdit(), d.endTemperatureEdit(),
                             d.temperatureStepEdit()})
    s << e->objectName() + u':' + e->text();
  for (const QLineEdit* e : d.DetailEdits()) s << e->objectName() + u':' + e->text();
  for (const EditableCombo* c :
       {d.sampleCombo(), d.donorSpeciesCombo(), d.acceptorSpeciesCombo()})
    s << c->objectName() + u':' + c->Text() + u'#' + QString::number(c->ItemIndex()) +
             (c->isEnabled() ? u'+' : u'-');
  s << GridState(d.donorList()) << GridState(d.acceptorList());
  const SweepRange& r = d.Runs().CurrentRange();
  const SampleParams& p = d.Selection().CurrentSample();
  for (double v : {r.Start, r.End, r.Step, p.Eg0, p.Alpha, p.Beta, p.MeRatio, p.MhRatio, p.Mc})
    s << QString::number(v, 'g', 17);
  s << QString::number(d.Lists().DonorRows()) << QString::number(d.Lists().AcceptorRows())
    << (d.Paused() ? QStringLiteral("paused") : QStringLiteral("not paused"))
    << QString::number(d.dopingModeGroup()->ItemIndex());
  s << (d.ChosenStatistics() == Statistics::FermiDirac ? QStringLiteral("Fermi-Dirac")
                                                       : QStringLiteral("Boltzmann"));
  for (const QPushButton* b : d.RunButtonList())
    s << b->objectName() + (b->isEnabled() ? u'+' : u'-');
  s << d.statusBar()->PanelText() << d.percentLabel()->text()
    << QString::number(d.progressBar()->value());
  s << ShownResults(d);
  return s;
}

// ---- the texts a window shows, and whether they fit its fixed layout

// Kana, kanji and Japanese punctuation (U+3000 to U+30FF), half-width kana.
inline bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff61}-\\x{ff9f}]"));
  return text.contains(japanese);
}

// Every text a user can read in `root` and its menus, "objectName: text",
// in the order of the widget tree: the caption, labels, buttons, group
// titles, tabs, fields, list items, a grid's first row (its titles), the
// charts' titles, footers and axis titles, plain text, menu titles and items.
inline QStringList ShownTexts(QWidget* root) {
  QStringList texts;
  const auto add = [&texts](const QObject* o, const QString& text) {
    if (!text.isEmpty()) texts << o->objectName() + QStringLiteral(": ") + text;
  };
  add(root, root->windowTitle());
  QList<QWidget*> widgets{root};
  widgets << root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (auto* l = qobject_cast<QLabel*>(w)) add(l, l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b, b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add(g, g->title());
    if (auto* t = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) add(t, t->tabText(i));
    // A field's number is what the user typed; its words are the window's.
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QComboBox*>(e->parentWidget())) {
      double number = 0;
      if (!TryStrToFloat(e->text().toStdString(), number)) add(e, e->text());
    }
    if (auto* c = qobject_cast<EditableCombo*>(w)) add(c, c->Text());
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) add(c, c->itemText(i));
    if (auto* g = qobject_cast<TextGrid*>(w))
      for (int c = 0; c < g->ColCount(); ++c) add(g, g->Cells(c, 0));
    if (auto* c = qobject_cast<SeriesChart*>(w)) {
      add(c, c->Title());
      add(c, c->Footer());
      add(c, c->yAxis->label());
      if (c->legend->visible())
        for (int i = 0; i < c->legend->itemCount(); ++i)
          if (auto* item = qobject_cast<QCPPlottableLegendItem*>(c->legend->item(i)))
            add(c, item->plottable()->name());
      // The span picked for an activation energy: its menu item and caption.
      if (auto* span = c->findChild<SpanSelection*>()) {
        add(c, span->ArmAction()->text());
        add(c, span->Caption());
      }
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) add(p, p->toPlainText());
    if (auto* t = qobject_cast<QTextEdit*>(w)) add(t, t->toPlainText());
    if (auto* m = qobject_cast<QMenu*>(w)) {
      add(m, m->title());
      for (const QAction* a : m->actions()) add(a, a->text());
    }
    if (auto* bar = qobject_cast<QMenuBar*>(w))
      for (const QAction* a : bar->actions()) add(bar, a->text());
  }
  return texts;
}

// How far `text` reaches in `font`: its widest line.
inline int TextWidth(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The texts of `root` that its fixed layout cuts, one line each: a label
// wider than itself or a wrapped one taller; a button caption that does not
// fit (CaptionFits) or fits only below `smallestPixels`; a group title
// wider than its box; tabs that need scroll buttons; a field's text wider
// than the field; a grid title wider than its column; a chart title or
// footer wider than the chart. Only what a user can see is looked at: not
// a widget hidden, nor one that lies outside its parent.
inline QStringList CutTexts(QWidget* root, int smallestPixels) {
  QStringList cut;
  const auto report = [&cut](const QObject* o, const QString& text, int need, int room) {
    cut << QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(o->objectName(), text).arg(need).arg(room);
  };
  QList<QWidget*> widgets{root};
  widgets << root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    if (w != root && w->parentWidget() && !w->parentWidget()->rect().intersects(w->geometry())) continue;
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
      const int room = l->contentsRect().width() - 2 * l->margin();
      if (l->wordWrap()) {
        if (l->heightForWidth(l->width()) > l->height()) report(l, l->text(), l->heightForWidth(l->width()), l->height());
      } else if (TextWidth(l->font(), l->text()) > room) {
        report(l, l->text(), TextWidth(l->font(), l->text()), room);
      }
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
      const int pixels = b->font().pixelSize() > 0 ? b->font().pixelSize() : QFontMetrics(b->font()).height();
      if (!CaptionFits(b) || pixels < smallestPixels)
        report(b, b->text() + QStringLiteral(" (%1 px font)").arg(pixels), TextWidth(b->font(), b->text()),
               CaptionArea(b).width());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
      // The title starts past the frame's corner and ends before its other side.
      const int room = g->width() - 8;
      if (TextWidth(g->font(), g->title()) > room) report(g, g->title(), TextWidth(g->font(), g->title()), room);
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
      int need = 0;
      for (int i = 0; i < t->count(); ++i) need += t->tabBar()->tabRect(i).width();
      if (need > t->width()) report(t, QStringLiteral("tabs"), need, t->width());
      for (int i = 0; i < t->count(); ++i) {
        const QRect tab = t->tabBar()->tabRect(i);
        if (TextWidth(t->tabBar()->font(), t->tabText(i)) > tab.width())
          report(t, t->tabText(i), TextWidth(t->tabBar()->font(), t->tabText(i)), tab.width());
      }
    }
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
      // QLineEdit keeps 2 px on each side inside its frame.
      const int room = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
      if (TextWidth(e->font(), e->text()) > room) report(e, e->text(), TextWidth(e->font(), e->text()), room);
    }
    if (auto* g = qobject_cast<TextGrid*>(w)) {
      for (int c = 0; c < g->ColCount(); ++c) {
        // A cell keeps a few pixels of padding at its sides.
        const int room = g->ColWidth(c) - 6;
        if (TextWidth(g->font(), g->Cells(c, 0)) > room)
          report(g, g->Cells(c, 0), TextWidth(g->font(), g->Cells(c, 0)), room);
      }
    }
    if (auto* chart = qobject_cast<SeriesChart*>(w)) {
      auto* title = qobject_cast<QCPTextElement*>(chart->plotLayout()->element(0, 0));
      if (title && TextWidth(title->font(), title->text()) > chart->width() - 8)
        report(chart, title->text(), TextWidth(title->font(), title->text()), chart->width() - 8);
      if (auto* span = chart->findChild<SpanSelection*>(); span && !span->Caption().isEmpty()) {
        const QRectF area = chart->axisRect()->rect();
        if (!area.contains(span->CaptionRect()))
          report(chart, span->Caption(), static_cast<int>(span->CaptionRect().width()), static_cast<int>(area.width()));
      }
      const QString footer = chart->Footer();
      if (TextWidth(chart->xAxis->labelFont(), footer) > chart->axisRect()->width())
        report(chart, footer, TextWidth(chart->xAxis->labelFont(), footer), chart->axisRect()->width());
    }
  }
  return cut;
}

// Where a widget draws: a label its text, anything else its box.
inline QRect DrawnArea(const QWidget* w) {
  QRect area = w->geometry();
  if (auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull())
    area.setWidth(std::min(area.width(), l->sizeHint().width()));
  return area;
}

// Pairs of named, visible siblings that run into each other, and named
// widgets that run out of their parent, "a / b" and "a / out": the layout's
// own overlaps (the typeset formula) are the same in every language.
inline QSet<QString> Collisions(QWidget* root) {
  QSet<QString> found;
  QList<QWidget*> parents{root};
  parents << root->findChildren<QWidget*>();
  for (QWidget* parent : parents) {
    QList<QWidget*> children;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible() && !w->objectName().isEmpty() && !w->isWindow()) children << w;
    for (qsizetype i = 0; i < children.size(); ++i) {
      const QRect a = DrawnArea(children[i]);
      if (!parent->rect().contains(a)) found << children[i]->objectName() + QStringLiteral(" / out");
      for (qsizetype j = i + 1; j < children.size(); ++j)
        if (a.intersects(DrawnArea(children[j])))
          found << children[i]->objectName() + QStringLiteral(" / ") + children[j]->objectName();
    }
  }
  return found;
}

}  // namespace olvasti::test
