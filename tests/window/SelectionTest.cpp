// Sample, species and doping-mode selection: the sample record, the level
// and density fields, the detail fields, the labels, the enabling of the
// species lists and the layout of the impurity entry.
#include <QtTest>

#include <QRandomGenerator>

#include <initializer_list>
#include <map>

#include "FormFixture.h"
#include "ui/MainWindow.h"
#include "core/materials/MaterialTables.h"

using namespace olvasti;
using olvasti::test::Choose;

namespace {

// Compared after a handler runs: if CurrentSample still equals these values, that handler did not
// write the record.
constexpr SampleParams kSentinel{9, 8, 7, 6, 5, 4};  // no table row looks like this
const QString kPrevious = QStringLiteral("prev");

// Texts of Edit9 to Edit14 in that order, as a sample change writes them for silicon.
const QStringList kSiDetails{"1.17", "4.73", "636", "0.33", "0.55", "6"};
const QStringList kGeDetails{"0.7437", "4.774", "235", "0.22", "0.29", "4"};
// What the detail fields show when the record has never been filled from the table.
const QStringList kZeroDetails{"0", "0", "0", "0", "0", "0"};

}  // namespace

class SelectionTest : public QObject {
  Q_OBJECT

  test::TFormFixture fx_;
  MainWindow& F() { return *fx_.Form; }

  QStringList Details() {
    return {F().Edit9->text(),  F().Edit10->text(), F().Edit11->text(),
            F().Edit12->text(), F().Edit13->text(), F().Edit14->text()};
  }
  QStringList Entry() {
    return {F().Edit1->text(), F().Edit2->text(), F().Edit3->text(), F().Edit4->text()};
  }
  // A mode chosen by the user's click on its radio item.
  void ClickMode(int mode) {
    // A real click, so the mode handler runs through the radio group's signal as it would for the
    // user.
    QTest::mouseClick(F().RadioGroup1->Button(mode), Qt::LeftButton);
    QCOMPARE(F().RadioGroup1->ItemIndex(), mode);
  }
  // Sets a list's index the way other commands do, without its handler.
  static void SetIndex(EditableCombo* combo, int index) {
    // A negative index means "no species or sample chosen": the list is left as it is rather than
    // being set to -1.
    if (index >= 0) combo->SetItemIndex(index);
  }
  void RunHandler(const QString& handler) {
    if (handler == "sample") F().ComboBox1Change();
    else if (handler == "donor") F().ComboBox2Change();
    else if (handler == "acceptor") F().ComboBox3Change();
    else if (handler == "mode") F().RadioGroup1Click();
    else if (handler == "details") F().CheckBox1Click();
    else QFAIL(qPrintable("unknown handler " + handler));
  }

 private slots:
  void init() { fx_.Open(); }
  void cleanup() { fx_.Close(); }

  // ---- level fields and the sample record

  void levelFields_data() {
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("donor");
    QTest::addColumn<int>("acceptor");
    QTest::addColumn<QString>("edit2");
    QTest::addColumn<QString>("edit4");
    QTest::newRow("Si Sb B") << int(Material::Si) << 0 << 0 << "39" << "45";
    QTest::newRow("Si As In") << int(Material::Si) << 3 << 3 << "54" << "300";
    QTest::newRow("Si Bi Tl") << int(Material::Si) << 4 << 4 << "69" << "160";
    QTest::newRow("Ge Sb B") << int(Material::Ge) << 0 << 0 << "9.6" << "10";
    // Germanium has no level for Bi, so the donor handler leaves Edit2 unchanged; the Tl acceptor
    // level is written.
    QTest::newRow("Ge Bi Tl: no donor level") << int(Material::Ge) << 4 << 4 << kPrevious << "11";
    // With no species chosen, neither level field is written.
    QTest::newRow("Si, no species chosen") << int(Material::Si) << -1 << -1 << kPrevious << kPrevious;
  }

  void levelFields() {
    QFETCH(int, sample);
    QFETCH(int, donor);
    QFETCH(int, acceptor);
    QFETCH(QString, edit2);
    QFETCH(QString, edit4);
    F().Edit2->setText(kPrevious);
    F().Edit4->setText(kPrevious);
    SetIndex(F().ComboBox1, sample);
    F().ComboBox1Change();
    SetIndex(F().ComboBox2, donor);
    F().ComboBox2Change();
    SetIndex(F().ComboBox3, acceptor);
    F().ComboBox3Change();
    QCOMPARE(F().Edit2->text(), edit2);
    QCOMPARE(F().Edit4->text(), edit4);
    // Every row checks the record for its sample, including the rows whose species write nothing.
    QCOMPARE(F().CurrentSample, MaterialTable[sample]);
  }

  void geThenBiKeepsTheDonorLevel() {
    Choose(F().ComboBox1, int(Material::Ge));
    Choose(F().ComboBox2, 0);  // Sb
    QCOMPARE(F().Edit2->text(), QStringLiteral("9.6"));
    Choose(F().ComboBox2, 4);  // Bi: no level in germanium
    QCOMPARE(F().Edit2->text(), QStringLiteral("9.6"));
    // The sample change reruns the donor handler, and silicon has a level for Bi: 69.
    Choose(F().ComboBox1, int(Material::Si));  // the sample change reruns the donor handler
    QCOMPARE(F().Edit2->text(), QStringLiteral("69"));
  }

  // ---- detail fields

  void detailFields_data() {
    QTest::addColumn<int>("first");     // sample chosen first, -1 none
    QTest::addColumn<bool>("typed");    // then text typed into the list
    QTest::addColumn<QStringList>("details");
    QTest::newRow("Si") << int(Material::Si) << false << kSiDetails;
    QTest::newRow("Ge") << int(Material::Ge) << false << kGeDetails;
    // With no sample ever chosen, the change handler fills the fields from an untouched record,
    // all zeros.
    QTest::newRow("nothing ever chosen") << -1 << false << kZeroDetails;
    // Typed text selects no item; the handler shows the record it already holds, which is still
    // germanium's.
    QTest::newRow("text typed after Ge") << int(Material::Ge) << true << kGeDetails;
  }

  void detailFields() {
    QFETCH(int, first);
    QFETCH(bool, typed);
    QFETCH(QStringList, details);
    // Each field is set beforehand so the check shows that the handler overwrote it.
    for (QLineEdit* e : {F().Edit9, F().Edit10, F().Edit11, F().Edit12, F().Edit13, F().Edit14})
      e->setText(QStringLiteral("typed"));
    SetIndex(F().ComboBox1, first);
    F().ComboBox1Change();
    if (typed) {
      F().ComboBox1->SetText(QStringLiteral("Ga"));
      F().ComboBox1Change();
    }
    QCOMPARE(Details(), details);
    // The panel stays hidden, so the fields are written even while they cannot be seen.
    QVERIFY(F().GroupBox4->isHidden());  // rewritten while hidden
  }

  // ---- no sample: the lists enabled by a mode change

  void noSampleWritesNoLevel_data() {
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<bool>("acceptor");
    QTest::newRow("donor, donors only") << QList<int>{int(DopingMode::DonorsOnly)} << false;
    QTest::newRow("donor, both") << QList<int>{int(DopingMode::DonorsOnly), int(DopingMode::Both)} << false;
    QTest::newRow("acceptor, acceptors only") << QList<int>{int(DopingMode::AcceptorsOnly)} << true;
    QTest::newRow("acceptor, both") << QList<int>{int(DopingMode::AcceptorsOnly), int(DopingMode::Both)} << true;
  }

  void noSampleWritesNoLevel() {
    QFETCH(QList<int>, modes);
    QFETCH(bool, acceptor);
    // A mode click enables the lists without any sample having been chosen.
    for (int mode : modes) ClickMode(mode);
    EditableCombo* list = acceptor ? F().ComboBox3 : F().ComboBox2;
    QVERIFY(list->isEnabled());
    F().Edit2->setText(kPrevious);
    F().Edit4->setText(kPrevious);
    // If the species handler wrote the record, this value would change.
    F().CurrentSample = kSentinel;
    Choose(list, 1);
    // With no sample chosen, choosing a species writes neither level.
    QCOMPARE(F().Edit2->text(), kPrevious);
    QCOMPARE(F().Edit4->text(), kPrevious);
    QCOMPARE(F().CurrentSample, kSentinel);
  }

  // ---- the link box

  void linkBox_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("mode");
    QTest::newRow("sample change") << "sample" << int(DopingMode::Both);
    QTest::newRow("donor species") << "donor" << int(DopingMode::Both);
    QTest::newRow("acceptor species") << "acceptor" << int(DopingMode::Both);
    QTest::newRow("acceptor species, acceptors only") << "acceptor" << int(DopingMode::AcceptorsOnly);
  }

  void linkBox() {
    QFETCH(QString, handler);
    QFETCH(int, mode);
    if (mode != int(DopingMode::Both)) ClickMode(mode);
    Choose(F().ComboBox1, int(Material::Si));
    // CheckBox2 is the link box; once it is checked, the handlers below skip the level fields.
    F().CheckBox2->setChecked(true);
    F().CurrentSample = kSentinel;
    F().Edit2->setText(kPrevious);
    F().Edit4->setText(kPrevious);
    F().Edit9->setText(kPrevious);
    // SetItemIndex changes the selections without running their handlers; only the single handler
    // run below acts on them.
    F().ComboBox1->SetItemIndex(int(Material::Ge));
    F().ComboBox2->SetItemIndex(4);  // Bi: 69 in silicon
    F().ComboBox3->SetItemIndex(3);  // In: 300 in silicon
    RunHandler(handler);
    QCOMPARE(F().Edit2->text(), kPrevious);
    QCOMPARE(F().Edit4->text(), kPrevious);
    if (handler == "sample") {
      // The sample change applies its material and shows it all the same.
      QCOMPARE(F().CurrentSample, MaterialConstants(Material::Ge));
      QCOMPARE(Details(), kGeDetails);
    } else {
      QCOMPARE(F().CurrentSample, kSentinel);
      QCOMPARE(F().Edit9->text(), kPrevious);
    }
    // Linked, the acceptor handler borrows the donor handler's enabling.
    QCOMPARE(F().ComboBox2->isEnabled(), mode != int(DopingMode::AcceptorsOnly));
    QVERIFY(F().ComboBox3->isEnabled());
  }

  // ---- enabling by mode

  void sampleChangeKeepsTheModesEnabling_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("donors");
    QTest::addColumn<bool>("acceptors");
    QTest::newRow("donors only") << int(DopingMode::DonorsOnly) << true << false;
    QTest::newRow("acceptors only") << int(DopingMode::AcceptorsOnly) << false << true;
    QTest::newRow("both") << int(DopingMode::Both) << true << true;
  }

  void sampleChangeKeepsTheModesEnabling() {
    QFETCH(int, mode);
    QFETCH(bool, donors);
    QFETCH(bool, acceptors);
    if (mode != int(DopingMode::Both)) ClickMode(mode);
    for (int sample : {int(Material::Si), int(Material::Ge)}) {
      Choose(F().ComboBox1, sample);
      QCOMPARE(F().ComboBox2->isEnabled(), donors);
      QCOMPARE(F().Label71->isEnabled(), donors);
      QCOMPARE(F().ComboBox3->isEnabled(), acceptors);
      QCOMPARE(F().Label72->isEnabled(), acceptors);
    }
  }

  // Any reachable sequence of the user's choices keeps the lists and their
  // labels enabled exactly as the mode says.
  void enablingInvariantOverAWalk() {
    // The fixed seed makes the walk the same on every run, so a failing step can be reproduced
    // from its message.
    QRandomGenerator random(20021014);
    Choose(F().ComboBox1, int(Material::Si));  // the lists open with the first sample change
    for (int step = 0; step < 400; ++step) {
      QString what;
      // Cases 2 and 3 both choose a species, so species choices come up twice as often; 5 and 6
      // both toggle the detail panel.
      switch (random.bounded(7)) {
        case 0: {
          const int mode = random.bounded(3);
          what = QStringLiteral("mode %1").arg(mode);
          F().RadioGroup1->Button(mode)->click();
          break;
        }
        case 1: {
          // bounded(-1, 2) gives -1, 0 or 1; -1 types a character, which leaves no sample
          // selected.
          const int sample = random.bounded(-1, 2);
          what = QStringLiteral("sample %1").arg(sample);
          if (sample < 0) QTest::keyClicks(F().ComboBox1->lineEdit(), "x");
          else Choose(F().ComboBox1, sample);
          break;
        }
        case 2:
        case 3: {
          EditableCombo* list = random.bounded(2) ? F().ComboBox3 : F().ComboBox2;
          const int species = random.bounded(-1, 5);
          what = QStringLiteral("%1 %2").arg(list->objectName()).arg(species);
          // A disabled list cannot be used by the user, so the step is skipped, including its
          // checks.
          if (!list->isEnabled()) continue;  // the user cannot reach it
          if (species < 0) QTest::keyClicks(list->lineEdit(), "y");
          else Choose(list, species);
          break;
        }
        case 4:
          what = QStringLiteral("link box");
          F().CheckBox2->click();
          break;
        default:
          what = QStringLiteral("detail panel");
          F().CheckBox1->click();
          break;
      }
      const int mode = F().RadioGroup1->ItemIndex();
      const QByteArray where = QStringLiteral("step %1, %2").arg(step).arg(what).toUtf8();
      QVERIFY2(F().ComboBox2->isEnabled() == (mode != int(DopingMode::AcceptorsOnly)), where);
      QVERIFY2(F().Label71->isEnabled() == (mode != int(DopingMode::AcceptorsOnly)), where);
      QVERIFY2(F().ComboBox3->isEnabled() == (mode != int(DopingMode::DonorsOnly)), where);
      QVERIFY2(F().Label72->isEnabled() == (mode != int(DopingMode::DonorsOnly)), where);
      // Label71 keeps its half-width text through every step of the walk.
      QVERIFY2(F().Label71->text() == QStringLiteral("ドナー1"), where);
    }
  }

  // ---- label texts: half-width digits from the handlers, full-width after a
  // mode change

  void labelTexts_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sample");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("label71");
    QTest::addColumn<QString>("label72");
    const QString d1 = QStringLiteral("ドナー1"), dW = QStringLiteral("ドナー１");
    const QString a1 = QStringLiteral("アクセプタ1"), aW = QStringLiteral("アクセプタ１");
    QTest::newRow("sample, Si") << 2 << 0 << false << "sample" << d1 << a1;
    QTest::newRow("sample, none") << 2 << -1 << false << "sample" << d1 << a1;
    QTest::newRow("sample, linked") << 2 << 0 << true << "sample" << d1 << a1;
    QTest::newRow("sample, acceptors only") << 1 << -1 << false << "sample" << d1 << a1;
    QTest::newRow("donor, none, both") << 2 << -1 << false << "donor" << d1 << a1;
    QTest::newRow("donor, none, acceptors only") << 1 << -1 << false << "donor" << dW << a1;
    QTest::newRow("donor, Si, acceptors only") << 1 << 0 << false << "donor" << d1 << a1;
    QTest::newRow("donor, Si, donors only") << 0 << 0 << false << "donor" << d1 << aW;
    QTest::newRow("acceptor, Si") << 2 << 0 << false << "acceptor" << dW << a1;
    QTest::newRow("acceptor, none") << 2 << -1 << false << "acceptor" << dW << aW;
    QTest::newRow("acceptor, linked, donors only") << 0 << 0 << true << "acceptor" << d1 << aW;
    QTest::newRow("mode, Si") << 2 << 0 << false << "mode" << d1 << aW;
    QTest::newRow("mode, none, acceptors only") << 1 << -1 << false << "mode" << d1 << aW;
    QTest::newRow("detail panel") << 2 << 0 << false << "details" << dW << aW;
  }

  void labelTexts() {
    QFETCH(int, mode);
    QFETCH(int, sample);
    QFETCH(bool, linked);
    QFETCH(QString, handler);
    QFETCH(QString, label71);
    QFETCH(QString, label72);
    // The mode, the sample and the link box are set directly, without their handlers, so each row
    // shows what one handler alone leaves on the two labels.
    F().RadioGroup1->SetItemIndex(mode);
    SetIndex(F().ComboBox1, sample);
    F().CheckBox2->setChecked(linked);
    RunHandler(handler);
    QCOMPARE(F().Label71->text(), label71);
    QCOMPARE(F().Label72->text(), label72);
  }

  // ---- the detail panel

  void detailPanelRestoresTheTable_data() {
    QTest::addColumn<int>("sample");
    QTest::addColumn<QString>("alpha");
    QTest::newRow("Si") << int(Material::Si) << "4.73";
    QTest::newRow("Ge") << int(Material::Ge) << "4.774";
    // With no sample chosen, the panel shows the untouched record, whose alpha is 0.
    QTest::newRow("no sample: the unchanged record") << -1 << "0";
  }

  void detailPanelRestoresTheTable() {
    QFETCH(int, sample);
    QFETCH(QString, alpha);
    if (sample >= 0) Choose(F().ComboBox1, sample);
    F().Edit10->setText(QStringLiteral("5.5"));
    // Opening the panel rewrites the fields from the current record and discards the typed 5.5.
    QTest::mouseClick(F().CheckBox1, Qt::LeftButton);
    QVERIFY(F().CheckBox1->isChecked());
    QVERIFY(F().GroupBox4->isVisible());
    QCOMPARE(F().Edit10->text(), alpha);
    // Closing the panel keeps what was typed.
    F().Edit10->setText(QStringLiteral("5.5"));
    // Closing the panel writes nothing, so the second 5.5 stays.
    QTest::mouseClick(F().CheckBox1, Qt::LeftButton);
    QVERIFY(!F().CheckBox1->isChecked());
    QVERIFY(F().GroupBox4->isHidden());
    QCOMPARE(F().Edit10->text(), QStringLiteral("5.5"));
  }

  // ---- doping mode

  void modeRoundTrip() {
    Choose(F().ComboBox1, int(Material::Si));
    Choose(F().ComboBox2, 0);  // Sb, 39
    Choose(F().ComboBox3, 0);  // B, 45
    struct {
      int Mode;
      QStringList Entry;
    } const steps[] = {
        {int(DopingMode::DonorsOnly), {"1e16", "39", "0", "0"}},
        {int(DopingMode::AcceptorsOnly), {"0", "0", "1e10", "45"}},
        {int(DopingMode::DonorsOnly), {"1e16", "39", "0", "0"}},
        {int(DopingMode::Both), {"1e16", "39", "1e10", "45"}},
    };
    for (const auto& step : steps) {
      F().Edit1->setText(QStringLiteral("5e15"));  // typed densities give way
      F().Edit3->setText(QStringLiteral("5e15"));
      ClickMode(step.Mode);
      QCOMPARE(Entry(), step.Entry);
    }
  }

  void modeLayout_data() {
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("donors");
    QTest::addColumn<bool>("acceptors");
    // A single species side gives a 88-pixel group; both sides give 150.
    QTest::newRow("donors only") << QList<int>{0} << 88 << "ドナーのみ" << true << false;
    QTest::newRow("acceptors only") << QList<int>{1} << 88 << "アクセプタのみ" << false << true;
    QTest::newRow("both after donors only")
        << QList<int>{0, 2} << 150 << "ドナー,アクセプタ" << true << true;
    QTest::newRow("both after acceptors only")
        << QList<int>{1, 2} << 150 << "ドナー,アクセプタ" << true << true;
    QTest::newRow("donors only after acceptors only")
        << QList<int>{1, 0} << 88 << "ドナーのみ" << true << false;
  }

  void modeLayout() {
    QFETCH(QList<int>, path);
    QFETCH(int, height);
    QFETCH(QString, caption);
    QFETCH(bool, donors);
    QFETCH(bool, acceptors);
    MainWindow& f = F();
    const std::initializer_list<QWidget*> entry{f.Label1, f.Label2, f.Label3, f.Label4,
                                                f.Label5, f.Label6, f.Label7, f.Label8,
                                                f.Edit1,  f.Edit2,  f.Edit3,  f.Edit4};
    std::map<QWidget*, int> lefts;
    // The left edges are recorded so the check at the end shows that the mode change moves widgets
    // only vertically.
    for (QWidget* w : entry) lefts[w] = w->x();
    const QRect before = f.GroupBox1->geometry();
    for (int mode : path) ClickMode(mode);
    QCOMPARE(f.GroupBox1->height(), height);
    // The group keeps its place and width; only its height and caption change.
    QCOMPARE(f.GroupBox1->pos(), before.topLeft());
    QCOMPARE(f.GroupBox1->width(), before.width());
    QCOMPARE(f.GroupBox1->title(), caption);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label1, f.Label2, f.Label5, f.Label6,
                                                      f.Edit1, f.Edit2})
      QVERIFY2(w->isVisible() == donors, qPrintable(w->objectName()));
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label3, f.Label4, f.Label7, f.Label8,
                                                      f.Edit3, f.Edit4})
      QVERIFY2(w->isVisible() == acceptors, qPrintable(w->objectName()));
    if (donors) {
      QCOMPARE(f.Label1->y(), 32);
      QCOMPARE(f.Label5->y(), 32);
      QCOMPARE(f.Label2->y(), 64);
      QCOMPARE(f.Label6->y(), 64);
      QCOMPARE(f.Edit1->y(), 24);
      QCOMPARE(f.Edit2->y(), 56);
    }
    // The acceptor pair moves up when it is alone.
    const int shift = donors ? 0 : 64;
    QCOMPARE(f.Label3->y(), 96 - shift);
    QCOMPARE(f.Label7->y(), 96 - shift);
    QCOMPARE(f.Label4->y(), 128 - shift);
    QCOMPARE(f.Label8->y(), 128 - shift);
    QCOMPARE(f.Edit3->y(), 88 - shift);
    QCOMPARE(f.Edit4->y(), 120 - shift);
    for (QWidget* w : entry) QVERIFY2(w->x() == lefts.at(w), qPrintable(w->objectName()));
    QCOMPARE(f.ComboBox2->isEnabled(), donors);
    QCOMPARE(f.Label71->isEnabled(), donors);
    QCOMPARE(f.ComboBox3->isEnabled(), acceptors);
    QCOMPARE(f.Label72->isEnabled(), acceptors);
    QCOMPARE(f.Label71->text(), QStringLiteral("ドナー1"));
    // After a mode change Label71 shows half-width text and Label72 full-width text.
    QCOMPARE(f.Label72->text(), QStringLiteral("アクセプタ１"));
  }

  // ---- the handlers run on the user's edits of the lists' text

  void typingRunsTheHandlers() {
    Choose(F().ComboBox1, int(Material::Si));
    Choose(F().ComboBox2, 0);
    // Typed text is no material: the unchanged record is shown again.
    F().Edit9->setText(kPrevious);
    // Typing after "Si" gives text that matches no item, so the index becomes -1 and the handler
    // shows the record it already holds, silicon's.
    QTest::keyClicks(F().ComboBox1->lineEdit(), "i");
    QCOMPARE(F().ComboBox1->ItemIndex(), -1);
    QCOMPARE(F().Edit9->text(), QStringLiteral("1.17"));
    // The donor level stays at Sb's 39 while the typing changes only the sample list.
    QCOMPARE(F().Edit2->text(), QStringLiteral("39"));

    Choose(F().ComboBox1, int(Material::Si));
    F().CurrentSample = kSentinel;
    // Typing in the donor list runs its handler: the record is taken again from the sample still
    // selected, but no species means no level.
    QTest::keyClicks(F().ComboBox2->lineEdit(), "b");
    QCOMPARE(F().ComboBox2->ItemIndex(), -1);
    QCOMPARE(F().CurrentSample, MaterialConstants(Material::Si));
    QCOMPARE(F().Edit2->text(), QStringLiteral("39"));  // no species, no level

    F().CurrentSample = kSentinel;
    // The acceptor list's typing also reapplies the selected sample to the record.
    QTest::keyClicks(F().ComboBox3->lineEdit(), "a");
    QCOMPARE(F().CurrentSample, MaterialConstants(Material::Si));
  }
};

QTEST_MAIN(SelectionTest)
#include "SelectionTest.moc"
