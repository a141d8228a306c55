// The main window: construction and layout, exit, the two dialogs, file drop.
#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include <initializer_list>
#include <string_view>

#include "ui/AboutDialog.h"
#include "widgets/Fonts.h"
#include "ui/UsageDialog.h"
#include "core/sweep/Sweep.h"
#include "core/materials/MaterialTables.h"
#include "core/text/FixedTexts.h"
#include "widgets/ChartStyles.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

constexpr int kWindowLeft = 188;
constexpr int kWindowTop = 106;
// The area under the menu bar that the controls are placed in.
constexpr int kClientWidth = 689;
constexpr int kClientHeight = 508;
constexpr int kFormFontPixels = 12;

constexpr int kStatusPanelWidth = 50;

// Temperature range the window opens with, in K.
constexpr std::string_view kStartTemperatureText = "10";
constexpr std::string_view kEndTemperatureText = "1000";
constexpr std::string_view kStepTemperatureText = "10";

constexpr int kListDefaultColWidth = 105;
constexpr int kListFirstColWidth = 70;
constexpr int kResultCols = 4;
constexpr int kResultRows = 5;
constexpr int kResultColWidth = 100;


// Every control carries its form name as its object name.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// Labels size themselves to their text, as the design's labels do.
QLabel* AddLabel(QWidget* parent, const char* name, std::string_view text, int x, int y) {
  auto* label = Named(new QLabel(Q(text), parent), name);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QLabel* AddLabel(QWidget* parent, const char* name, std::string_view text, int x, int y,
                 const QFont& font) {
  auto* label = Named(new QLabel(Q(text), parent), name);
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
  auto* button = Named(new QPushButton(Q(text), parent), name);
  button->setGeometry(x, y, w, h);
  return button;
}

QGroupBox* AddGroup(QWidget* parent, const char* name, std::string_view caption, int x, int y,
                    int w, int h) {
  auto* group = Named(new QGroupBox(Q(caption), parent), name);
  group->setGeometry(x, y, w, h);
  return group;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, color);
  widget->setPalette(pal);
}

void ChainTabOrder(std::initializer_list<QWidget*> widgets) {
  QWidget* previous = nullptr;
  for (QWidget* w : widgets) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

// ---- the sample-detail panel: the band-gap formula and the constants,
// typeset from labels.
enum class TType { Plain, Small, Colon, ColonBold, BigM, BigMassM, HugeMassM };

struct TypesetLabel {
  const char* Name;
  std::string_view Text;
  int X, Y;
  TType Type;
};

constexpr TypesetLabel kDetailLabels[] = {
    // formula
    {"Label21", "Eg(T)=Eg(0)-", 8, 32, TType::Plain},
    {"Label24", "αT", 96, 24, TType::Plain},
    {"Label25", "2", 120, 16, TType::Small},
    {"Label22", "￣￣￣￣", 80, 40, TType::Plain},
    {"Label23", "（T＋β）", 88, 48, TType::Plain},
    {"Label26", "[eV]", 144, 40, TType::Plain},
    // constants
    {"Label16", "Eg(0)=", 32, 72, TType::Plain},
    {"Label17", "[eV]", 144, 80, TType::Plain},
    {"Label18", "α×10＾-4=", 8, 104, TType::Plain},
    {"Label20", "[eV/K]", 136, 112, TType::Plain},
    {"Label19", "β=", 48, 136, TType::Plain},
    {"Label37", "[K]", 144, 144, TType::Plain},
    // me*/m0
    {"Label28", "m", 16, 160, TType::BigMassM},
    {"Label29", "*", 32, 160, TType::Plain},
    {"Label27", "e", 33, 176, TType::Plain},
    {"Label32", "￣￣￣", 8, 192, TType::Plain},
    {"Label31", "m", 16, 200, TType::HugeMassM},
    {"Label33", "0", 32, 216, TType::Small},
    {"Label30", "=", 56, 184, TType::Plain},
    // mh*/m0
    {"Label34", "m", 144, 160, TType::HugeMassM},
    {"Label36", "*", 160, 160, TType::Plain},
    {"Label35", "h", 160, 176, TType::Plain},
    {"Label38", "￣￣￣", 136, 192, TType::Plain},
    {"Label39", "m", 144, 200, TType::HugeMassM},
    {"Label40", "0", 160, 216, TType::Small},
    {"Label41", "=", 176, 184, TType::Plain},
    // key of the symbols
    {"Label42", "m", 8, 232, TType::HugeMassM},
    {"Label44", "*", 24, 232, TType::Plain},
    {"Label43", "e", 24, 248, TType::Plain},
    {"Label45", ":", 32, 240, TType::ColonBold},
    {"Label46", "電子の有効質量", 40, 240, TType::Plain},
    {"Label47", "m", 136, 232, TType::HugeMassM},
    {"Label49", "*", 152, 232, TType::Plain},
    {"Label48", "h", 152, 248, TType::Plain},
    {"Label50", ":", 160, 240, TType::ColonBold},
    {"Label51", "正孔の有効質量", 168, 240, TType::Plain},
    {"Label52", "m", 8, 256, TType::HugeMassM},
    {"Label53", "0", 24, 272, TType::Small},
    {"Label54", ":", 32, 264, TType::ColonBold},
    {"Label55", "電子の静止質量", 40, 264, TType::Plain},
    // valleys
    {"Label56", "M", 8, 288, TType::BigM},
    {"Label57", "c", 24, 296, TType::Plain},
    {"Label58", "=", 32, 288, TType::Plain},
    {"Label59", "M", 104, 288, TType::BigM},
    {"Label60", "c", 120, 296, TType::Plain},
    {"Label61", ":", 128, 288, TType::Colon},
    {"Label62", "伝導帯の等価な谷の数", 136, 288, TType::Plain},
};

QFont DetailFont(TType type) {
  switch (type) {
    case TType::Plain: return MinchoFont(12);
    case TType::Small: return MinchoFont(11);
    case TType::Colon: return MinchoFont(13);
    case TType::ColonBold: return MinchoFont(13, true);
    case TType::BigM: return MinchoFont(19);
    case TType::BigMassM: return MinchoFont(19, true, true);
    case TType::HugeMassM: return MinchoFont(21, true, true);
  }
  return MinchoFont(12);
}

SeriesChart* AddChart(QWidget* page, const char* name, int x, int y) {
  auto* chart = Named(new SeriesChart(page), name);
  chart->setGeometry(x, y, kChartWidth, kChartHeight);
  return chart;
}

TextGrid* AddList(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* grid = Named(new TextGrid(parent), name);
  grid->setGeometry(x, y, w, h);
  grid->SetRowCount(kImpurityListRows);
  grid->SetDefaultColWidth(kListDefaultColWidth);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return grid;
}

void WriteTitles(TextGrid* grid,
                 const std::array<std::string_view, kImpurityListColumns>& titles) {
  grid->SetColCount(kImpurityListColumns);
  grid->SetColWidth(0, kListFirstColWidth);
  for (int c = 0; c < kImpurityListColumns; ++c) grid->SetCells(c, 0, Q(titles[c]));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(Q(kApplicationTitle));
  setWindowIcon(ProgramPicture());
  setFont(GothicFont(kFormFontPixels));

  auto* client = new QWidget(this);
  setCentralWidget(client);

  // ---- PageControl1 and its six tabs
  PageControl1 = Named(new QTabWidget(client), "PageControl1");
  PageControl1->setGeometry(272, 80, 417, 401);
  PageControl1->setDocumentMode(true);
  PageControl1->tabBar()->setDrawBase(false);
  PageControl1->tabBar()->setExpanding(false);
  // Tabs drawn as buttons: raised when idle, pressed when chosen.
  PageControl1->setStyleSheet(QStringLiteral(
      "QTabBar::tab { background: palette(button); border: 2px outset palette(mid);"
      " padding: 2px 5px; margin-right: 2px; margin-top: 2px; }"
      "QTabBar::tab:selected { border-style: inset; background: palette(midlight); }"));
  TabSheet1 = Named(new QWidget, "TabSheet1");
  TabSheet2 = Named(new QWidget, "TabSheet2");
  TabSheet3 = Named(new QWidget, "TabSheet3");
  TabSheet4 = Named(new QWidget, "TabSheet4");
  TabSheet5 = Named(new QWidget, "TabSheet5");
  TabSheet6 = Named(new QWidget, "TabSheet6");
  PageControl1->addTab(TabSheet1, QStringLiteral("電子濃度"));
  PageControl1->addTab(TabSheet2, QStringLiteral("正孔濃度"));
  PageControl1->addTab(TabSheet3, QStringLiteral("フェルミ準位"));
  PageControl1->addTab(TabSheet4, QStringLiteral("バンドギャップ"));
  PageControl1->addTab(TabSheet5, QStringLiteral("結果"));
  PageControl1->addTab(TabSheet6, QStringLiteral("値入れ"));

  Chart1 = AddChart(TabSheet1, "Chart1", 8, 0);
  Chart2 = AddChart(TabSheet2, "Chart2", 8, 8);
  Chart3 = AddChart(TabSheet3, "Chart3", 8, 8);
  Chart4 = AddChart(TabSheet4, "Chart4", 8, 8);
  SetUpResultCharts({Chart1, Chart2, Chart3, Chart4});
  // The band picture over the Fermi level, with its switch under the chart.
  BandLines3 = AddBandLines(Chart3);
  CheckBox3 = Named(new QCheckBox(QStringLiteral("バンド端と不純物準位を表示"), TabSheet3),
                    "CheckBox3");
  CheckBox3->move(8, 8 + kChartHeight + 2);
  CheckBox3->adjustSize();  // a click beside the text does nothing, as on any check box
  CheckBox3->setChecked(true);
  // The kept points belong to the charts: whatever empties them empties these.
  connect(Chart1, &SeriesChart::Cleared, this, [this] { LastResults.clear(); });

  StringGrid1 = Named(new TextGrid(TabSheet5), "StringGrid1");
  StringGrid1->setGeometry(8, 8, 385, 313);
  StringGrid1->SetColCount(kResultCols);
  StringGrid1->SetRowCount(kResultRows);
  StringGrid1->SetDefaultColWidth(kResultColWidth);
  StringGrid1->SetEditable(false);

  Panel1 = Named(new QFrame(TabSheet5), "Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(8, 328, 393, 33);
  Label15 = AddLabel(Panel1, "Label15", "ｐｎ判定", 8, 8, GothicFont(16, true));
  SetTextColor(Label15, Qt::black);
  Edit8 = AddEdit(Panel1, "Edit8", 72, 8, 81, 20);
  Label76 = AddLabel(Panel1, "Label76", "多数キャリヤ", 168, 8, GothicFont(16, true));
  Edit19 = AddEdit(Panel1, "Edit19", 272, 8, 81, 20);

  Label74 = AddLabel(TabSheet6, "Label74", "ドナー", 24, 16);
  Button6 = AddButton(TabSheet6, "Button6", "追加", 16, 48, 57, 25);
  Button8 = AddButton(TabSheet6, "Button8", "削除", 16, 88, 57, 25);
  StringGrid2 = AddList(TabSheet6, "StringGrid2", 80, 8, 320, 120);
  StringGrid2->SetEditable(true);
  Label75 = AddLabel(TabSheet6, "Label75", "アクセプタ", 16, 192);
  Button7 = AddButton(TabSheet6, "Button7", "追加", 16, 224, 57, 25);
  Button9 = AddButton(TabSheet6, "Button9", "削除", 16, 264, 57, 25);
  StringGrid3 = AddList(TabSheet6, "StringGrid3", 80, 184, 321, 120);
  StringGrid3->SetEditable(false);

  // ---- RadioGroup1
  RadioGroup1 = Named(new RadioGroupBox(QString(),
                                      {QStringLiteral("ドナーのみ"), QStringLiteral("アクセプタのみ"),
                                       QStringLiteral("ドナーとアクセプタ")},
                                      client),
                      "RadioGroup1");
  RadioGroup1->setGeometry(8, 8, 145, 73);
  RadioGroup1->SetItemIndex(int(DopingMode::Both));

  // ---- GroupBox1, the impurity entry
  GroupBox1 = AddGroup(client, "GroupBox1", "ドナー,アクセプタ", 16, 168, 241, 145);
  Label1 = AddLabel(GroupBox1, "Label1", "ドナー密度ND", 40, 32);
  Edit1 = AddEdit(GroupBox1, "Edit1", 120, 24, 57, 20);
  Label5 = AddLabel(GroupBox1, "Label5", "[cm^-3]", 184, 32);
  Label2 = AddLabel(GroupBox1, "Label2", "ドナー準位ΔED", 32, 64);
  Edit2 = AddEdit(GroupBox1, "Edit2", 120, 56, 57, 20);
  Label6 = AddLabel(GroupBox1, "Label6", "[meV]", 184, 64);
  Label3 = AddLabel(GroupBox1, "Label3", "アクセプタ密度NA", 24, 96);
  Edit3 = AddEdit(GroupBox1, "Edit3", 120, 88, 57, 20);
  Label7 = AddLabel(GroupBox1, "Label7", "[cm^-3]", 184, 96);
  Label4 = AddLabel(GroupBox1, "Label4", "アクセプタ準位ΔEA", 16, 128);
  Edit4 = AddEdit(GroupBox1, "Edit4", 120, 120, 57, 20);
  Label8 = AddLabel(GroupBox1, "Label8", "[meV]", 184, 128);

  Button1 = AddButton(client, "Button1", "実行", 176, 16, 65, 25);
  Button2 = AddButton(client, "Button2", "クリア", 176, 48, 65, 25);

  // ---- GroupBox2, the temperature range
  GroupBox2 = AddGroup(client, "GroupBox2", "温度範囲", 256, 24, 417, 49);
  AddLabel(GroupBox2, "Label9", "開始値", 8, 24);
  Edit5 = AddEdit(GroupBox2, "Edit5", 48, 16, 57, 20);
  AddLabel(GroupBox2, "Label12", "[K]", 112, 24);
  AddLabel(GroupBox2, "Label10", "終了値", 136, 24);
  Edit6 = AddEdit(GroupBox2, "Edit6", 176, 16, 57, 20);
  AddLabel(GroupBox2, "Label13", "[K]", 240, 24);
  AddLabel(GroupBox2, "Label11", "増加幅", 280, 24);
  Edit7 = AddEdit(GroupBox2, "Edit7", 320, 16, 57, 20);
  AddLabel(GroupBox2, "Label14", "[K]", 384, 24);

  Button3 = AddButton(client, "Button3", "中止", 312, 0, 49, 25);
  Button4 = AddButton(client, "Button4", "一時停止", 376, 0, 49, 25);
  Button5 = AddButton(client, "Button5", "再開", 432, 0, 41, 25);
  Button5->setFocusPolicy(Qt::ClickFocus);  // not a tab stop

  // ---- GroupBox3, the sample selection
  GroupBox3 = AddGroup(client, "GroupBox3", "試料選択とドナー、アクセプタの選択", 0, 88, 265, 73);
  ComboBox1 = Named(new EditableCombo(GroupBox3), "ComboBox1");
  ComboBox1->setGeometry(8, 16, 65, 20);
  for (std::string_view name : MaterialNames) ComboBox1->addItem(Q(name));
  ComboBox1->SetText(QStringLiteral("試料"));
  CheckBox1 = Named(new QCheckBox(QStringLiteral("試料詳細"), GroupBox3), "CheckBox1");
  CheckBox1->setGeometry(8, 48, 65, 17);
  Label71 = AddLabel(GroupBox3, "Label71", "ドナー１", 112, 24);
  ComboBox2 = Named(new EditableCombo(GroupBox3), "ComboBox2");
  ComboBox2->setGeometry(160, 24, 89, 20);
  for (std::string_view name : DonorSpecies) ComboBox2->addItem(Q(name));
  ComboBox2->SetText(QStringLiteral("ドナー"));
  Label72 = AddLabel(GroupBox3, "Label72", "アクセプタ１", 96, 48);
  ComboBox3 = Named(new EditableCombo(GroupBox3), "ComboBox3");
  ComboBox3->setGeometry(160, 48, 89, 20);
  for (std::string_view name : AcceptorSpecies) ComboBox3->addItem(Q(name));
  ComboBox3->SetText(QStringLiteral("アクセプタ"));
  // Lies below the group's visible area, as in the original design.
  CheckBox2 = Named(new QCheckBox(QStringLiteral("連動"), GroupBox3), "CheckBox2");
  CheckBox2->setGeometry(80, 80, 41, 17);

  // ---- GroupBox4, the sample details (over GroupBox1, hidden at start)
  GroupBox4 = AddGroup(client, "GroupBox4", "試料詳細", 0, 160, 265, 321);
  GroupBox4->setFont(MinchoFont(12));
  GroupBox4->setAutoFillBackground(true);  // covers GroupBox1 when shown
  for (const TypesetLabel& l : kDetailLabels) 
    AddLabel(GroupBox4, l.Name, l.Text, l.X, l.Y, DetailFont(l.Type));
  Edit9 = AddEdit(GroupBox4, "Edit9", 72, 72, 57, 20);
  Edit10 = AddEdit(GroupBox4, "Edit10", 72, 104, 57, 20);
  Edit11 = AddEdit(GroupBox4, "Edit11", 72, 136, 57, 20);
  Edit12 = AddEdit(GroupBox4, "Edit12", 72, 184, 49, 20);
  Edit13 = AddEdit(GroupBox4, "Edit13", 192, 184, 49, 20);
  Edit14 = AddEdit(GroupBox4, "Edit14", 40, 288, 49, 20);
  GroupBox4->hide();

  // ---- GroupBox5, the progress display
  GroupBox5 = AddGroup(client, "GroupBox5", "", 448, 482, 241, 26);
  GroupBox6 = AddGroup(GroupBox5, "GroupBox6", "", 0, 0, 57, 25);
  Label73 = Named(new QLabel(GroupBox6), "Label73");
  Label73->setGeometry(8, 8, 48, 16);  // room for the percentage it will show
  ProgressBar1 = Named(new QProgressBar(GroupBox5), "ProgressBar1");
  ProgressBar1->setGeometry(64, 6, 177, 19);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);

  // ---- StatusBar1, a child of the window, not the docked status bar
  StatusBar1 = Named(new PanelStatusBar(kStatusPanelWidth, client), "StatusBar1");
  StatusBar1->setGeometry(0, 484, 689, 24);
  StatusBar1->SetPanelText(Q(kStatusIdle));
  // The progress display sits on the status bar's empty right part.
  GroupBox5->raise();

  // ---- MainMenu1
  File1 = Named(menuBar()->addMenu(QStringLiteral("ファイル")), "File1");
  Save1 = Named(File1->addAction(QStringLiteral("保存")), "Save1");
  Open1 = Named(File1->addAction(QStringLiteral("開く")), "Open1");
  Exit1 = Named(File1->addAction(QStringLiteral("終了")), "Exit1");
  N1 = Named(menuBar()->addMenu(QStringLiteral("オプション")), "N1");
  N2 = Named(N1->addAction(QStringLiteral("デフォルト値")), "N2");
  N4 = Named(N1->addAction(QStringLiteral("デフォルト")), "N4");
  Help1 = Named(menuBar()->addMenu(QStringLiteral("ヘルプ")), "Help1");
  N3 = Named(Help1->addAction(QStringLiteral("バージョン")), "N3");
  Tutorial1 = Named(Help1->addAction(QStringLiteral("使い方")), "Tutorial1");
  Export1 = Named(menuBar()->addMenu(QStringLiteral("エクスポート")), "Export1");
  ExportCsv1 = Named(Export1->addAction(QStringLiteral("結果をCSVで保存…")), "ExportCsv1");
  ExportImage1 = Named(Export1->addAction(QStringLiteral("グラフを画像で保存…")), "ExportImage1");

  // ---- tab order
  // The tab bar, not the page control: a widget with a focus proxy would be
  // placed after its last focusable descendant and break the chain.
  ChainTabOrder({PageControl1->tabBar(), StringGrid1, Edit8, Edit19, Button6, Button8,
                 StringGrid2, Button7, Button9, StringGrid3, RadioGroup1->Button(0),
                 RadioGroup1->Button(1), RadioGroup1->Button(2), Edit2, Edit3, Edit4, Edit1,
                 Button1, Button2, Edit5, Edit6, Edit7, Button3, Button4, ComboBox1, CheckBox1,
                 ComboBox2, ComboBox3, CheckBox2, Edit9, Edit10, Edit11, Edit12, Edit13,
                 Edit14});

  // ---- handlers; each runs under the error guard
  auto on = [this](auto* sender, auto signal, void (MainWindow::*handler)(QObject*)) {
    connect(sender, signal, this,
            [this, sender, handler] { Guarded([&] { (this->*handler)(sender); }); });
  };
  on(ComboBox1, &EditableCombo::Change, &MainWindow::ComboBox1Change);
  on(ComboBox2, &EditableCombo::Change, &MainWindow::ComboBox2Change);
  on(ComboBox3, &EditableCombo::Change, &MainWindow::ComboBox3Change);
  on(CheckBox1, &QCheckBox::clicked, &MainWindow::CheckBox1Click);
  on(RadioGroup1, &RadioGroupBox::Click, &MainWindow::RadioGroup1Click);
  on(Button1, &QPushButton::clicked, &MainWindow::Button1Click);
  on(Button2, &QPushButton::clicked, &MainWindow::Button2Click);
  on(Button3, &QPushButton::clicked, &MainWindow::Button3Click);
  on(Button4, &QPushButton::clicked, &MainWindow::Button4Click);
  on(Button5, &QPushButton::clicked, &MainWindow::Button5Click);
  on(Button6, &QPushButton::clicked, &MainWindow::Button6Click);
  on(Button7, &QPushButton::clicked, &MainWindow::Button7Click);
  on(Button8, &QPushButton::clicked, &MainWindow::Button8Click);
  on(Button9, &QPushButton::clicked, &MainWindow::Button9Click);
  on(Save1, &QAction::triggered, &MainWindow::Save1Click);
  on(Open1, &QAction::triggered, &MainWindow::Open1Click);
  on(Exit1, &QAction::triggered, &MainWindow::Exit1Click);
  on(N2, &QAction::triggered, &MainWindow::N2Click);
  on(N4, &QAction::triggered, &MainWindow::N4Click);
  on(N3, &QAction::triggered, &MainWindow::N3Click);
  on(Tutorial1, &QAction::triggered, &MainWindow::Tutorial1Click);
  on(ExportCsv1, &QAction::triggered, &MainWindow::ExportCsv1Click);
  on(ExportImage1, &QAction::triggered, &MainWindow::ExportImage1Click);
  on(CheckBox3, &QCheckBox::clicked, &MainWindow::CheckBox3Click);

  // ---- the start-up steps, in their order
  Edit1->setText(Q(DefaultDonorDensity));
  Edit3->setText(Q(DefaultAcceptorDensity));
  Edit5->setText(Q(kStartTemperatureText));
  Edit6->setText(Q(kEndTemperatureText));
  Edit7->setText(Q(kStepTemperatureText));
  Button3->setEnabled(false);  // the Idle pattern
  Button4->setEnabled(false);
  Button5->setEnabled(false);
  ComboBox2->setEnabled(false);
  ComboBox3->setEnabled(false);
  PageControl1->setCurrentWidget(TabSheet6);
  WriteTitles(StringGrid2, kDonorListTitles);
  WriteTitles(StringGrid3, kAcceptorListTitles);
  // Dropped files go to the window wherever they land: no field takes them.
  for (QWidget* w : findChildren<QWidget*>()) w->setAcceptDrops(false);
  setAcceptDrops(true);

  // Place the client area under the menu bar; the frame is the system's.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  move(kWindowLeft, kWindowTop);
}

MainWindow::~MainWindow() { StopWorkerForClose(); }

void MainWindow::Exit1Click(QObject*) {
  const MessageResult answer =
      Dialogs().MessageBox(this, Q(kExitQuestion), Q(kExitCaption), MessageButtons::YesNo);
  if (answer == MessageResult::Yes) close();
}

void MainWindow::N3Click(QObject*) {
  if (!AboutBox) AboutBox = new AboutDialog(this);
  AboutBox->exec();
}

void MainWindow::Tutorial1Click(QObject*) {
  if (!PagesDlg) PagesDlg = new UsageDialog(this);
  PagesDlg->exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing, by the menu or the frame, ends the program; a run in progress
  // is stopped before any control can go away.
  StopWorkerForClose();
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
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  event->acceptProposedAction();
}

}  // namespace olvasti
