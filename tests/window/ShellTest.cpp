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
#include <QSignalSpy>
#include <QWindow>

#include <functional>
#include <memory>
#include <stdexcept>

#include "ui/AboutDialog.h"
#include "widgets/Fonts.h"
#include "ui/UsageDialog.h"
#include "ui/MainWindow.h"
#include "core/materials/MaterialTables.h"
#include "widgets/DialogService.h"
#include "core/text/NumberText.h"

using namespace olvasti;

namespace {

// Runs `press` once a modal dialog of type D is up, then `exec` returns. A
// dialog that does not close is closed after a while and reported.
template <class D>
struct ModalDriver {
  // Set only when the zero-delay timer finds an active modal dialog of type D, so false means no
  // dialog came up or one of another type did.
  bool Seen = false;
  // Set when the dialog is still visible 2000 ms after the press ran; the watchdog then rejects it
  // so the caller's exec can return and the test can fail cleanly instead of hanging.
  bool StillOpen = false;
  QString Caption;

  // Must be called before the action that opens the dialog: the zero-delay timer fires only once
  // the dialog's own modal loop processes events, and by then activeModalWidget is the dialog. The
  // lambda captures this, so the driver must outlive that loop.
  void Arm(std::function<void(D*)> inspectAndPress) {
    QTimer::singleShot(0, [this, inspectAndPress] {
      auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
      // Wrong type or no modal widget: nothing is pressed and Seen stays false, which the tests
      // assert on.
      if (!dialog) return;
      Seen = true;
      Caption = dialog->windowTitle();
      inspectAndPress(dialog);
      // The dialog is the timer's context object, so if the dialog is destroyed within 2000 ms the
      // callback is dropped and never touches a freed pointer.
      QTimer::singleShot(2000, dialog, [this, dialog] {
        if (dialog->isVisible()) {
          StillOpen = true;
          // reject ends exec with Rejected, so a test that also checks result() against Accepted
          // fails as well.
          dialog->reject();
        }
      });
    });
  }
};

// Runs the application's event loop around `action`: the loop's exit code,
// or kStillRunning when nothing ended the program within a while.
constexpr int kStillRunning = 99;
// Both timers live on this stack frame, so neither can fire after the call returns. The action
// runs once exec is running; if nothing ends the loop within 1000 ms the guard exits it with
// kStillRunning, and otherwise exec returns whatever code ended it, such as 0 when the program
// quits.
int RunProgram(const std::function<void()>& action) {
  QTimer start, guard;
  start.setSingleShot(true);
  guard.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, action);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
  // Zero delay puts the action inside exec; a quit issued before exec starts would have no loop to
  // end.
  start.start(0);
  guard.start(1000);
  return QCoreApplication::exec();
}

// Everything a user can see or change in the window, as text.
QStringList Snapshot(const MainWindow& form) {
  // One entry per child widget, each prefixed with its objectName and a colon. A widget matching
  // several casts adds one line per match, and every widget adds a visibility line.
  QStringList state;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    const QString id = w->objectName() + QLatin1Char(':');
    if (auto* e = qobject_cast<QLineEdit*>(w)) state << id + e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) state << id + l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      state << id + b->text() + QString::number(b->isChecked()) + QString::number(b->isEnabled());
    if (auto* c = qobject_cast<EditableCombo*>(w))
      state << id + c->Text() + QString::number(c->ItemIndex()) + QString::number(c->isEnabled());
    // Grid dimensions first, then every cell. Cells takes column then row and its lines carry no
    // prefix, so after sorting they only prove the same multiset of cell texts.
    if (auto* g = qobject_cast<TextGrid*>(w)) {
      state << id + QString::number(g->RowCount()) + QLatin1Char('x') + QString::number(g->ColCount());
      for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) state << g->Cells(c, r);
    }
    // Added for every widget, so hiding or showing any control, even one with no text, changes the
    // snapshot.
    state << id + QString::number(w->isVisible());
  }
  state.sort();  // the order of children may change; their state may not
  // Appended after the sort so the current tab index and status panel text always sit at the end.
  state << QString::number(form.PageControl1->currentIndex()) << form.StatusBar1->PanelText();
  return state;
}

// Expected lines of the usage memo in order, compared with its text split at each newline; any
// change in spacing, including full-width spaces, fails the comparison.
const QStringList kHelpLines{
    QStringLiteral("　　　　　　　使い方"),
    QStringLiteral("１：RadioGroupのドナーのみ、アクセプタのみ、ドナー,アクセプ"),
    QStringLiteral("　　タのいずれかを選ぶ。"),
    QStringLiteral("２：試料を選び、次にドナーまたはアクセプタを選んで、ドナー密"),
    QStringLiteral("　　度アクセプタ密度を入力する。追加ボタンを押してドナー、ア"),
    QStringLiteral("　　クセプタをStringGridに入れる。"),
    QStringLiteral("３：実行ボタンを押す。保存する時は保存ボタンを押し、保存。"),
    QStringLiteral("４；開くボタンで再度グラフなどが表示されます。"),
    QString(),
    QStringLiteral("更新履歴2.0"),
    QStringLiteral("　試料、ドナー、アクセプタを追加しました。"),
    QStringLiteral("　中止、一時停止、再開ボタンを追加しました。グラフの描写が"),
    QStringLiteral("　遅いと思ったら、一時停止ボタンでグラフを止めれます。再開"),
    QStringLiteral("　ボタンでグラフを再開。中止ボタンでグラフを中止します。　"),
    QStringLiteral("更新履歴2.1"),
    QStringLiteral("　ドナー、アクセプタを５つまでOK"),
    QStringLiteral("注意"),
    QStringLiteral("　開くボタンを使う時はRadioGroupのドナー,アクセプタを選ん"),
    QStringLiteral("　でください。"),
};

}  // namespace

// Each test slot gets a new window from init and loses it in cleanup, so no test sees another's
// state.
class ShellTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> form_;
  // Scripted replacement for the dialog service: tests queue Answers and read back the recorded
  // Messages and FileDialogCount.
  std::unique_ptr<ScriptedDialogs> dialogs_;

  // Recursive search by objectName; returns null for an unknown name, which callers check before
  // use.
  QWidget* Control(const QString& name) const {
    return form_->findChild<QWidget*>(name);
  }

 private slots:
  void init() {
    // The service is installed before the window is built, so anything the constructor or later
    // handlers show goes to the script, not to a real box.
    dialogs_ = std::make_unique<ScriptedDialogs>();
    SetDialogService(dialogs_.get());
    form_ = std::make_unique<MainWindow>();
    form_->show();
    // Waiting for exposure makes the later visibility and geometry checks meaningful.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void cleanup() {
    // Reverse of init: the window goes first while the service is still set, then the service
    // pointer is cleared before the object it points to is freed.
    form_.reset();
    SetDialogService(nullptr);
    dialogs_.reset();
  }

  // ---- start-up

  void startUpControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    // Row names such as "Edit1.text" let a failing row be found by control and property.
    auto row = [](const char* control, const char* property, const QVariant& expected) {
      QTest::addRow("%s.%s", control, property) << QString::fromLatin1(control)
                                                << QByteArray(property) << expected;
    };
    // input fields
    row("Edit1", "text", QStringLiteral("1e16"));
    row("Edit2", "text", QString());
    row("Edit3", "text", QStringLiteral("1e10"));
    row("Edit4", "text", QString());
    row("Edit5", "text", QStringLiteral("10"));
    row("Edit6", "text", QStringLiteral("1000"));
    row("Edit7", "text", QStringLiteral("10"));
    for (const char* e : {"Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14",
                          "Edit19"})
      row(e, "text", QString());
    // selection
    row("ComboBox1", "currentText", QStringLiteral("試料"));
    // Booleans and ints become QVariants of those types; QCOMPARE on QVariant compares them by
    // value.
    row("ComboBox1", "enabled", true);
    row("ComboBox2", "currentText", QStringLiteral("ドナー"));
    row("ComboBox2", "enabled", false);
    row("ComboBox3", "currentText", QStringLiteral("アクセプタ"));
    row("ComboBox3", "enabled", false);
    row("Label71", "text", QStringLiteral("ドナー１"));
    row("Label71", "enabled", true);
    row("Label72", "text", QStringLiteral("アクセプタ１"));
    row("Label72", "enabled", true);
    row("CheckBox1", "text", QStringLiteral("試料詳細"));
    row("CheckBox1", "checked", false);
    row("CheckBox2", "text", QStringLiteral("連動"));
    row("CheckBox2", "checked", false);
    row("GroupBox3", "title", QStringLiteral("試料選択とドナー、アクセプタの選択"));
    row("GroupBox4", "title", QStringLiteral("試料詳細"));
    // The visible property is true only for shown widgets whose ancestors are shown, which init
    // ensures for the window itself.
    row("GroupBox4", "visible", false);
    // impurity entry, all four rows shown
    row("GroupBox1", "title", QStringLiteral("ドナー,アクセプタ"));
    // With all four entry rows shown the group is 145 pixels high.
    row("GroupBox1", "height", 145);
    row("Label1", "text", QStringLiteral("ドナー密度ND"));
    row("Label2", "text", QStringLiteral("ドナー準位ΔED"));
    row("Label3", "text", QStringLiteral("アクセプタ密度NA"));
    row("Label4", "text", QStringLiteral("アクセプタ準位ΔEA"));
    for (const char* c : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                          "Label8", "Edit1", "Edit2", "Edit3", "Edit4"})
      row(c, "visible", true);
    // temperature range
    row("GroupBox2", "title", QStringLiteral("温度範囲"));
    row("Label9", "text", QStringLiteral("開始値"));
    row("Label10", "text", QStringLiteral("終了値"));
    row("Label11", "text", QStringLiteral("増加幅"));
    // run buttons in the Idle pattern
    row("Button1", "text", QStringLiteral("実行"));
    row("Button1", "enabled", true);
    row("Button2", "text", QStringLiteral("クリア"));
    row("Button2", "enabled", true);
    row("Button3", "text", QStringLiteral("中止"));
    row("Button3", "enabled", false);
    row("Button4", "text", QStringLiteral("一時停止"));
    row("Button4", "enabled", false);
    row("Button5", "text", QStringLiteral("再開"));
    row("Button5", "enabled", false);
    // lists
    row("Label74", "text", QStringLiteral("ドナー"));
    row("Label75", "text", QStringLiteral("アクセプタ"));
    row("Button6", "text", QStringLiteral("追加"));
    row("Button7", "text", QStringLiteral("追加"));
    row("Button8", "text", QStringLiteral("削除"));
    row("Button9", "text", QStringLiteral("削除"));
    // progress and judgement
    row("Label73", "text", QString());
    row("ProgressBar1", "minimum", 0);
    row("ProgressBar1", "maximum", 100);
    row("ProgressBar1", "value", 0);
    row("ProgressBar1", "textVisible", false);
    row("Label15", "text", QStringLiteral("ｐｎ判定"));
    row("Label76", "text", QStringLiteral("多数キャリヤ"));
    row("GroupBox5", "title", QString());
    row("GroupBox6", "title", QString());
  }

  // The property is read through the meta-object system by name.
  void startUpControls() {
    QFETCH(QString, control);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QWidget* w = Control(control);
    QVERIFY2(w, qPrintable(control));
    const QVariant actual = w->property(property.constData());
    // An unknown property name gives an invalid QVariant; this check stops a misspelled data row
    // from passing as a mere mismatch.
    QVERIFY2(actual.isValid(), property.constData());
    QCOMPARE(actual, expected);
  }

  void startUpWindow() {
    MainWindow& f = *form_;
    QCOMPARE(f.windowTitle(), QStringLiteral("Olvastiのプログラム"));
    // With the status bar at y 484 and 24 high, its bottom edge is 484 + 24 = 508, the full height
    // of this area.
    QCOMPARE(f.centralWidget()->size(), QSize(689, 508));
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet6);
    QCOMPARE(f.PageControl1->tabText(f.PageControl1->currentIndex()), QStringLiteral("値入れ"));
    // Matches startUpRadioItems, where button 2 is the checked one.
    QCOMPARE(f.RadioGroup1->ItemIndex(), static_cast<int>(int(DopingMode::Both)));
    QCOMPARE(f.StatusBar1->PanelText(), QStringLiteral("待機中"));
    QCOMPARE(f.StatusBar1->geometry(), QRect(0, 484, 689, 24));
    QVERIFY(f.StatusBar1->parentWidget() == f.centralWidget());
    QVERIFY(f.GroupBox5->isVisible());  // above the status bar
    // Index -1 means no list item is chosen, though the editable combos still show placeholder
    // text, as startUpControls checks.
    QCOMPARE(f.ComboBox1->ItemIndex(), -1);
    QCOMPARE(f.ComboBox2->ItemIndex(), -1);
    QCOMPARE(f.ComboBox3->ItemIndex(), -1);
    // The working sample equals a default-constructed SampleParams until something is chosen.
    QCOMPARE(f.CurrentSample, SampleParams{});
    QCOMPARE(f.DonorRows, 0);
    QCOMPARE(f.AcceptorRows, 0);
    QCOMPARE(f.DefaultsPressCount, 0);
    // No worker exists before a run starts.
    QVERIFY(f.CurrentWorker == nullptr);
    QVERIFY(f.acceptDrops());
  }

  void startUpChoiceLists_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("sample") << "ComboBox1" << QStringList{"Si", "Ge"};
    QTest::newRow("donors") << "ComboBox2" << QStringList{"Sb", "Li", "P", "As", "Bi"};
    QTest::newRow("acceptors") << "ComboBox3" << QStringList{"B", "Al", "Ga", "In", "Tl"};
  }

  void startUpChoiceLists() {
    QFETCH(QString, control);
    QFETCH(QStringList, items);
    auto* combo = qobject_cast<EditableCombo*>(Control(control));
    QVERIFY(combo);
    QStringList actual;
    // Items are compared in order, so reordering the list fails.
    for (int i = 0; i < combo->count(); ++i) actual << combo->itemText(i);
    QCOMPARE(actual, items);
    // Being editable is what lets currentText show text that is not among the items.
    QVERIFY(combo->isEditable());
  }

  void startUpRadioItems() {
    QCOMPARE(form_->RadioGroup1->Button(0)->text(), QStringLiteral("ドナーのみ"));
    QCOMPARE(form_->RadioGroup1->Button(1)->text(), QStringLiteral("アクセプタのみ"));
    QCOMPARE(form_->RadioGroup1->Button(2)->text(), QStringLiteral("ドナーとアクセプタ"));
    QVERIFY(form_->RadioGroup1->Button(2)->isChecked());
  }

  void startUpTabs() {
    // The last tab is the input page, which startUpWindow expects to be current.
    const QStringList expected{"電子濃度", "正孔濃度", "フェルミ準位", "バンドギャップ", "結果", "値入れ"};
    QStringList actual;
    for (int i = 0; i < form_->PageControl1->count(); ++i) actual << form_->PageControl1->tabText(i);
    QCOMPARE(actual, expected);
  }

  void startUpLists_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("editable");
    QTest::newRow("donors") << "StringGrid2"
                            << QStringList{"ドナー", "ドナー密度ND", "ドナー準位ΔED"} << true;
    QTest::newRow("acceptors") << "StringGrid3"
                               << QStringList{"アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"}
                               << false;
  }

  void startUpLists() {
    QFETCH(QString, grid);
    QFETCH(QStringList, titles);
    QFETCH(bool, editable);
    auto* g = qobject_cast<TextGrid*>(Control(grid));
    QVERIFY(g);
    // Three columns of 70 + 105 + 105 = 280 pixels and ten rows: row 0 holds titles, rows 1 to 9
    // must be empty.
    QCOMPARE(g->ColCount(), 3);
    QCOMPARE(g->RowCount(), 10);
    QCOMPARE(g->ColWidth(0), 70);
    QCOMPARE(g->ColWidth(1), 105);
    QCOMPARE(g->ColWidth(2), 105);
    // The donor list is editable; the acceptor list is not.
    QCOMPARE(g->Model()->Editable(), editable);
    for (int c = 0; c < 3; ++c) QCOMPARE(g->Cells(c, 0), titles[c]);
    for (int r = 1; r < 10; ++r)
      for (int c = 0; c < 3; ++c) QVERIFY(g->Cells(c, r).isEmpty());
  }

  void startUpResultTable() {
    TextGrid* g = form_->StringGrid1;
    QCOMPARE(g->ColCount(), 4);
    QCOMPARE(g->RowCount(), 5);
    // Only the first and last of the four column widths are checked.
    QCOMPARE(g->ColWidth(0), 100);
    QCOMPARE(g->ColWidth(3), 100);
    QVERIFY(!g->Model()->Editable());
    // Nothing is shown before a run's first point, not even the titles.
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 4; ++c) QVERIFY(g->Cells(c, r).isEmpty());
  }

  void startUpCharts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("axisTitle");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QColor>("line");
    QTest::newRow("Chart1") << 0 << "電子濃度の温度依存性" << "n(T)  [cm^-3]" << true << "#.#e-##"
                            << QColor(255, 0, 0);
    QTest::newRow("Chart2") << 1 << "正孔濃度の温度依存性" << "p(T)  [cm^-3]" << true << "#.#e-#"
                            << QColor(0, 0, 255);
    QTest::newRow("Chart3") << 2 << "フェルミ準位の温度依存性" << "EF  [eV]" << false << "#0.##"
                            << QColor(0, 128, 128);
    QTest::newRow("Chart4") << 3 << "バンドギャップの温度依存性" << "Eg  [eV]" << false << "#0.##"
                            << QColor(255, 0, 255);
  }

  void startUpCharts() {
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, axisTitle);
    QFETCH(bool, logarithmic);
    QFETCH(QString, format);
    QFETCH(QColor, line);
    SeriesChart* charts[] = {form_->Chart1, form_->Chart2, form_->Chart3, form_->Chart4};
    // Chart i must sit on page i, so the first four tabs hold the four charts.
    SeriesChart* chart = charts[index];
    QCOMPARE(chart->parentWidget(), form_->PageControl1->widget(index));
    QCOMPARE(chart->size(), QSize(385, 345));
    QCOMPARE(chart->Title(), title);
    QCOMPARE(chart->Footer(), QStringLiteral("温度　1000/T  [1000/K]"));
    QCOMPARE(chart->yAxis->label(), axisTitle);
    QCOMPARE(chart->LeftAxisLogarithmic(), logarithmic);
    QCOMPARE(chart->LeftAxisLabelFormat(), format);
    // Only the first graph's pen is checked, for colour and for a width of 2.
    QCOMPARE(chart->graph(0)->pen().color(), line);
    QCOMPARE(chart->graph(0)->pen().width(), 2);
    // No points before any run.
    QCOMPARE(chart->PointCount(), 0);
    QVERIFY(!chart->legend->visible());
  }

  // Inside each group the controls keep apart: no label runs into a field.
  void startUpNothingOverlaps_data() {
    QTest::addColumn<QString>("container");
    for (const char* c : {"GroupBox1", "GroupBox2", "GroupBox3", "Panel1", "TabSheet6"})
      QTest::newRow(c) << QString::fromLatin1(c);
  }

  void startUpNothingOverlaps() {
    QFETCH(QString, container);
    QWidget* parent = Control(container);
    QVERIFY(parent);
    QList<QWidget*> children;
    // Only direct children that are not explicitly hidden and have a name take part; unnamed
    // internal widgets are skipped.
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isHidden() && !w->objectName().isEmpty()) children << w;
    for (int i = 0; i < children.size(); ++i) {
      // A label's painted extent is its text's, not its box's.
      QRect a = children[i]->geometry();
      if (auto* l = qobject_cast<QLabel*>(children[i])) a.setWidth(l->sizeHint().width());
      // CheckBox2 is exempt from staying inside its group but is still checked for overlap.
      QVERIFY2(parent->rect().contains(a) || children[i]->objectName() == "CheckBox2",
               qPrintable(children[i]->objectName() + " leaves its group"));
      // Each pair is compared once: 5 children give 5 × 4 / 2 = 10 checks.
      for (int j = i + 1; j < children.size(); ++j) {
        QRect b = children[j]->geometry();
        if (auto* l = qobject_cast<QLabel*>(children[j])) b.setWidth(l->sizeHint().width());
        QVERIFY2(!a.intersects(b), qPrintable(children[i]->objectName() + " overlaps " +
                                              children[j]->objectName()));
      }
    }
  }

  void startUpTabOrder() {
    // The focus chain as the tables give it: the page control and its pages
    // first, then the left column; GroupBox1 runs Edit2, Edit3, Edit4, Edit1.
    MainWindow& f = *form_;
    const QList<QWidget*> expected{
        f.PageControl1->tabBar(), f.StringGrid1, f.Edit8, f.Edit19, f.Button6, f.Button8,
        f.StringGrid2, f.Button7, f.Button9, f.StringGrid3, f.RadioGroup1->Button(0),
        f.RadioGroup1->Button(1), f.RadioGroup1->Button(2), f.Edit2, f.Edit3, f.Edit4, f.Edit1,
        f.Button1, f.Button2, f.Edit5, f.Edit6, f.Edit7, f.Button3, f.Button4, f.ComboBox1,
        f.CheckBox1, f.ComboBox2, f.ComboBox3, f.CheckBox2, f.Edit9, f.Edit10, f.Edit11, f.Edit12,
        f.Edit13, f.Edit14};
    // The walk starts at the tab bar and keeps only widgets from the expected list, so other
    // focusable widgets in between are ignored.
    QList<QWidget*> chain;
    QWidget* w = expected.front();
    do {
      if (expected.contains(w)) chain << w;
      w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
    // Button5 takes no tab focus and so is absent from the list.
    QVERIFY(!(f.Button5->focusPolicy() & Qt::TabFocus));
  }

  void startUpFonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::newRow("window") << "Edit1" << "IPAPGothic";
    QTest::newRow("detail panel") << "Edit9" << "IPAPMincho";
    QTest::newRow("typeset label") << "Label16" << "IPAPMincho";
  }

  void startUpFonts() {
    QFETCH(QString, control);
    QFETCH(QString, family);
    // A missing family makes the row SKIP instead of FAIL on machines without it.
    if (!QFontDatabase::families().contains(family)) QSKIP("font not installed");
    QWidget* w = Control(control);
    QVERIFY(w);
    // QFontInfo reports the family actually resolved, not the one requested.
    QCOMPARE(QFontInfo(w->font()).family(), family);
    // pixelSize is -1 when a font is set in points, so this also checks that the size is given in
    // pixels.
    QCOMPARE(w->font().pixelSize(), 12);
  }

  void fontFallbackShowsJapanese() {
    // A family that does not exist must fall back to one with Japanese glyphs.
    const QString family = ResolveFamily(QStringLiteral("No Such Family Olvasti"));
    bool anyJapanese = false;
    for (const QString& f : QFontDatabase::families())
      anyJapanese |= QFontDatabase::writingSystems(f).contains(QFontDatabase::Japanese);
    // The check is meaningful only where some installed font supports Japanese.
    if (!anyJapanese) QSKIP("no Japanese font installed");
    QVERIFY(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese));
  }

  // ---- menu

  void menuCaptions() {
    QList<QAction*> top = form_->menuBar()->actions();
    QStringList titles;
    for (QAction* a : top) titles << a->text();
    // The three menus of the original, then the export menu.
    QCOMPARE(titles, (QStringList{"ファイル", "オプション", "ヘルプ", "エクスポート"}));
    // After each action that is a separator, disabled or bound to a shortcut, the helper adds "?",
    // so expected lists without "?" assert that none of these applies.
    auto texts = [](QMenu* m) {
      QStringList t;
      for (QAction* a : m->actions()) {
        t << a->text();
        if (a->isSeparator() || !a->isEnabled() || !a->shortcut().isEmpty()) t << "?";
      }
      return t;
    };
    QCOMPARE(texts(form_->File1), (QStringList{"保存", "開く", "終了"}));
    QCOMPARE(texts(form_->N1), (QStringList{"デフォルト値", "デフォルト"}));
    QCOMPARE(texts(form_->Help1), (QStringList{"バージョン", "使い方"}));
    QCOMPARE(texts(form_->Export1), (QStringList{"結果をCSVで保存…", "グラフを画像で保存…"}));
  }

  // ---- version and usage dialogs

  void versionDialog_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("OK") << false;
    QTest::newRow("Enter") << true;
  }

  void versionDialog() {
    QFETCH(bool, byEnter);
    ModalDriver<AboutDialog> driver;
    QString version, product, date;
    QSize size;
    // Every read happens inside the callback, while the modal dialog is still up.
    driver.Arm([&](AboutDialog* box) {
      version = box->Version->text();
      product = box->ProductName->text();
      date = box->Label1->text();
      size = box->size();
      if (byEnter) {
        // Enter goes to the focused child, or to the dialog itself when no child has focus.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key_Return);
      } else {
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
      }
    });
    // Triggering the menu action runs the same path as a user's choice.
    form_->N3->trigger();  // through the menu: the item reaches its handler
    QVERIFY(driver.Seen);
    QVERIFY(!driver.StillOpen);
    QCOMPARE(driver.Caption, QStringLiteral("バージョン情報"));
    QCOMPARE(version, QStringLiteral("バージョン2.1"));
    QCOMPARE(product, QStringLiteral("Olvasti"));
    QCOMPARE(date, QStringLiteral("2002 , 10/14"));
    QCOMPARE(size, QSize(288, 176));
    // Accepted either way; a rejection by the watchdog would fail here.
    QCOMPARE(form_->AboutBox->result(), int(QDialog::Accepted));
    QVERIFY(form_->isVisible());
  }

  void usageDialog_data() {
    // Case 2 asserts that Enter typed into the memo also ends the dialog as accepted.
    QTest::addColumn<int>("how");  // 0 OK, 1 Enter on the focus, 2 Enter in the text
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("Enter in the text") << 2;
  }

  void usageDialog() {
    QFETCH(int, how);
    ModalDriver<UsageDialog> driver;
    QString text;
    QSize size;
    driver.Arm([&](UsageDialog* dlg) {
      text = dlg->Memo1->toPlainText();
      size = dlg->size();
      switch (how) {
        case 0: QTest::mouseClick(dlg->OKBtn, Qt::LeftButton); break;
        case 1: QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_Return); break;
        default: QTest::keyClick(dlg->Memo1, Qt::Key_Return); break;
      }
    });
    form_->Tutorial1->trigger();
    QVERIFY(driver.Seen);
    QVERIFY(!driver.StillOpen);
    QCOMPARE(driver.Caption, QStringLiteral("使い方"));
    QCOMPARE(size, QSize(328, 277));
    QCOMPARE(text.split(QLatin1Char('\n')), kHelpLines);
    // The same Accepted result is required for all three ways of closing.
    QCOMPARE(form_->PagesDlg->result(), int(QDialog::Accepted));
  }

  void dialogsKeepTheirStateBetweenShowings() {
    // One driver per showing, each armed just before the call that opens the dialog.
    ModalDriver<UsageDialog> first, second;
    UsageDialog* shown[2] = {nullptr, nullptr};
    first.Arm([&](UsageDialog* d) { shown[0] = d; d->OKBtn->click(); });
    // The click handler is called directly rather than through the menu action.
    form_->Tutorial1Click();
    second.Arm([&](UsageDialog* d) { shown[1] = d; d->OKBtn->click(); });
    form_->Tutorial1Click();
    // Both pointers must be set and equal, so both showings used the same dialog object.
    QVERIFY(shown[0] && shown[0] == shown[1]);
  }

  // ---- exit

  void exitQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("No keeps the window") << int(MessageResult::No) << false;
    QTest::newRow("Yes closes it") << int(MessageResult::Yes) << true;
  }

  void exitQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    // The answer is queued before the run, so the exit question gets it.
    dialogs_->Answers.push_back(static_cast<MessageResult>(answer));
    // The exit item is triggered inside the loop, so a Yes can end the program and make exec
    // return.
    const int exitCode = RunProgram([this] { form_->Exit1->trigger(); });
    // Exactly one message: the exit question.
    QCOMPARE(dialogs_->Messages.size(), size_t{1});
    const auto& m = dialogs_->Messages.front();
    QCOMPARE(int(m.Kind), int(MessageKind::Box));
    QCOMPARE(m.Text, QStringLiteral("終了してよろしいですか"));
    QCOMPARE(m.Caption, QStringLiteral("終了"));
    QCOMPARE(int(m.Buttons), int(MessageButtons::YesNo));
    QCOMPARE(form_->isVisible(), !closes);
    // With Yes the loop ends with 0; with No nothing ends it and the guard returns kStillRunning
    // after 1000 ms.
    QCOMPARE(exitCode, closes ? 0 : kStillRunning);
  }

  void closeBoxEndsWithoutQuestion() {
    bool closed = false;
    // Closing through close() must end the loop with 0 and ask nothing, unlike the exit menu item.
    const int exitCode = RunProgram([&] { closed = form_->close(); });
    QVERIFY(closed);
    QVERIFY(!form_->isVisible());
    QCOMPARE(exitCode, 0);
    QVERIFY(dialogs_->Messages.empty());
  }

  // ---- file drop

  void droppedFilesChangeNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("on a field") << "Edit1";
    QTest::newRow("on the list") << "StringGrid2";
    QTest::newRow("on a button") << "Button1";
  }

  void droppedFilesChangeNothing() {
    QFETCH(QString, target);
    QWidget* over = Control(target);
    QVERIFY(over);
    // The whole visible state is taken before the drop and compared after it.
    const QStringList before = Snapshot(*form_);
    QMimeData mime;
    // Two local file URLs plus plain text, covering both forms a file manager may offer.
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/sample.n_p")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/other.n_p"))});
    mime.setText(QStringLiteral("/tmp/sample.n_p"));
    // Delivered to the window as the platform does, so Qt picks the target.
    QWindow* window = form_->windowHandle();
    QVERIFY(window);
    // Target centre in window coordinates; sending to the QWindow lets Qt route the events to the
    // widget under that point.
    const QPointF at = over->mapTo(form_.get(), over->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    // The window accepts drops, so the enter event must be accepted, or the drop would never be
    // delivered.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());
    // Runs anything the drop queued before the second snapshot.
    QCoreApplication::processEvents();
    QCOMPARE(Snapshot(*form_), before);
    QVERIFY(dialogs_->Messages.empty());
    // A drop must not open a file dialog or show any message.
    QCOMPARE(dialogs_->FileDialogCount, 0);
  }

  // ---- error guard

  void errorGuard_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion") << 0 << "'abc' は浮動小数点数ではありません.";
    QTest::newRow("ends in a period") << 1 << "nothing to add.";
    QTest::newRow("unknown") << 2 << "予期しないエラーが発生しました.";
  }

  void errorGuard() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    // A failing handler on a real control, under the same guard as the window's own.
    connect(form_->Button2, &QPushButton::clicked, form_.get(), [kind] {
      Guarded([kind] {
        // The conversion must throw here; if it returned, control would fall through to throw 42
        // and the unknown-error text would be shown instead.
        if (kind == 0) StrToFloat("abc");
        if (kind == 1) throw std::runtime_error("nothing to add.");
        // Reached for kind 2: a thrown non-exception value must still give the generic message.
        throw 42;
      });
    });
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(dialogs_->Messages.size(), size_t{1});
    QCOMPARE(int(dialogs_->Messages[0].Kind), int(MessageKind::Error));
    QCOMPARE(dialogs_->Messages[0].Text, shown);
    QCOMPARE(dialogs_->Messages[0].Caption, QStringLiteral("Olvastiのプログラム"));
    // The window goes on: it is still open and its menu still answers.
    QVERIFY(form_->isVisible());
    // A No answer keeps the window open; the second recorded message proves the menu still works
    // after the error.
    dialogs_->Answers.push_back(MessageResult::No);
    form_->Exit1->trigger();
    QCOMPARE(dialogs_->Messages.size(), size_t{2});
    QVERIFY(form_->isVisible());
  }
};

// Creates the application object whose event loop RunProgram and the modal dialogs use; the moc
// include supplies the Q_OBJECT code.
QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
