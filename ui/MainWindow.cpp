// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the input panel's controls at their fixed places, the
// results area that takes the room a larger window gives, the menu and its
// keys, the tab order, the settings kept between starts, and the parts that
// the controls' signals reach.
#include "ui/MainWindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QComboBox>
#include <QTabWidget>

#include <initializer_list>
#include <string_view>

#include "core/materials/ImpurityLimits.h"
#include "core/materials/MaterialTables.h"
#include "core/text/FixedTexts.h"
#include "ui/AboutDialog.h"
#include "ui/DefaultCommands.h"
#include "ui/ExportCommands.h"
#include "ui/FileCommands.h"
#include "ui/KeptRunCommands.h"
#include "ui/FitCommands.h"
#include "ui/HelpCommands.h"
#include "ui/ImpurityLists.h"
#include "ui/LanguageChoice.h"
#include "ui/MaterialCommands.h"
#include "ui/ResultView.h"
#include "ui/RunCommands.h"
#include "ui/SampleSelection.h"
#include "ui/ModelChoice.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/ChartMenu.h"
#include "widgets/ChartStyles.h"
#include "widgets/Controls.h"
#include "widgets/DialogService.h"
#include "widgets/ButtonCaptions.h"
#include "widgets/Fonts.h"
#include "widgets/QtText.h"
#include "widgets/SeriesChart.h"
#include "widgets/TextGrid.h"
#include "widgets/Translation.h"
#include "widgets/Settings.h"

namespace olvasti {

namespace {

constexpr int kWindowLeft = 188;
constexpr int kWindowTop = 106;
// The area under the menu bar that the controls are placed in.
constexpr int kClientWidth = 689;
constexpr int kClientHeight = 508;
// The client area in three strips: the inputs along the top, then the
// splitter between the input panel and the result tabs, then the status bar.
constexpr int kTopStripHeight = 80;
constexpr int kInputPanelWidth = 265;
constexpr int kSplitterHandleWidth = 7;
constexpr int kResultTabsWidth = kClientWidth - kInputPanelWidth - kSplitterHandleWidth;  // 417
constexpr int kResultTabsHeight = 401;
constexpr int kStatusStripHeight = kClientHeight - kTopStripHeight - kResultTabsHeight;  // 27
// In the status strip: the status bar under the progress display.
constexpr int kStatusBarTop = 3;
constexpr int kStatusBarHeight = 24;
constexpr int kProgressTop = 1;
constexpr int kProgressWidth = 241;
constexpr int kProgressHeight = 26;
// A result page's margins left and right of what grows in it.
constexpr int kPageLeft = 8;
constexpr int kPageRight = kResultTabsWidth - kPageLeft - kChartWidth;  // 24
constexpr int kWindowFontPixels = 12;

constexpr int kStatusPanelWidth = 50;

// Temperature range the window opens with, in K.
constexpr std::string_view kStartTemperatureText = "10";
constexpr std::string_view kEndTemperatureText = "1000";
constexpr std::string_view kStepTemperatureText = "10";

constexpr int kListDefaultColWidth = 105;

// The options menu's item, also the caption of its question.
constexpr std::string_view kResetSettingsText = OLVASTI_TR_NOOP("Olvasti", "設定を既定に戻す");
constexpr std::string_view kResetSettingsQuestion = OLVASTI_TR_NOOP(
    "Olvasti", "統計の選択、ウィンドウの位置と大きさ、最後に使ったフォルダ、グラフのメニューの設定と画像の大きさを既定に戻してよろしいですか。");
constexpr std::string_view kCloseDuringRunQuestion =
    OLVASTI_TR_NOOP("Olvasti", "計算中ですが、計算を中止して閉じてよろしいですか。");
constexpr int kResultCols = 4;
constexpr int kResultRows = 5;
constexpr int kResultColWidth = 100;

// Every control carries its role as its object name.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// The texts given to the helpers below are marked for translation where
// they are words (OLVASTI_TR_NOOP), and shown translated.

// Labels size themselves to their text.
QLabel* AddLabel(QWidget* parent, const char* name, std::string_view text, int x, int y) {
  auto* label = Named(new QLabel(Tr(text), parent), name);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QLabel* AddLabel(QWidget* parent, const char* name, std::string_view text, int x, int y,
                 const QFont& font) {
  auto* label = Named(new QLabel(Tr(text), parent), name);
  label->setFont(font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setGeometry(x, y, w, h);
  return edit;
}

QPushButton* AddButton(QWidget* parent, const char* name, std::string_view text, int x, int y,
                       int w, int h) {
  auto* button = Named(new QPushButton(Tr(text), parent), name);
  button->setGeometry(x, y, w, h);
  return button;
}

QGroupBox* AddGroup(QWidget* parent, const char* name, std::string_view caption, int x, int y,
                    int w, int h) {
  auto* group = Named(new QGroupBox(Tr(caption), parent), name);
  group->setGeometry(x, y, w, h);
  return group;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, color);
  widget->setPalette(pal);
}

void SetBackground(QWidget* widget, const QColor& color) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, color);
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
}

void ChainTabOrder(std::initializer_list<QWidget*> widgets) {
  QWidget* previous = nullptr;
  for (QWidget* w : widgets) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

// ---- the sample details: the band-gap formula and the constants, typeset
// from labels.
enum class Typeface { Plain, Small, Colon, ColonBold, BigM, BigMassM, HugeMassM };

struct TypesetLabel {
  const char* Name;
  std::string_view Text;
  int X, Y;
  Typeface Face;
};

constexpr TypesetLabel kDetailLabels[] = {
    // Eg(T) = Eg(0) - αT² / (T + β)  [eV]
    {"gapFormulaLeftLabel", "Eg(T)=Eg(0)-", 8, 32, Typeface::Plain},
    {"gapFormulaNumeratorLabel", "αT", 96, 24, Typeface::Plain},
    {"gapFormulaSquareLabel", "2", 120, 16, Typeface::Small},
    {"gapFormulaBarLabel", "￣￣￣￣", 80, 40, Typeface::Plain},
    {"gapFormulaDenominatorLabel", "（T＋β）", 88, 48, Typeface::Plain},
    {"gapFormulaUnitLabel", "[eV]", 144, 40, Typeface::Plain},
    // the constants' names and units
    {"eg0Label", "Eg(0)=", 32, 72, Typeface::Plain},
    {"eg0UnitLabel", "[eV]", 144, 80, Typeface::Plain},
    {"alphaLabel", "α×10＾-4=", 8, 104, Typeface::Plain},
    {"alphaUnitLabel", "[eV/K]", 136, 112, Typeface::Plain},
    {"betaLabel", "β=", 48, 136, Typeface::Plain},
    {"betaUnitLabel", "[K]", 144, 144, Typeface::Plain},
    // me*/m0 =
    {"electronMassSymbolLabel", "m", 16, 160, Typeface::BigMassM},
    {"electronMassStarLabel", "*", 32, 160, Typeface::Plain},
    {"electronMassIndexLabel", "e", 33, 176, Typeface::Plain},
    {"electronMassBarLabel", "￣￣￣", 8, 192, Typeface::Plain},
    {"electronRestMassSymbolLabel", "m", 16, 200, Typeface::HugeMassM},
    {"electronRestMassIndexLabel", "0", 32, 216, Typeface::Small},
    {"electronMassEqualsLabel", "=", 56, 184, Typeface::Plain},
    // mh*/m0 =
    {"holeMassSymbolLabel", "m", 144, 160, Typeface::HugeMassM},
    {"holeMassStarLabel", "*", 160, 160, Typeface::Plain},
    {"holeMassIndexLabel", "h", 160, 176, Typeface::Plain},
    {"holeMassBarLabel", "￣￣￣", 136, 192, Typeface::Plain},
    {"holeRestMassSymbolLabel", "m", 144, 200, Typeface::HugeMassM},
    {"holeRestMassIndexLabel", "0", 160, 216, Typeface::Small},
    {"holeMassEqualsLabel", "=", 176, 184, Typeface::Plain},
    // key of the symbols
    {"electronMassKeySymbolLabel", "m", 8, 232, Typeface::HugeMassM},
    {"electronMassKeyStarLabel", "*", 24, 232, Typeface::Plain},
    {"electronMassKeyIndexLabel", "e", 24, 248, Typeface::Plain},
    {"electronMassKeyColonLabel", ":", 32, 240, Typeface::ColonBold},
    {"electronMassKeyTextLabel", OLVASTI_TR_NOOP("Olvasti", "電子の有効質量"), 40, 240, Typeface::Plain},
    {"holeMassKeySymbolLabel", "m", 136, 232, Typeface::HugeMassM},
    {"holeMassKeyStarLabel", "*", 152, 232, Typeface::Plain},
    {"holeMassKeyIndexLabel", "h", 152, 248, Typeface::Plain},
    {"holeMassKeyColonLabel", ":", 160, 240, Typeface::ColonBold},
    {"holeMassKeyTextLabel", OLVASTI_TR_NOOP("Olvasti", "正孔の有効質量"), 168, 240, Typeface::Plain},
    {"restMassKeySymbolLabel", "m", 8, 256, Typeface::HugeMassM},
    {"restMassKeyIndexLabel", "0", 24, 272, Typeface::Small},
    {"restMassKeyColonLabel", ":", 32, 264, Typeface::ColonBold},
    {"restMassKeyTextLabel", OLVASTI_TR_NOOP("Olvasti", "電子の静止質量"), 40, 264, Typeface::Plain},
    // Mc = ... and its key
    {"valleyCountSymbolLabel", "M", 8, 288, Typeface::BigM},
    {"valleyCountIndexLabel", "c", 24, 296, Typeface::Plain},
    {"valleyCountEqualsLabel", "=", 32, 288, Typeface::Plain},
    {"valleyKeySymbolLabel", "M", 104, 288, Typeface::BigM},
    {"valleyKeyIndexLabel", "c", 120, 296, Typeface::Plain},
    {"valleyKeyColonLabel", ":", 128, 288, Typeface::Colon},
    {"valleyKeyTextLabel", OLVASTI_TR_NOOP("Olvasti", "伝導帯の等価な谷の数"), 136, 288, Typeface::Plain},
};

QFont DetailFont(Typeface face) {
  switch (face) {
    case Typeface::Plain: return MinchoFont(12);
    case Typeface::Small: return MinchoFont(11);
    case Typeface::Colon: return MinchoFont(13);
    case Typeface::ColonBold: return MinchoFont(13, true);
    case Typeface::BigM: return MinchoFont(19);
    case Typeface::BigMassM: return MinchoFont(19, true, true);
    case Typeface::HugeMassM: return MinchoFont(21, true, true);
  }
  return MinchoFont(12);
}

SeriesChart* AddChart(QWidget* page, const char* name, int x, int y) {
  auto* chart = Named(new SeriesChart(page), name);
  chart->setGeometry(x, y, kChartWidth, kChartHeight);
  return chart;
}

// Lays out a result page: `grows` keeps its place and size in the page as
// the window opens it (`pageHeight` high, the result tabs' width) and takes
// all that the page gains; `below`, if any, keeps its size `gap` pixels under it.
void LayOutResultPage(QWidget* page, int pageHeight, QWidget* grows, int top, int height,
                      QWidget* below = nullptr, int gap = 0) {
  auto* layout = new QGridLayout(page);
  const int belowHeight = below ? gap + below->height() : 0;
  layout->setContentsMargins(kPageLeft, top, 0, pageHeight - top - height - belowHeight);
  layout->setHorizontalSpacing(0);
  layout->setVerticalSpacing(gap);
  layout->setColumnMinimumWidth(1, kPageRight);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);
  layout->addWidget(grows, 0, 0);
  if (below) {
    below->setFixedSize(below->size());
    layout->addWidget(below, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  }
}

TextGrid* AddList(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* grid = Named(new TextGrid(parent), name);
  grid->setGeometry(x, y, w, h);
  grid->SetRowCount(kImpurityListRows);
  grid->SetDefaultColWidth(kListDefaultColWidth);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Both lists alike: their titles stay in view, their cells edit in place.
  grid->SetFrozenFirstRow(true);
  grid->SetEditable(true);
  return grid;
}

// The splitter's handle is drawn only under the mouse (the cursor shows it
// too), so that the window at its default size looks as it always did.
class QuietSplitterHandle : public QSplitterHandle {
 public:
  using QSplitterHandle::QSplitterHandle;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (underMouse()) QPainter(this).fillRect(rect(), palette().color(QPalette::Mid));
  }
  void enterEvent(QEnterEvent* event) override {
    update();
    QSplitterHandle::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    update();
    QSplitterHandle::leaveEvent(event);
  }
};

class QuietSplitter : public QSplitter {
 public:
  using QSplitter::QSplitter;

 protected:
  QSplitterHandle* createHandle() override { return new QuietSplitterHandle(orientation(), this); }
};

// Keeps an action enabled exactly when its button is.
class EnabledFollower : public QObject {
 public:
  EnabledFollower(QAction* action, QWidget* button) : QObject(action), action_(action), button_(button) {
    action_->setEnabled(button_->isEnabled());
    button_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button_ && event->type() == QEvent::EnabledChange) action_->setEnabled(button_->isEnabled());
    return false;
  }

 private:
  QAction* action_;
  QWidget* button_;
};

// A menu item whose key presses `button`: its commands and its enabled
// state are the button's, so the run buttons' pattern rules the keys too.
void AddButtonKey(QMenu* menu, const char* name, QPushButton* button, const QString& text,
                  const QKeySequence& key) {
  QAction* action = Named(menu->addAction(text), name);
  action->setShortcut(key);
  new EnabledFollower(action, button);
  QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
}

// Connects a control's signal to a command of a part; an exception escaping
// the command is shown in the error box and the window goes on.
template <class Sender, class Signal, class Command>
void OnSignal(QObject* context, Sender* sender, Signal signal, Command command) {
  QObject::connect(sender, signal, context, [command] { Guarded(command); });
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(Tr(kApplicationTitle));
  setWindowIcon(ProgramPicture());
  setFont(GothicFont(kWindowFontPixels));

  auto* client = new QWidget(this);
  setCentralWidget(client);
  // The input panel is two fixed-size pieces: the strip along the top and
  // the column left of the splitter. At the window's default size every
  // control is where it always was; a larger window gives its room to the
  // result tabs.
  // The top strip reaches one pixel into the splitter's first row, where the
  // doping mode's frame ends; it lies under the splitter, whose input column
  // lets it show through.
  auto* topStrip = Named(new QWidget(client), "inputTopStrip");
  topStrip->setGeometry(0, 0, kClientWidth, kTopStripHeight + 1);
  auto* splitter = Named(new QuietSplitter(Qt::Horizontal, client), "windowSplitter");
  auto* inputPanel = Named(new QWidget, "inputPanel");
  inputPanel->setMinimumSize(kInputPanelWidth, kResultTabsHeight);
  auto* statusStrip = Named(new QWidget(client), "statusStrip");
  statusStrip->setFixedHeight(kStatusStripHeight);
  auto* clientLayout = new QVBoxLayout(client);
  clientLayout->setContentsMargins(0, kTopStripHeight, 0, 0);
  clientLayout->setSpacing(0);
  clientLayout->addWidget(splitter, 1);
  clientLayout->addWidget(statusStrip);

  // ---- the result tabs
  auto* resultTabs = Named(new QTabWidget, "resultTabs");
  resultTabs->setMinimumSize(kResultTabsWidth, kResultTabsHeight);
  splitter->addWidget(inputPanel);
  splitter->addWidget(resultTabs);
  splitter->setHandleWidth(kSplitterHandleWidth);
  splitter->setChildrenCollapsible(false);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kInputPanelWidth, kResultTabsWidth});
  splitter_ = splitter;
  resultTabs->setDocumentMode(true);
  resultTabs->tabBar()->setDrawBase(false);
  resultTabs->tabBar()->setExpanding(false);
  // Tabs drawn as buttons: raised when idle, pressed when chosen; padded
  // tightly enough that all eight fit the width.
  resultTabs->setStyleSheet(QStringLiteral(
      "QTabBar::tab { background: palette(button); border: 2px outset palette(mid);"
      " padding: 2px 1px; margin-right: 0px; margin-top: 2px; }"
      "QTabBar::tab:selected { border-style: inset; background: palette(midlight); }"));
  auto* electronDensityPage = Named(new QWidget, "electronDensityPage");
  auto* holeDensityPage = Named(new QWidget, "holeDensityPage");
  auto* fermiLevelPage = Named(new QWidget, "fermiLevelPage");
  auto* bandGapPage = Named(new QWidget, "bandGapPage");
  auto* ionisationPage = Named(new QWidget, "ionisationPage");
  auto* transportPage = Named(new QWidget, "transportPage");
  auto* resultTablePage = Named(new QWidget, "resultTablePage");
  auto* impurityListsPage = Named(new QWidget, "impurityListsPage");
  resultTabs->addTab(electronDensityPage, Tr(OLVASTI_TR_NOOP("Olvasti", "電子濃度")));
  resultTabs->addTab(holeDensityPage, Tr(OLVASTI_TR_NOOP("Olvasti", "正孔濃度")));
  resultTabs->addTab(fermiLevelPage, Tr(OLVASTI_TR_NOOP("Olvasti", "フェルミ準位")));
  resultTabs->addTab(bandGapPage, Tr(OLVASTI_TR_NOOP("Olvasti", "バンドギャップ")));
  resultTabs->addTab(ionisationPage, Tr(OLVASTI_TR_NOOP("Olvasti", "イオン化")));
  resultTabs->addTab(transportPage, Tr(OLVASTI_TR_NOOP("Olvasti", "輸送")));
  resultTabs->addTab(resultTablePage, Tr(OLVASTI_TR_NOOP("Olvasti", "結果")));
  resultTabs->addTab(impurityListsPage, Tr(OLVASTI_TR_NOOP("Olvasti", "値入れ")));

  ResultWidgets result;
  result.resultTabs = resultTabs;
  result.charts = {AddChart(electronDensityPage, "electronDensityChart", 8, 0),
                   AddChart(holeDensityPage, "holeDensityChart", 8, 8),
                   AddChart(fermiLevelPage, "fermiLevelChart", 8, 8),
                   AddChart(bandGapPage, "bandGapChart", 8, 8)};
  SetUpResultCharts(result.charts);
  // Activation energies are read off the two density charts.
  result.electronActivationSpan = AddActivationSpan(result.charts[0]);
  result.holeActivationSpan = AddActivationSpan(result.charts[1]);
  result.ionisationChart = AddChart(ionisationPage, "ionisationChart", 8, 8);
  SetUpIonisationChart(result.ionisationChart);
  // Transport: the chart, and under it the quantity shown and the Hall factor.
  result.transport.chart = AddChart(transportPage, "transportChart", 8, 8);
  SetUpTransportChart(result.transport.chart);
  auto* transportControls = Named(new QWidget(transportPage), "transportControls");
  AddLabel(transportControls, "transportQuantityLabel", OLVASTI_TR_NOOP("Olvasti", "表示する量"), 0, 4);
  result.transport.quantityBox = Named(new QComboBox(transportControls), "transportQuantityBox");
  result.transport.quantityBox->setGeometry(72, 0, 150, 22);
  AddLabel(transportControls, "hallFactorLabel", OLVASTI_TR_NOOP("Olvasti", "ホール因子 r_H"), 236, 4);
  result.transport.hallFactorEdit = AddEdit(transportControls, "hallFactorEdit", 330, 0, 50, 22);
  transportControls->resize(kChartWidth, 22);
  // The band picture over the Fermi level, with its switch under the chart.
  result.fermiBandLines = AddBandLines(result.charts[2]);
  result.bandLinesCheck =
      Named(new QCheckBox(Tr(OLVASTI_TR_NOOP("Olvasti", "バンド端と不純物準位を表示")), fermiLevelPage), "bandLinesCheck");
  result.bandLinesCheck->move(8, 8 + kChartHeight + 2);
  result.bandLinesCheck->adjustSize();  // a click beside the text does nothing, as on any check box
  result.bandLinesCheck->setChecked(true);
  // Under the band picture: the span where a Boltzmann run fails.
  result.fermiValiditySpan = AddValiditySpan(result.charts[2]);

  result.resultTable = Named(new TextGrid(resultTablePage), "resultTable");
  result.resultTable->setGeometry(8, 8, 385, 313);
  result.resultTable->SetColCount(kResultCols);
  result.resultTable->SetRowCount(kResultRows);
  result.resultTable->SetDefaultColWidth(kResultColWidth);
  result.resultTable->SetEditable(false);

  auto* judgementPanel = Named(new QFrame(resultTablePage), "judgementPanel");
  judgementPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  judgementPanel->setGeometry(8, 328, 393, 33);
  QLabel* conductionTypeLabel =
      AddLabel(judgementPanel, "conductionTypeLabel", OLVASTI_TR_NOOP("Olvasti", "ｐｎ判定"), 8, 8, GothicFont(16, true));
  SetTextColor(conductionTypeLabel, Qt::black);
  result.conductionTypeEdit = AddEdit(judgementPanel, "conductionTypeEdit", 72, 8, 81, 20);
  AddLabel(judgementPanel, "majorityCarrierLabel", OLVASTI_TR_NOOP("Olvasti", "多数キャリヤ"), 168, 8, GothicFont(16, true));
  result.majorityCarrierEdit = AddEdit(judgementPanel, "majorityCarrierEdit", 272, 8, 81, 20);

  // ---- the charts and the table take the room a larger window gives; the
  // check box under the band picture and the judgement keep their size.
  resultTabs->tabBar()->ensurePolished();  // its style sheet sets its height
  const int pageHeight = kResultTabsHeight - resultTabs->tabBar()->sizeHint().height();
  LayOutResultPage(electronDensityPage, pageHeight, result.charts[0], 0, kChartHeight);
  for (SeriesChart* chart : {result.charts[1], result.charts[3], result.ionisationChart})
    LayOutResultPage(chart->parentWidget(), pageHeight, chart, 8, kChartHeight);
  LayOutResultPage(transportPage, pageHeight, result.transport.chart, 8, kChartHeight, transportControls, 2);
  LayOutResultPage(fermiLevelPage, pageHeight, result.charts[2], 8, kChartHeight, result.bandLinesCheck, 2);
  LayOutResultPage(resultTablePage, pageHeight, result.resultTable, 8, 313, judgementPanel, 7);

  // ---- the impurity lists' page
  ImpurityListWidgets lists;
  AddLabel(impurityListsPage, "donorListLabel", OLVASTI_TR_NOOP("Olvasti", "ドナー"), 24, 16);
  auto* addDonorButton = AddButton(impurityListsPage, "addDonorButton", OLVASTI_TR_NOOP("Olvasti", "追加"), 16, 48, 57, 25);
  auto* deleteDonorButton = AddButton(impurityListsPage, "deleteDonorButton", OLVASTI_TR_NOOP("Olvasti", "削除"), 16, 88, 57, 25);
  lists.donorList = AddList(impurityListsPage, "donorList", 80, 8, 320, 120);
  AddLabel(impurityListsPage, "acceptorListLabel", OLVASTI_TR_NOOP("Olvasti", "アクセプタ"), 16, 192);
  auto* addAcceptorButton = AddButton(impurityListsPage, "addAcceptorButton", OLVASTI_TR_NOOP("Olvasti", "追加"), 16, 224, 57, 25);
  auto* deleteAcceptorButton =
      AddButton(impurityListsPage, "deleteAcceptorButton", OLVASTI_TR_NOOP("Olvasti", "削除"), 16, 264, 57, 25);
  lists.acceptorList = AddList(impurityListsPage, "acceptorList", 80, 184, 321, 120);

  // ---- the doping mode
  SampleSelectionWidgets selection;
  selection.dopingModeGroup = Named(
      new RadioGroupBox(QString(),
                        {Tr(OLVASTI_TR_NOOP("Olvasti", "ドナーのみ")), Tr(OLVASTI_TR_NOOP("Olvasti", "アクセプタのみ")),
                         Tr(OLVASTI_TR_NOOP("Olvasti", "ドナーとアクセプタ"))},
                        topStrip),
      "dopingModeGroup");
  selection.dopingModeGroup->setGeometry(8, 8, 145, 73);
  selection.dopingModeGroup->SetItemIndex(int(DopingMode::Both));

  // The controls below the top strip lie in the input panel, kTopStripHeight
  // higher in it than in the client area.
  // ---- the impurity entry
  QGroupBox* entryBox = AddGroup(inputPanel, "impurityEntryBox", OLVASTI_TR_NOOP("Olvasti", "ドナー,アクセプタ"), 16,
                                 168 - kTopStripHeight, 241, 145);
  ImpurityEntryFields& entry = selection.entry;
  selection.impurityEntryBox = entryBox;
  selection.donorDensityLabel = AddLabel(entryBox, "donorDensityLabel", OLVASTI_TR_NOOP("Olvasti", "ドナー密度ND"), 40, 32);
  entry.donorDensityEdit = AddEdit(entryBox, "donorDensityEdit", 120, 24, 57, 20);
  selection.donorDensityUnitLabel = AddLabel(entryBox, "donorDensityUnitLabel", "[cm^-3]", 184, 32);
  selection.donorLevelLabel = AddLabel(entryBox, "donorLevelLabel", OLVASTI_TR_NOOP("Olvasti", "ドナー準位ΔED"), 32, 64);
  entry.donorLevelEdit = AddEdit(entryBox, "donorLevelEdit", 120, 56, 57, 20);
  selection.donorLevelUnitLabel = AddLabel(entryBox, "donorLevelUnitLabel", "[meV]", 184, 64);
  selection.acceptorDensityLabel =
      AddLabel(entryBox, "acceptorDensityLabel", OLVASTI_TR_NOOP("Olvasti", "アクセプタ密度NA"), 24, 96);
  entry.acceptorDensityEdit = AddEdit(entryBox, "acceptorDensityEdit", 120, 88, 57, 20);
  selection.acceptorDensityUnitLabel =
      AddLabel(entryBox, "acceptorDensityUnitLabel", "[cm^-3]", 184, 96);
  selection.acceptorLevelLabel = AddLabel(entryBox, "acceptorLevelLabel", OLVASTI_TR_NOOP("Olvasti", "アクセプタ準位ΔEA"), 16, 128);
  entry.acceptorLevelEdit = AddEdit(entryBox, "acceptorLevelEdit", 120, 120, 57, 20);
  selection.acceptorLevelUnitLabel = AddLabel(entryBox, "acceptorLevelUnitLabel", "[meV]", 184, 128);
  lists.entry = entry;

  RunButtonWidgets buttons;
  buttons.runButton = AddButton(topStrip, "runButton", OLVASTI_TR_NOOP("Olvasti", "実行"), 176, 16, 65, 25);
  buttons.clearButton = AddButton(topStrip, "clearButton", OLVASTI_TR_NOOP("Olvasti", "クリア"), 176, 48, 65, 25);

  // ---- the temperature range
  QGroupBox* rangeBox = AddGroup(topStrip, "temperatureRangeBox", OLVASTI_TR_NOOP("Olvasti", "温度範囲"), 256, 24, 417, 49);
  TemperatureRangeFields range;
  AddLabel(rangeBox, "startTemperatureLabel", OLVASTI_TR_NOOP("Olvasti", "開始値"), 8, 24);
  range.startTemperatureEdit = AddEdit(rangeBox, "startTemperatureEdit", 48, 16, 57, 20);
  AddLabel(rangeBox, "startTemperatureUnitLabel", "[K]", 112, 24);
  AddLabel(rangeBox, "endTemperatureLabel", OLVASTI_TR_NOOP("Olvasti", "終了値"), 136, 24);
  range.endTemperatureEdit = AddEdit(rangeBox, "endTemperatureEdit", 176, 16, 57, 20);
  AddLabel(rangeBox, "endTemperatureUnitLabel", "[K]", 240, 24);
  AddLabel(rangeBox, "temperatureStepLabel", OLVASTI_TR_NOOP("Olvasti", "増加幅"), 280, 24);
  range.temperatureStepEdit = AddEdit(rangeBox, "temperatureStepEdit", 320, 16, 57, 20);
  AddLabel(rangeBox, "temperatureStepUnitLabel", "[K]", 384, 24);

  buttons.abortButton = AddButton(topStrip, "abortButton", OLVASTI_TR_NOOP("Olvasti", "中止"), 312, 0, 49, 25);
  buttons.pauseButton = AddButton(topStrip, "pauseButton", OLVASTI_TR_NOOP("Olvasti", "一時停止"), 376, 0, 49, 25);
  buttons.resumeButton = AddButton(topStrip, "resumeButton", OLVASTI_TR_NOOP("Olvasti", "再開"), 432, 0, 41, 25);
  buttons.resumeButton->setFocusPolicy(Qt::ClickFocus);  // not a tab stop

  // ---- the sample selection
  QGroupBox* selectionBox = AddGroup(inputPanel, "sampleSelectionBox",
                                     OLVASTI_TR_NOOP("Olvasti", "試料選択とドナー、アクセプタの選択"), 0,
                                     88 - kTopStripHeight, 265, 73);
  selection.sampleCombo = Named(new EditableCombo(selectionBox), "sampleCombo");
  selection.sampleCombo->setGeometry(8, 16, 65, 20);
  // The items: the material library's (SampleSelection::SetMaterials, below).
  selection.sampleCombo->SetText(Tr(OLVASTI_TR_NOOP("Olvasti", "試料")));
  selection.sampleDetailsCheck =
      Named(new QCheckBox(Tr(OLVASTI_TR_NOOP("Olvasti", "試料詳細")), selectionBox), "sampleDetailsCheck");
  selection.sampleDetailsCheck->setGeometry(8, 48, 65, 17);
  selection.donorSpeciesLabel = AddLabel(selectionBox, "donorSpeciesLabel", OLVASTI_TR_NOOP("Olvasti", "ドナー１"), 112, 24);
  selection.donorSpeciesCombo = Named(new EditableCombo(selectionBox), "donorSpeciesCombo");
  selection.donorSpeciesCombo->setGeometry(160, 24, 89, 20);
  for (std::string_view name : DonorSpecies) selection.donorSpeciesCombo->addItem(Q(name));
  selection.donorSpeciesCombo->SetText(Tr(OLVASTI_TR_NOOP("Olvasti", "ドナー")));
  selection.acceptorSpeciesLabel =
      AddLabel(selectionBox, "acceptorSpeciesLabel", OLVASTI_TR_NOOP("Olvasti", "アクセプタ１"), 96, 48);
  selection.acceptorSpeciesCombo = Named(new EditableCombo(selectionBox), "acceptorSpeciesCombo");
  selection.acceptorSpeciesCombo->setGeometry(160, 48, 89, 20);
  for (std::string_view name : AcceptorSpecies) selection.acceptorSpeciesCombo->addItem(Q(name));
  selection.acceptorSpeciesCombo->SetText(Tr(OLVASTI_TR_NOOP("Olvasti", "アクセプタ")));
  // Lies below the box's visible area: the link stays off unless set in code.
  selection.keepTypedLevelsCheck =
      Named(new QCheckBox(Tr(OLVASTI_TR_NOOP("Olvasti", "連動")), selectionBox), "keepTypedLevelsCheck");
  selection.keepTypedLevelsCheck->setGeometry(80, 80, 41, 17);
  lists.donorSpeciesCombo = selection.donorSpeciesCombo;
  lists.acceptorSpeciesCombo = selection.acceptorSpeciesCombo;

  // ---- the Boltzmann warning, under the impurity entry; hidden until a run
  // warns. Its height follows its text, within the free room above the status bar.
  result.boltzmannWarningLabel = Named(new QLabel(inputPanel), "boltzmannWarningLabel");
  result.boltzmannWarningLabel->setGeometry(16, 320 - kTopStripHeight, 241, 40);
  result.boltzmannWarningLabel->setWordWrap(true);
  result.boltzmannWarningLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  result.boltzmannWarningLabel->setMargin(4);
  result.boltzmannWarningLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBackground(result.boltzmannWarningLabel, QColor(255, 243, 205));
  SetTextColor(result.boltzmannWarningLabel, QColor(102, 51, 0));

  // ---- the sample details (over the impurity entry, hidden at start)
  QGroupBox* detailsBox = AddGroup(inputPanel, "sampleDetailsBox", OLVASTI_TR_NOOP("Olvasti", "試料詳細"), 0,
                                 160 - kTopStripHeight, 265, 321);
  detailsBox->setFont(MinchoFont(12));
  detailsBox->setAutoFillBackground(true);  // covers the impurity entry when shown
  for (const TypesetLabel& l : kDetailLabels)
    AddLabel(detailsBox, l.Name, l.Text, l.X, l.Y, DetailFont(l.Face));
  selection.sampleDetailsBox = detailsBox;
  selection.detailEdits = {AddEdit(detailsBox, "eg0Edit", 72, 72, 57, 20),
                           AddEdit(detailsBox, "alphaEdit", 72, 104, 57, 20),
                           AddEdit(detailsBox, "betaEdit", 72, 136, 57, 20),
                           AddEdit(detailsBox, "electronMassRatioEdit", 72, 184, 49, 20),
                           AddEdit(detailsBox, "holeMassRatioEdit", 192, 184, 49, 20),
                           AddEdit(detailsBox, "valleyCountEdit", 40, 288, 49, 20)};
  detailsBox->hide();

  // ---- the progress display
  QGroupBox* progressBox = AddGroup(statusStrip, "progressBox", "", 0, 0, kProgressWidth, kProgressHeight);
  QGroupBox* percentFrame = AddGroup(progressBox, "percentFrame", "", 0, 0, 57, 25);
  result.percentLabel = Named(new QLabel(percentFrame), "percentLabel");
  result.percentLabel->setGeometry(8, 8, 48, 16);  // room for the percentage it will show
  result.progressBar = Named(new QProgressBar(progressBox), "progressBar");
  result.progressBar->setGeometry(64, 6, 177, 19);
  result.progressBar->setRange(0, 100);
  result.progressBar->setValue(0);
  result.progressBar->setTextVisible(false);

  // ---- the status bar: across the bottom of the client area, not the docked one
  result.statusBar = Named(new PanelStatusBar(kStatusPanelWidth, statusStrip), "statusBar");
  result.statusBar->setFixedHeight(kStatusBarHeight);
  // Beside the run's status, left of the progress display: a note about the sample.
  selection.sampleNoteLabel = Named(new QLabel(result.statusBar), "sampleNoteLabel");
  selection.sampleNoteLabel->setMaximumWidth(kClientWidth - kStatusPanelWidth - kProgressWidth - 16);
  result.statusBar->addWidget(selection.sampleNoteLabel, 1);
  // The progress display sits on the status bar's empty right end.
  auto* statusLayout = new QGridLayout(statusStrip);
  statusLayout->addWidget(result.statusBar, 0, 0, Qt::AlignBottom);
  progressBox->setFixedSize(kProgressWidth, kProgressHeight);
  statusLayout->addWidget(progressBox, 0, 0, Qt::AlignRight | Qt::AlignTop);
  statusLayout->setContentsMargins(0, kProgressTop, 0, 0);
  progressBox->raise();

  // ---- the menu; each title has its Alt key, written "ファイル(&F)" in
  // Japanese and "&File" in English.
  QMenu* fileMenu = Named(menuBar()->addMenu(Tr(OLVASTI_TR_NOOP("Olvasti", "ファイル(&F)"))), "fileMenu");
  QAction* saveAction = Named(fileMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "保存"))), "saveAction");
  saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* openAction = Named(fileMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "開く"))), "openAction");
  openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  QAction* exitAction = Named(fileMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "終了"))), "exitAction");
  exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The run buttons' keys; each is enabled exactly when its button is.
  QMenu* runMenu = Named(menuBar()->addMenu(Tr(OLVASTI_TR_NOOP("Olvasti", "計算(&R)"))), "runMenu");
  AddButtonKey(runMenu, "runAction", buttons.runButton, Tr(OLVASTI_TR_NOOP("Olvasti", "実行")),
                                    QKeySequence(Qt::Key_F5));
  AddButtonKey(runMenu, "pauseAction", buttons.pauseButton, Tr(OLVASTI_TR_NOOP("Olvasti", "一時停止／再開")),
               QKeySequence(Qt::Key_F6));
  AddButtonKey(runMenu, "abortAction", buttons.abortButton, Tr(OLVASTI_TR_NOOP("Olvasti", "中止")),
               QKeySequence(Qt::Key_Escape));
  // Runs kept side by side on every chart.
  QMenu* keptMenu = Named(menuBar()->addMenu(Tr(OLVASTI_TR_NOOP("Olvasti", "結果(&K)"))), "keptMenu");
  QAction* keepAction = Named(keptMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "この結果を残す"))), "keepAction");
  keepAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  QAction* keptRunsAction = Named(keptMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "残した結果…"))), "keptRunsAction");
  QAction* compareAction = Named(keptMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "比較用に開く…"))), "compareAction");
  // Measured points over the charts, listed with the kept runs.
  QAction* measuredAction =
      Named(keptMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "測定データを開く…"))), "measuredAction");
  QAction* fitAction =
      Named(keptMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "ドーピングを測定値に合わせる…"))), "fitAction");
  keptMenu->addSeparator();
  QAction* removeKeptAction =
      Named(keptMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "残した結果をすべて削除"))), "removeKeptAction");
  QMenu* optionsMenu = Named(menuBar()->addMenu(Tr(OLVASTI_TR_NOOP("Olvasti", "オプション(&O)"))), "optionsMenu");
  QAction* defaultValuesAction =
      Named(optionsMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "デフォルト値"))), "defaultValuesAction");
  QAction* defaultExampleAction =
      Named(optionsMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "デフォルト"))), "defaultExampleAction");
  QMenu* statisticsMenu = Named(optionsMenu->addMenu(Tr(OLVASTI_TR_NOOP("Olvasti", "統計"))), "statisticsMenu");
  ModelChoiceWidgets model;
  model.boltzmannAction = Named(
      statisticsMenu->addAction(Tr(StatisticsName(Statistics::Boltzmann))), "boltzmannAction");
  model.fermiDiracAction = Named(
      statisticsMenu->addAction(Tr(StatisticsName(Statistics::FermiDirac))), "fermiDiracAction");
  QMenu* heavyDopingMenu =
      Named(optionsMenu->addMenu(Tr(OLVASTI_TR_NOOP("Olvasti", "高濃度効果"))), "heavyDopingMenu");
  model.levelLoweringAction = Named(heavyDopingMenu->addAction(Tr(kLevelLoweringName)), "levelLoweringAction");
  model.gapNarrowingAction = Named(heavyDopingMenu->addAction(Tr(kGapNarrowingName)), "gapNarrowingAction");
  QAction* materialsAction = Named(optionsMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "材料…"))), "materialsAction");
  QAction* resetSettingsAction =
      Named(optionsMenu->addAction(Tr(kResetSettingsText)), "resetSettingsAction");
  QMenu* helpMenu = Named(menuBar()->addMenu(Tr(OLVASTI_TR_NOOP("Olvasti", "ヘルプ(&H)"))), "helpMenu");
  QAction* aboutAction = Named(helpMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "バージョン"))), "aboutAction");
  QAction* usageAction = Named(helpMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "使い方"))), "usageAction");
  usageAction->setShortcut(QKeySequence(Qt::Key_F1));
  QMenu* exportMenu = Named(menuBar()->addMenu(Tr(OLVASTI_TR_NOOP("Olvasti", "エクスポート(&X)"))), "exportMenu");
  QAction* exportCsvAction =
      Named(exportMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "結果をCSVで保存…"))), "exportCsvAction");
  QAction* exportRunsCsvAction = Named(
      exportMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "表示中の結果をすべてCSVで保存…"))), "exportRunsCsvAction");
  QAction* exportImageAction =
      Named(exportMenu->addAction(Tr(OLVASTI_TR_NOOP("Olvasti", "グラフを画像で保存…"))), "exportImageAction");
  exportCsvAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  exportImageAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  // The language menu reads the same in every language. It stands apart at
  // the right end, in a menu bar of its own: the menus above keep their order.
  auto* languageBar = Named(new QMenuBar(menuBar()), "languageMenuBar");
  QMenu* languageMenu = Named(languageBar->addMenu(Q(kLanguageMenuTitle)), "languageMenu");
  LanguageChoiceWidgets language;
  language.japaneseAction = Named(languageMenu->addAction(Q(kJapaneseName)), "japaneseAction");
  language.englishAction = Named(languageMenu->addAction(Q(kEnglishName)), "englishAction");
  menuBar()->setCornerWidget(languageBar, Qt::TopRightCorner);

  // ---- tab order: the input panel as it reads, top to bottom and left to
  // right (the top strip, then the column under it), then the results.
  // The tab bar, not the tab widget: a widget with a focus proxy would be
  // placed after its last focusable descendant and break the chain.
  ChainTabOrder({selection.dopingModeGroup->Button(0), selection.dopingModeGroup->Button(1),
                 selection.dopingModeGroup->Button(2), buttons.runButton, buttons.clearButton,
                 buttons.abortButton, buttons.pauseButton, range.startTemperatureEdit,
                 range.endTemperatureEdit, range.temperatureStepEdit, selection.sampleCombo,
                 selection.donorSpeciesCombo, selection.sampleDetailsCheck,
                 selection.acceptorSpeciesCombo, selection.keepTypedLevelsCheck,
                 entry.donorDensityEdit, entry.donorLevelEdit, entry.acceptorDensityEdit,
                 entry.acceptorLevelEdit, selection.detailEdits[0], selection.detailEdits[1],
                 selection.detailEdits[2], selection.detailEdits[3], selection.detailEdits[4],
                 selection.detailEdits[5], resultTabs->tabBar(), addDonorButton, deleteDonorButton,
                 lists.donorList, addAcceptorButton, deleteAcceptorButton, lists.acceptorList,
                 result.resultTable, result.conductionTypeEdit, result.majorityCarrierEdit});

  // ---- the parts
  selection_ = std::make_unique<SampleSelection>(selection);
  // The sample list: the material library, the user's materials after the built-in ones.
  materials_ = std::make_unique<MaterialCommands>(this, *selection_);
  materials_->LoadUserMaterials();
  lists_ = std::make_unique<ImpurityLists>(lists);
  results_ = std::make_unique<ResultView>(result, *lists_);
  model_ = std::make_unique<ModelChoice>(model);
  language_ = std::make_unique<LanguageChoice>(language);
  runs_ = std::make_unique<RunCommands>(range, buttons, entry, *selection_, *lists_, *model_,
                                        *results_, this);
  files_ = std::make_unique<FileCommands>(this, range, *selection_, *lists_, *model_, *runs_,
                                          *results_);
  defaults_ = std::make_unique<DefaultCommands>(entry, *selection_, *lists_, *runs_);
  exports_ = std::make_unique<ExportCommands>(this, *results_, runs_->Controller().Runs());
  // The CSV's Hall coefficients are those of the transport tab's r_H.
  ExportCommands* exports = exports_.get();
  connect(&results_->Transport(), &TransportView::HallFactorChanged, this,
          [exports](double factor) { exports->SetHallFactor(factor); });
  kept_ = std::make_unique<KeptRunCommands>(this, *runs_, *results_, *files_);
  fit_ = std::make_unique<FitCommands>(this, *runs_, *selection_, *lists_, *model_, *results_);
  help_ = std::make_unique<HelpCommands>(this);

  SampleSelection* s = selection_.get();
  OnSignal(this, selection.sampleCombo, &EditableCombo::Change, [s] { s->OnSampleChosen(); });
  OnSignal(this, selection.donorSpeciesCombo, &EditableCombo::Change, [s] { s->OnDonorSpeciesChosen(); });
  OnSignal(this, selection.acceptorSpeciesCombo, &EditableCombo::Change,
           [s] { s->OnAcceptorSpeciesChosen(); });
  OnSignal(this, selection.sampleDetailsCheck, &QCheckBox::clicked, [s] { s->OnSampleDetailsToggled(); });
  OnSignal(this, selection.dopingModeGroup, &RadioGroupBox::Click, [s] { s->OnDopingModeChosen(); });
  RunCommands* r = runs_.get();
  OnSignal(this, buttons.runButton, &QPushButton::clicked, [r] { r->RequestRun(); });
  OnSignal(this, buttons.clearButton, &QPushButton::clicked, [r] { r->ClearResults(); });
  OnSignal(this, buttons.abortButton, &QPushButton::clicked, [r] { r->AbortRun(); });
  OnSignal(this, buttons.pauseButton, &QPushButton::clicked, [r] { r->PauseRun(); });
  OnSignal(this, buttons.resumeButton, &QPushButton::clicked, [r] { r->ResumeRun(); });
  ImpurityLists* l = lists_.get();
  OnSignal(this, addDonorButton, &QPushButton::clicked, [l] { l->AddDonor(); });
  OnSignal(this, addAcceptorButton, &QPushButton::clicked, [l] { l->AddAcceptor(); });
  OnSignal(this, deleteDonorButton, &QPushButton::clicked, [l] { l->DeleteDonor(); });
  OnSignal(this, deleteAcceptorButton, &QPushButton::clicked, [l] { l->DeleteAcceptor(); });
  FileCommands* f = files_.get();
  OnSignal(this, saveAction, &QAction::triggered, [f] { f->SaveInputs(); });
  OnSignal(this, openAction, &QAction::triggered, [f] { f->OpenInputs(); });
  // During a run the question about the run is the one question.
  OnSignal(this, exitAction, &QAction::triggered, [this, f] {
    if (runs_->RunInProgress()) {
      close();
    } else {
      f->AskToExit();
    }
  });
  DefaultCommands* d = defaults_.get();
  OnSignal(this, defaultValuesAction, &QAction::triggered, [d] { d->ApplyDefaultValues(); });
  OnSignal(this, defaultExampleAction, &QAction::triggered, [d] { d->RunDefaultExample(); });
  OnSignal(this, resetSettingsAction, &QAction::triggered, [this] { AskToResetSettings(); });
  OnSignal(this, materialsAction, &QAction::triggered, [this] { materials_->ShowMaterialsDialog(); });
  HelpCommands* h = help_.get();
  OnSignal(this, aboutAction, &QAction::triggered, [h] { h->ShowAbout(); });
  OnSignal(this, usageAction, &QAction::triggered, [h] { h->ShowUsage(); });
  ExportCommands* e = exports_.get();
  OnSignal(this, exportCsvAction, &QAction::triggered, [e] { e->ExportCsv(); });
  OnSignal(this, exportImageAction, &QAction::triggered, [e] { e->ExportImage(); });
  OnSignal(this, exportRunsCsvAction, &QAction::triggered, [e] { e->ExportShownRunsCsv(); });
  KeptRunCommands* k = kept_.get();
  OnSignal(this, keepAction, &QAction::triggered, [k] { k->KeepCurrentRun(); });
  OnSignal(this, keptRunsAction, &QAction::triggered, [k] { k->ShowKeptRuns(); });
  OnSignal(this, compareAction, &QAction::triggered, [k] { k->OpenForComparison(); });
  OnSignal(this, measuredAction, &QAction::triggered, [k] { k->OpenMeasuredData(); });
  OnSignal(this, removeKeptAction, &QAction::triggered, [k] { k->RemoveAllKeptRuns(); });
  FitCommands* fit = fit_.get();
  OnSignal(this, fitAction, &QAction::triggered, [fit] { fit->ShowFitDialog(); });
  LanguageChoice* c = language_.get();
  OnSignal(this, language.japaneseAction, &QAction::triggered, [c] { c->Choose(Language::Japanese); });
  OnSignal(this, language.englishAction, &QAction::triggered, [c] { c->Choose(Language::English); });
  ResultView* v = results_.get();
  QCheckBox* bandLinesCheck = result.bandLinesCheck;
  OnSignal(this, bandLinesCheck, &QCheckBox::clicked,
           [v, bandLinesCheck] { v->ShowBandLines(bandLinesCheck->isChecked()); });

  // ---- the start-up steps, in their order
  entry.donorDensityEdit->setText(Q(DefaultDonorDensity));
  entry.acceptorDensityEdit->setText(Q(DefaultAcceptorDensity));
  range.startTemperatureEdit->setText(Q(kStartTemperatureText));
  range.endTemperatureEdit->setText(Q(kEndTemperatureText));
  range.temperatureStepEdit->setText(Q(kStepTemperatureText));
  // The idle pattern.
  buttons.abortButton->setEnabled(false);
  buttons.pauseButton->setEnabled(false);
  buttons.resumeButton->setEnabled(false);
  selection.donorSpeciesCombo->setEnabled(false);
  selection.acceptorSpeciesCombo->setEnabled(false);
  resultTabs->setCurrentWidget(impurityListsPage);
  lists_->SetUpEmptyLists();
  // Dropped files go to the window wherever they land: no field takes them.
  for (QWidget* w : findChildren<QWidget*>()) w->setAcceptDrops(false);
  setAcceptDrops(true);

  // Captions wider than their buttons in the installed font get a smaller one.
  FitButtonCaptions(this);

  // The window is never smaller than it opens.
  setMinimumSize(DefaultSize());
  RestoreSettings(LoadWindowSettings());
}

MainWindow::~MainWindow() { runs_->StopRun(); }

QSize MainWindow::DefaultSize() const {
  // The client area under the menu bar; the frame is the system's.
  return {kClientWidth, kClientHeight + menuBar()->sizeHint().height()};
}

void MainWindow::PlaceAtDefault() {
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  resize(DefaultSize());
  move(kWindowLeft, kWindowTop);
  splitter_->setSizes({kInputPanelWidth, kResultTabsWidth});
}

void MainWindow::RestoreSettings(const WindowSettings& settings) {
  model_->Choose(settings.CarrierStatistics.value_or(Statistics::Boltzmann));
  if (settings.Geometry.isEmpty() || !restoreGeometry(settings.Geometry)) PlaceAtDefault();
  if (!settings.SplitterState.isEmpty()) splitter_->restoreState(settings.SplitterState);
  files_->OfferFolders(NameInFolder(settings.OpenFolder), NameInFolder(settings.SaveFolder));
  exports_->OfferFolders(NameInFolder(settings.CsvFolder), NameInFolder(settings.ImageFolder));
}

WindowSettings MainWindow::CurrentSettings() const {
  WindowSettings settings;
  settings.CarrierStatistics = model_->Current();
  settings.Geometry = saveGeometry();
  settings.SplitterState = splitter_->saveState();
  settings.OpenFolder = FolderOf(files_->LastOpenPath());
  settings.SaveFolder = FolderOf(files_->LastSavePath());
  settings.CsvFolder = FolderOf(exports_->LastCsvPath());
  settings.ImageFolder = FolderOf(exports_->LastImagePath());
  return settings;
}

void MainWindow::AskToResetSettings() {
  if (Dialogs().MessageBox(this, Tr(kResetSettingsQuestion), Tr(kResetSettingsText), MessageButtons::YesNo) !=
      MessageResult::Yes)
    return;
  ResetSettings();
  RestoreSettings(WindowSettings{});
  for (ChartMenu* menu : results_->ChartMenus()) menu->ShowDefaults();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A run running or paused ends only when the user says so.
  if (runs_->RunInProgress() &&
      Dialogs().MessageBox(this, Tr(kCloseDuringRunQuestion), Tr(kExitCaption), MessageButtons::YesNo) !=
          MessageResult::Yes) {
    event->ignore();
    return;
  }
  // Closing, by the menu or the frame, ends the program; a run in progress
  // is stopped before any control can go away.
  runs_->StopRun();
  SaveWindowSettings(CurrentSettings());
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  // Dropped files are taken and let go: nothing is opened and no control changes.
  event->acceptProposedAction();
}

}  // namespace olvasti
