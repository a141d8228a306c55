// SPDX-License-Identifier: GPL-3.0-or-later
// Sample, species and doping-mode selection: the sample record, the level
// and density fields, the detail fields, the labels, the enabling of the
// species lists and the layout of the impurity entry.
#include <QtTest>

#include <QRandomGenerator>

#include <initializer_list>
#include <map>

#include "WindowDriver.h"
#include "core/materials/MaterialTables.h"

using namespace olvasti;
using olvasti::test::WindowDriver;

namespace {

// A record that matches no table row: when it is still current after a handler runs, that handler
// did not touch the sample record.
constexpr SampleParams kSentinel{9, 8, 7, 6, 5, 4};  // no table row looks like this
// Written into level or eg0 fields before a handler runs; finding it there afterwards means the
// handler wrote nothing into that field.
const QString kPrevious = QStringLiteral("prev");

// Expected detail texts in DetailEdits order, for silicon and germanium; kZeroDetails is what the
// fields show when no material was ever applied.
const QStringList kSiDetails{"1.17", "4.73", "636", "0.33", "0.55", "6"};
const QStringList kGeDetails{"0.7437", "4.774", "235", "0.22", "0.29", "4"};
const QStringList kZeroDetails{"0", "0", "0", "0", "0", "0"};

}  // namespace

class SampleSelectionTest : public QObject {
  Q_OBJECT

  WindowDriver d_;
  // Shortcut to the selection logic of the window the driver opens; it is only usable between init
  // and cleanup.
  SampleSelection& S() const { return d_.Selection(); }
  // Goes through WindowDriver, so the list's own command runs as it would on a user's pick;
  // SetIndex below moves the index only.
  static void Choose(EditableCombo* combo, int index) { WindowDriver::Choose(combo, index); }

  // Gathers every detail field's text in driver order, so one QCOMPARE against kSiDetails,
  // kGeDetails or kZeroDetails checks all six fields.
  QStringList Details() const {
    QStringList texts;
    for (const QLineEdit* e : d_.DetailEdits()) texts << e->text();
    return texts;
  }
  // The order is donor density, donor level, acceptor density, acceptor level; the rows of
  // "entries" in modeChangeKeepsTheSpeciesLevels_data follow it.
  QStringList Entry() const {
    return {d_.donorDensityEdit()->text(), d_.donorLevelEdit()->text(),
            d_.acceptorDensityEdit()->text(), d_.acceptorLevelEdit()->text()};
  }
  // A mode chosen by the user's click on its radio item.
  void ClickMode(int mode) {
    // A real mouse click, so the group's command fires; the compare confirms that the click landed
    // on the intended item.
    QTest::mouseClick(d_.dopingModeGroup()->Button(mode), Qt::LeftButton);
    QCOMPARE(d_.dopingModeGroup()->ItemIndex(), mode);
  }
  // Sets a list's index the way other commands do, without its command.
  static void SetIndex(EditableCombo* combo, int index) {
    // The data tables use -1 for "nothing chosen", so a negative index leaves the list's current
    // index as it is.
    if (index >= 0) combo->SetItemIndex(index);
  }
  void RunHandler(const QString& handler) {
    // Maps the handler names in the data tables to the selection's handlers; an unknown name fails
    // the test rather than silently running nothing.
    if (handler == "sample") S().OnSampleChosen();
    else if (handler == "donor") S().OnDonorSpeciesChosen();
    else if (handler == "acceptor") S().OnAcceptorSpeciesChosen();
    else if (handler == "mode") S().OnDopingModeChosen();
    else if (handler == "details") S().OnSampleDetailsToggled();
    else QFAIL(qPrintable("unknown handler " + handler));
  }

 private slots:
  // Each test function gets a freshly opened window, so choices, mode and field texts never carry
  // over from one test to the next.
  void init() { d_.Open(); }
  void cleanup() { d_.Close(); }

  // ---- level fields and the sample record

  void levelFields_data() {
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("donor");
    QTest::addColumn<int>("acceptor");
    QTest::addColumn<QString>("donorLevel");
    QTest::addColumn<QString>("acceptorLevel");
    // Species values are list indices and the level columns hold the expected texts; kPrevious
    // marks a field the handlers must leave alone, as for Bi in germanium or when no species is
    // chosen.
    QTest::newRow("Si Sb B") << int(Material::Si) << 0 << 0 << "39" << "45";
    QTest::newRow("Si As In") << int(Material::Si) << 3 << 3 << "54" << "300";
    QTest::newRow("Si Bi Tl") << int(Material::Si) << 4 << 4 << "69" << "160";
    QTest::newRow("Ge Sb B") << int(Material::Ge) << 0 << 0 << "9.6" << "10";
    QTest::newRow("Ge Bi Tl: no donor level") << int(Material::Ge) << 4 << 4 << kPrevious << "11";
    QTest::newRow("Si, no species chosen") << int(Material::Si) << -1 << -1 << kPrevious << kPrevious;
  }

  void levelFields() {
    QFETCH(int, sample);
    QFETCH(int, donor);
    QFETCH(int, acceptor);
    QFETCH(QString, donorLevel);
    QFETCH(QString, acceptorLevel);
    // Both level fields are pre-filled so that a row expecting kPrevious proves that no handler
    // wrote that field.
    d_.donorLevelEdit()->setText(kPrevious);
    d_.acceptorLevelEdit()->setText(kPrevious);
    // The handlers are called directly, in the order a user would pick: sample, then donor, then
    // acceptor.
    SetIndex(d_.sampleCombo(), sample);
    S().OnSampleChosen();
    SetIndex(d_.donorSpeciesCombo(), donor);
    S().OnDonorSpeciesChosen();
    SetIndex(d_.acceptorSpeciesCombo(), acceptor);
    S().OnAcceptorSpeciesChosen();
    QCOMPARE(d_.donorLevelEdit()->text(), donorLevel);
    QCOMPARE(d_.acceptorLevelEdit()->text(), acceptorLevel);
    // The sample index doubles as the MaterialTable row, so the record must equal the row of the
    // chosen material.
    QCOMPARE(S().CurrentSample(), MaterialTable[sample]);
  }

  // Trace: Ge with Sb writes 9.6; Bi has no germanium level, so 9.6 stays; switching to Si reruns
  // the Bi choice and writes silicon's 69.
  void geThenBiKeepsTheDonorLevel() {
    Choose(d_.sampleCombo(), int(Material::Ge));
    Choose(d_.donorSpeciesCombo(), 0);  // Sb
    QCOMPARE(d_.donorLevelEdit()->text(), QStringLiteral("9.6"));
    Choose(d_.donorSpeciesCombo(), 4);  // Bi: no level in germanium
    QCOMPARE(d_.donorLevelEdit()->text(), QStringLiteral("9.6"));
    Choose(d_.sampleCombo(), int(Material::Si));  // the sample change reruns the donor choice
    QCOMPARE(d_.donorLevelEdit()->text(), QStringLiteral("69"));
  }

  // ---- detail fields

  void detailFields_data() {
    QTest::addColumn<int>("first");     // sample chosen first, -1 none
    QTest::addColumn<bool>("typed");    // then text typed into the list
    QTest::addColumn<QStringList>("details");
    QTest::newRow("Si") << int(Material::Si) << false << kSiDetails;
    QTest::newRow("Ge") << int(Material::Ge) << false << kGeDetails;
    // With -1 no sample index is set, so the handler shows the record as it was when the window
    // opened: all zeros.
    QTest::newRow("nothing ever chosen") << -1 << false << kZeroDetails;
    // Text that names no item is typed after Ge, and the fields must still hold germanium's
    // values.
    QTest::newRow("text typed after Ge") << int(Material::Ge) << true << kGeDetails;
  }

  void detailFields() {
    QFETCH(int, first);
    QFETCH(bool, typed);
    QFETCH(QStringList, details);
    // Every field is pre-filled with "typed", so any field the handler fails to rewrite would show
    // it.
    for (QLineEdit* e : d_.DetailEdits()) e->setText(QStringLiteral("typed"));
    SetIndex(d_.sampleCombo(), first);
    S().OnSampleChosen();
    if (typed) {
      // "Ga" is not one of the list's items; the handler then runs a second time on that text
      // alone.
      d_.sampleCombo()->SetText(QStringLiteral("Ga"));
      S().OnSampleChosen();
    }
    QCOMPARE(Details(), details);
    QVERIFY(d_.sampleDetailsBox()->isHidden());  // rewritten while hidden
  }

  // ---- no sample: the lists enabled by a mode change

  void noSampleWritesNoLevel_data() {
    // "modes" are clicked in order; "acceptor" selects which species list the test then picks
    // from.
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
    // Clicking the mode items alone has to enable the list, because no sample has been chosen in
    // this fresh window.
    for (int mode : modes) ClickMode(mode);
    EditableCombo* list = acceptor ? d_.acceptorSpeciesCombo() : d_.donorSpeciesCombo();
    QVERIFY(list->isEnabled());
    d_.donorLevelEdit()->setText(kPrevious);
    d_.acceptorLevelEdit()->setText(kPrevious);
    // The sentinel is set after the clicks, so only the species pick below could replace it.
    S().SetCurrentSample(kSentinel);
    // With no sample chosen, picking species 1 must neither write a level nor replace the sentinel
    // record.
    Choose(list, 1);
    QCOMPARE(d_.donorLevelEdit()->text(), kPrevious);
    QCOMPARE(d_.acceptorLevelEdit()->text(), kPrevious);
    QCOMPARE(S().CurrentSample(), kSentinel);
  }

  // ---- the link box

  void linkBox_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("mode");
    // Every row runs one handler while the link box is checked; the mode column gives the doping
    // mode that is in force for the species lists.
    QTest::newRow("sample change") << "sample" << int(DopingMode::Both);
    QTest::newRow("donor species") << "donor" << int(DopingMode::Both);
    QTest::newRow("acceptor species") << "acceptor" << int(DopingMode::Both);
    QTest::newRow("acceptor species, acceptors only") << "acceptor" << int(DopingMode::AcceptorsOnly);
  }

  void linkBox() {
    QFETCH(QString, handler);
    QFETCH(int, mode);
    if (mode != int(DopingMode::Both)) ClickMode(mode);
    // Choosing Si through its command enables the lists, which the handlers below need.
    Choose(d_.sampleCombo(), int(Material::Si));
    d_.keepTypedLevelsCheck()->setChecked(true);
    S().SetCurrentSample(kSentinel);
    d_.donorLevelEdit()->setText(kPrevious);
    d_.acceptorLevelEdit()->setText(kPrevious);
    d_.eg0Edit()->setText(kPrevious);
    // SetItemIndex changes the three lists without running their commands, so only RunHandler acts
    // on Ge, Bi and In; any level it wrote would differ from kPrevious.
    d_.sampleCombo()->SetItemIndex(int(Material::Ge));
    d_.donorSpeciesCombo()->SetItemIndex(4);     // Bi: 69 in silicon
    d_.acceptorSpeciesCombo()->SetItemIndex(3);  // In: 300 in silicon
    RunHandler(handler);
    QCOMPARE(d_.donorLevelEdit()->text(), kPrevious);
    QCOMPARE(d_.acceptorLevelEdit()->text(), kPrevious);
    if (handler == "sample") {
      // The sample change applies its material and shows it all the same.
      QCOMPARE(S().CurrentSample(), MaterialConstants(Material::Ge));
      QCOMPARE(Details(), kGeDetails);
    } else {
      // Species handlers run while linked replace neither the record nor eg0.
      QCOMPARE(S().CurrentSample(), kSentinel);
      QCOMPARE(d_.eg0Edit()->text(), kPrevious);
    }
    // Linked, the acceptor choice borrows the donor choice's enabling.
    QCOMPARE(d_.donorSpeciesCombo()->isEnabled(), mode != int(DopingMode::AcceptorsOnly));
    QVERIFY(d_.acceptorSpeciesCombo()->isEnabled());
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
    // Both gets no click: the rows expect the sample changes alone to give it the enabling of both
    // lists.
    if (mode != int(DopingMode::Both)) ClickMode(mode);
    // Two sample changes in turn, so the mode's enabling has to survive a second change as well as
    // the first.
    for (int sample : {int(Material::Si), int(Material::Ge)}) {
      Choose(d_.sampleCombo(), sample);
      QCOMPARE(d_.donorSpeciesCombo()->isEnabled(), donors);
      QCOMPARE(d_.donorSpeciesLabel()->isEnabled(), donors);
      QCOMPARE(d_.acceptorSpeciesCombo()->isEnabled(), acceptors);
      QCOMPARE(d_.acceptorSpeciesLabel()->isEnabled(), acceptors);
    }
  }

  // Any reachable sequence of the user's choices keeps the lists and their
  // labels enabled exactly as the mode says.
  void enablingInvariantOverAWalk() {
    // A fixed seed makes every run take the same 400-step walk, so a failure repeats at the same
    // step.
    QRandomGenerator random(20021014);
    Choose(d_.sampleCombo(), int(Material::Si));  // the lists open with the first sample change
    for (int step = 0; step < 400; ++step) {
      QString what;
      // Seven outcomes: 0 changes the mode, 1 the sample, 2 and 3 a species list (twice as
      // likely), 4 toggles the link box, and 5 and 6 the detail panel.
      switch (random.bounded(7)) {
        case 0: {
          const int mode = random.bounded(3);
          what = QStringLiteral("mode %1").arg(mode);
          d_.dopingModeGroup()->Button(mode)->click();
          break;
        }
        case 1: {
          // bounded(-1, 2) yields -1, 0 or 1; -1 types "x" into the sample text instead of picking
          // an item.
          const int sample = random.bounded(-1, 2);
          what = QStringLiteral("sample %1").arg(sample);
          if (sample < 0) QTest::keyClicks(d_.sampleCombo()->lineEdit(), "x");
          else Choose(d_.sampleCombo(), sample);
          break;
        }
        case 2:
        case 3: {
          EditableCombo* list = random.bounded(2) ? d_.acceptorSpeciesCombo() : d_.donorSpeciesCombo();
          // -1 to 4: the five species, or typed text for -1.
          const int species = random.bounded(-1, 5);
          what = QStringLiteral("%1 %2").arg(list->objectName()).arg(species);
          // "continue" also skips the checks below, since nothing was changed on this step.
          if (!list->isEnabled()) continue;  // the user cannot reach it
          if (species < 0) QTest::keyClicks(list->lineEdit(), "y");
          else Choose(list, species);
          break;
        }
        case 4:
          what = QStringLiteral("link box");
          d_.keepTypedLevelsCheck()->click();
          break;
        default:
          what = QStringLiteral("detail panel");
          d_.sampleDetailsCheck()->click();
          break;
      }
      // The mode is read back from the group after each step: donors are enabled unless
      // AcceptorsOnly, acceptors unless DonorsOnly.
      const int mode = d_.dopingModeGroup()->ItemIndex();
      // Names the step and the action taken, so a failed check tells which step of the walk broke
      // the rule.
      const QByteArray where = QStringLiteral("step %1, %2").arg(step).arg(what).toUtf8();
      QVERIFY2(d_.donorSpeciesCombo()->isEnabled() == (mode != int(DopingMode::AcceptorsOnly)), where);
      QVERIFY2(d_.donorSpeciesLabel()->isEnabled() == (mode != int(DopingMode::AcceptorsOnly)), where);
      QVERIFY2(d_.acceptorSpeciesCombo()->isEnabled() == (mode != int(DopingMode::DonorsOnly)), where);
      QVERIFY2(d_.acceptorSpeciesLabel()->isEnabled() == (mode != int(DopingMode::DonorsOnly)), where);
      // No reachable action, a mode change included, leaves the full-width digit on the donor
      // label.
      QVERIFY2(d_.donorSpeciesLabel()->text() == QStringLiteral("ドナー1"), where);
    }
  }

  // ---- label texts: half-width digits from the choices, full-width after a
  // mode change

  void labelTexts_data() {
    // The mode is a raw item index: 0 donors only, 1 acceptors only, 2 both, as in the rows below.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sample");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("donorLabel");
    QTest::addColumn<QString>("acceptorLabel");
    const QString d1 = QStringLiteral("ドナー1"), dW = QStringLiteral("ドナー１");
    const QString a1 = QStringLiteral("アクセプタ1"), aW = QStringLiteral("アクセプタ１");
    // d1 and a1 end in a half-width digit, dW and aW in a full-width one; for example, the
    // acceptor handler with no sample leaves both labels full-width.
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
    QFETCH(QString, donorLabel);
    QFETCH(QString, acceptorLabel);
    // Mode, sample and link box are all set without their commands, so the row's handler is the
    // only one that runs.
    d_.dopingModeGroup()->SetItemIndex(mode);
    SetIndex(d_.sampleCombo(), sample);
    d_.keepTypedLevelsCheck()->setChecked(linked);
    RunHandler(handler);
    QCOMPARE(d_.donorSpeciesLabel()->text(), donorLabel);
    QCOMPARE(d_.acceptorSpeciesLabel()->text(), acceptorLabel);
  }

  // ---- the detail panel

  void detailPanelRestoresTheTable_data() {
    QTest::addColumn<int>("sample");
    QTest::addColumn<QString>("alpha");
    QTest::newRow("Si") << int(Material::Si) << "4.73";
    QTest::newRow("Ge") << int(Material::Ge) << "4.774";
    // With no sample chosen, opening the panel shows the record the window opened with, whose
    // alpha is "0".
    QTest::newRow("no sample: the unchanged record") << -1 << "0";
  }

  void detailPanelRestoresTheTable() {
    QFETCH(int, sample);
    QFETCH(QString, alpha);
    if (sample >= 0) Choose(d_.sampleCombo(), sample);
    d_.alphaEdit()->setText(QStringLiteral("5.5"));
    // Opening the panel rewrites the fields from the table, replacing the typed 5.5.
    QTest::mouseClick(d_.sampleDetailsCheck(), Qt::LeftButton);
    QVERIFY(d_.sampleDetailsCheck()->isChecked());
    QVERIFY(d_.sampleDetailsBox()->isVisible());
    QCOMPARE(d_.alphaEdit()->text(), alpha);
    // Closing the panel keeps what was typed.
    d_.alphaEdit()->setText(QStringLiteral("5.5"));
    QTest::mouseClick(d_.sampleDetailsCheck(), Qt::LeftButton);
    QVERIFY(!d_.sampleDetailsCheck()->isChecked());
    QVERIFY(d_.sampleDetailsBox()->isHidden());
    QCOMPARE(d_.alphaEdit()->text(), QStringLiteral("5.5"));
  }

  // ---- doping mode

  // Each mode change resets the densities: the shown ones to their
  // defaults, the excluded kind's to "0". Every level field keeps or gets
  // the level of its chosen species, also the excluded kind's: 追加 works in
  // every mode and would take a "0" as 0 meV. "0" only where no level applies.
  void modeChangeKeepsTheSpeciesLevels_data() {
    QTest::addColumn<int>("sample");   // -1: none chosen
    QTest::addColumn<int>("donor");    // species index
    QTest::addColumn<int>("acceptor");
    QTest::addColumn<bool>("linked");  // 連動 checked, levels typed as "40" and "50"
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QList<QStringList>>("entries");  // after each mode
    const int donorsOnly = int(DopingMode::DonorsOnly), acceptorsOnly = int(DopingMode::AcceptorsOnly),
              both = int(DopingMode::Both);
    // Each QStringList is Entry() after the matching click; for example, donors only gives the
    // donor density default 1e16 and acceptor density "0", while the levels stay 39 and 45.
    QTest::newRow("Si, Sb and B, round trip")
        << int(Material::Si) << 0 << 0 << false << QList<int>{donorsOnly, acceptorsOnly, donorsOnly, both}
        << QList<QStringList>{{"1e16", "39", "0", "45"}, {"0", "39", "1e10", "45"},
                              {"1e16", "39", "0", "45"}, {"1e16", "39", "1e10", "45"}};
    QTest::newRow("Si, P and B")
        << int(Material::Si) << 2 << 0 << false << QList<int>{donorsOnly, acceptorsOnly, both}
        << QList<QStringList>{{"1e16", "45", "0", "45"}, {"0", "45", "1e10", "45"}, {"1e16", "45", "1e10", "45"}};
    // Bi has no level in germanium, so "0" is the only donor level that applies.
    QTest::newRow("Ge, Bi without a level, and Tl")
        << int(Material::Ge) << 4 << 4 << false << QList<int>{acceptorsOnly, donorsOnly}
        << QList<QStringList>{{"0", "0", "1e10", "11"}, {"1e16", "0", "0", "11"}};
    // No sample is chosen, so no table level is written: each excluded kind's level becomes "0",
    // while the shown kind keeps what was typed.
    QTest::newRow("no sample") << -1 << 2 << 0 << false << QList<int>{acceptorsOnly, donorsOnly}
                               << QList<QStringList>{{"0", "0", "1e10", "50"}, {"1e16", "0", "0", "0"}};
    // Linked rows skip the second species choice, so the typed donor level 40 stays across both
    // modes.
    QTest::newRow("linked: typed levels") << int(Material::Si) << 2 << 0 << true
                                          << QList<int>{donorsOnly, both}
                                          << QList<QStringList>{{"1e16", "40", "0", "0"}, {"1e16", "40", "1e10", "0"}};
  }
  void modeChangeKeepsTheSpeciesLevels() {
    QFETCH(int, sample);
    QFETCH(int, donor);
    QFETCH(int, acceptor);
    QFETCH(bool, linked);
    QFETCH(QList<int>, modes);
    QFETCH(QList<QStringList>, entries);
    if (sample >= 0) Choose(d_.sampleCombo(), sample);
    else ClickMode(int(DopingMode::Both));  // enables the species lists
    Choose(d_.donorSpeciesCombo(), donor);
    Choose(d_.acceptorSpeciesCombo(), acceptor);
    d_.donorLevelEdit()->setText(QStringLiteral("40"));
    d_.acceptorLevelEdit()->setText(QStringLiteral("50"));
    // Unlinked rows with a sample pick the species again, which writes the table levels over the
    // typed 40 and 50.
    if (sample >= 0 && !linked) {
      Choose(d_.donorSpeciesCombo(), donor);
      Choose(d_.acceptorSpeciesCombo(), acceptor);
    }
    d_.keepTypedLevelsCheck()->setChecked(linked);
    for (qsizetype i = 0; i < modes.size(); ++i) {
      d_.donorDensityEdit()->setText(QStringLiteral("5e15"));  // typed densities give way
      d_.acceptorDensityEdit()->setText(QStringLiteral("5e15"));
      ClickMode(modes[i]);
      // On failure, the message gives the mode just clicked and the entry that was actually found.
      QVERIFY2(Entry() == entries[i], qPrintable(QStringLiteral("mode %1: ").arg(modes[i]) + Entry().join(u' ')));
    }
  }

  // P chosen, then acceptors only: the donor list's 追加 adds P at its level.
  void addInAnExcludingModeTakesTheSpeciesLevel() {
    Choose(d_.sampleCombo(), int(Material::Si));
    Choose(d_.donorSpeciesCombo(), 2);  // P, 45
    ClickMode(int(DopingMode::DonorsOnly));
    ClickMode(int(DopingMode::AcceptorsOnly));
    // Donor density is "0" because acceptors only zeroed it; the level cell 45 is P's silicon
    // level kept in the donor level field.
    d_.Lists().AddDonor();
    QCOMPARE(test::RowCells(d_.donorList(), 1), (QStringList{"P", "0", "45"}));
  }

  void modeLayout_data() {
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("donors");
    QTest::addColumn<bool>("acceptors");
    // A single kind makes the box 88 high, both kinds 150; the caption names the kinds shown.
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
    const WindowDriver& d = d_;
    QGroupBox* box = d.impurityEntryBox();
    const std::initializer_list<QWidget*> donorRows{
        d.donorDensityLabel(), d.donorLevelLabel(), d.donorDensityUnitLabel(),
        d.donorLevelUnitLabel(), d.donorDensityEdit(), d.donorLevelEdit()};
    const std::initializer_list<QWidget*> acceptorRows{
        d.acceptorDensityLabel(), d.acceptorLevelLabel(), d.acceptorDensityUnitLabel(),
        d.acceptorLevelUnitLabel(), d.acceptorDensityEdit(), d.acceptorLevelEdit()};
    // Each field's x is recorded before the clicks, so any sideways move caused by a mode change
    // is caught.
    std::map<QWidget*, int> lefts;
    for (const auto& rows : {donorRows, acceptorRows})
      for (QWidget* w : rows) lefts[w] = w->x();
    // Box geometry before the clicks: the mode may change only the box's height, never its
    // position or width.
    const QRect before = box->geometry();
    for (int mode : path) ClickMode(mode);
    QCOMPARE(box->height(), height);
    QCOMPARE(box->pos(), before.topLeft());
    QCOMPARE(box->width(), before.width());
    QCOMPARE(box->title(), caption);
    for (QWidget* w : donorRows) QVERIFY2(w->isVisible() == donors, qPrintable(w->objectName()));
    for (QWidget* w : acceptorRows)
      QVERIFY2(w->isVisible() == acceptors, qPrintable(w->objectName()));
    // Labels sit 8 pixels below their edits (32 against 24), and the rows are 32 pixels apart.
    if (donors) {
      QCOMPARE(d.donorDensityLabel()->y(), 32);
      QCOMPARE(d.donorDensityUnitLabel()->y(), 32);
      QCOMPARE(d.donorLevelLabel()->y(), 64);
      QCOMPARE(d.donorLevelUnitLabel()->y(), 64);
      QCOMPARE(d.donorDensityEdit()->y(), 24);
      QCOMPARE(d.donorLevelEdit()->y(), 56);
    }
    // The acceptor pair moves up when it is alone.
    const int shift = donors ? 0 : 64;
    // Trace: alone, the acceptor density label is at 96 - 64 = 32, the slot the donor density
    // label has when shown.
    QCOMPARE(d.acceptorDensityLabel()->y(), 96 - shift);
    QCOMPARE(d.acceptorDensityUnitLabel()->y(), 96 - shift);
    QCOMPARE(d.acceptorLevelLabel()->y(), 128 - shift);
    QCOMPARE(d.acceptorLevelUnitLabel()->y(), 128 - shift);
    QCOMPARE(d.acceptorDensityEdit()->y(), 88 - shift);
    QCOMPARE(d.acceptorLevelEdit()->y(), 120 - shift);
    for (const auto& [w, left] : lefts) QVERIFY2(w->x() == left, qPrintable(w->objectName()));
    QCOMPARE(d.donorSpeciesCombo()->isEnabled(), donors);
    QCOMPARE(d.donorSpeciesLabel()->isEnabled(), donors);
    QCOMPARE(d.acceptorSpeciesCombo()->isEnabled(), acceptors);
    QCOMPARE(d.acceptorSpeciesLabel()->isEnabled(), acceptors);
    // After a mode change the donor label keeps a half-width digit and the acceptor label shows a
    // full-width one.
    QCOMPARE(d.donorSpeciesLabel()->text(), QStringLiteral("ドナー1"));
    QCOMPARE(d.acceptorSpeciesLabel()->text(), QStringLiteral("アクセプタ１"));
  }

  // ---- the choices run on the user's edits of the lists' text

  void typingRunsTheHandlers() {
    Choose(d_.sampleCombo(), int(Material::Si));
    Choose(d_.donorSpeciesCombo(), 0);
    // Typed text is no material: the unchanged record is shown again.
    d_.eg0Edit()->setText(kPrevious);
    // One typed character deselects the item (index -1); the handler then shows the record again,
    // with eg0 back at Si's 1.17 and the donor level still Sb's 39.
    QTest::keyClicks(d_.sampleCombo()->lineEdit(), "i");
    QCOMPARE(d_.sampleCombo()->ItemIndex(), -1);
    QCOMPARE(d_.eg0Edit()->text(), QStringLiteral("1.17"));
    QCOMPARE(d_.donorLevelEdit()->text(), QStringLiteral("39"));

    // Sentinel is set after Si is chosen; typing in the donor list must bring the Si record back.
    Choose(d_.sampleCombo(), int(Material::Si));
    S().SetCurrentSample(kSentinel);
    QTest::keyClicks(d_.donorSpeciesCombo()->lineEdit(), "b");
    QCOMPARE(d_.donorSpeciesCombo()->ItemIndex(), -1);
    QCOMPARE(S().CurrentSample(), MaterialConstants(Material::Si));
    QCOMPARE(d_.donorLevelEdit()->text(), QStringLiteral("39"));  // no species, no level

    S().SetCurrentSample(kSentinel);
    // The acceptor list's typed text restores the Si record in the same way.
    QTest::keyClicks(d_.acceptorSpeciesCombo()->lineEdit(), "a");
    QCOMPARE(S().CurrentSample(), MaterialConstants(Material::Si));
  }
};

// Builds the application and runs every private slot, wrapping each one in init and cleanup, once
// per data row.
QTEST_MAIN(SampleSelectionTest)
#include "SampleSelectionTest.moc"
