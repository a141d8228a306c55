// SPDX-License-Identifier: GPL-3.0-or-later
// The material library in the window: the sample list offers every
// material and its dopants, a run computes with the material chosen, Open
// and Save keep the sample's name.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <variant>

#include "Tolerance.h"
#include "WindowDriver.h"
#include "core/materials/MaterialLibrary.h"
#include "core/materials/MaterialTables.h"
#include "core/npfile/NpFormat.h"
#include "core/physics/Solver.h"
#include "core/text/NumberText.h"
#include "ui/MaterialCommands.h"
#include "ui/MaterialsDialog.h"
#include "widgets/QtText.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

const LibraryMaterial& Library(const char* name) {
  const LibraryMaterial* m = FindMaterial(name);
  if (!m) qFatal("no material %s", name);
  return *m;
}

// The place of a built-in material in the sample list.
int ListIndex(const char* name) {
  const std::vector<LibraryMaterial> all = MergeMaterials(BuiltInMaterials(), {}).Materials;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].Name == name) return static_cast<int>(i);
  return -1;
}

QStringList Items(const EditableCombo* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// The detail fields' texts of a row, as the window writes them.
QStringList DetailTexts(const SampleParams& s) {
  QStringList texts;
  for (double x : {s.Eg0, s.Alpha, s.Beta, s.MeRatio, s.MhRatio, s.Mc}) texts << Q(FieldText(x));
  return texts;
}

// A material's dopants of one kind: names and level texts.
struct Offered {
  QStringList Names;
  QStringList Levels;
};
Offered DopantsOf(const LibraryMaterial& m, bool donors) {
  Offered o;
  for (const LibraryDopant& d : m.Dopants) {
    if (d.Donor != donors) continue;
    o.Names << Q(d.Name);
    o.Levels << Q(FieldText(d.LevelMeV));
  }
  return o;
}

// A user material: GaAs-like numbers under a name of its own.
LibraryMaterial UserMaterial(const char* name, double eg0 = 1.5) {
  LibraryMaterial m = *FindMaterial("GaAs");
  m.Name = name;
  m.Sample.Eg0 = eg0;
  m.Source = "typed in by the user";
  return m;
}

// The user's materials folder of the tests.
QString UserFolder() { return ScratchDataFolder() + QStringLiteral("/olvasti/materials"); }

bool WriteUserFile(const QString& name, const QByteArray& bytes) {
  if (!QDir().mkpath(UserFolder())) return false;
  QFile out(UserFolder() + u'/' + name);
  return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

QByteArray LibraryBytes(const std::vector<LibraryMaterial>& materials) {
  return QByteArray::fromStdString(MaterialLibraryText(materials));
}

}  // namespace

class MaterialsTest : public QObject {
  Q_OBJECT

  WindowDriver d_;
  std::unique_ptr<QTemporaryDir> dir_;

  QString Path(const QString& name) const { return dir_->filePath(name); }
  QStringList Details() const {
    QStringList texts;
    for (const QLineEdit* e : d_.DetailEdits()) texts << e->text();
    return texts;
  }
  // The n of every point shown, in order.
  QList<double> ShownDensities() const {
    QList<double> n;
    for (const ResultRecord& r : d_.Results().KeptResults()) n << r.Shown().n;
    return n;
  }

 private:
  // A new window, as the program starts again, with the user's folder as it is now.
  void Restart() {
    d_.Close();
    d_.Open();
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    d_.Open();
  }
  void cleanup() {
    d_.Close();
    dir_.reset();
    QDir(UserFolder()).removeRecursively();
  }



  // ---- the sample list and the species lists

  // Si and Ge stay the first items, the other built-in materials follow in
  // the library's order.
  void sampleListOffersTheLibrary() {
    QStringList expected{"Si", "Ge"};
    for (const LibraryMaterial& m : BuiltInMaterials())
      if (m.Name != "Si" && m.Name != "Ge") expected << Q(m.Name);
    QCOMPARE(Items(d_.sampleCombo()), expected);
    QVERIFY(expected.contains(QStringLiteral("GaAs")));
  }

  // GaAs's constants in the detail fields, its dopants in the species
  // lists, each writing its level; back on Si the lists are the built-in
  // five with their table levels again.
  void choosingGaAsOffersItsConstantsAndDopants() {
    const LibraryMaterial& gaas = Library("GaAs");
    d_.ChooseSampleNamed(QStringLiteral("GaAs"));
    QCOMPARE(Details(), DetailTexts(gaas.Sample));
    QCOMPARE(d_.Selection().CurrentSample(), gaas.Sample);
    for (const bool donors : {true, false}) {
      EditableCombo* combo = donors ? d_.donorSpeciesCombo() : d_.acceptorSpeciesCombo();
      QLineEdit* level = donors ? d_.donorLevelEdit() : d_.acceptorLevelEdit();
      const Offered offered = DopantsOf(gaas, donors);
      QVERIFY(!offered.Names.isEmpty());
      QCOMPARE(Items(combo), offered.Names);
      for (int i = 0; i < offered.Names.size(); ++i) {
        WindowDriver::Choose(combo, i);
        QCOMPARE(level->text(), offered.Levels[i]);
      }
    }

    d_.ChooseSampleNamed(QStringLiteral("Si"));
    QCOMPARE(Items(d_.donorSpeciesCombo()), (QStringList{"Sb", "Li", "P", "As", "Bi"}));
    QCOMPARE(Items(d_.acceptorSpeciesCombo()), (QStringList{"B", "Al", "Ga", "In", "Tl"}));
    WindowDriver::Choose(d_.acceptorSpeciesCombo(), 3);  // In: the table's 300, not Sze's 160
    QCOMPARE(d_.acceptorLevelEdit()->text(), QStringLiteral("300"));
    QCOMPARE(Details(), DetailTexts(MaterialConstants(Material::Si)));
  }

  // A species chosen by name stays chosen where the new material has it.
  void speciesKeptByNameAcrossMaterials() {
    d_.ChooseSampleNamed(QStringLiteral("GaAs"));
    WindowDriver::Choose(d_.acceptorSpeciesCombo(), Items(d_.acceptorSpeciesCombo()).indexOf("Zn"));
    d_.ChooseSampleNamed(QStringLiteral("InP"));
    QCOMPARE(d_.acceptorSpeciesCombo()->Text(), QStringLiteral("Zn"));
    QCOMPARE(d_.acceptorLevelEdit()->text(), QStringLiteral("46"));
  }

  // ---- runs

  // Undoped GaAs at 300 K: n = p = ni from GaAs's constants, near the
  // published 2.1e6 cm^-3 (Vurgaftman et al. 2001; this model gives 2.3e6).
  void runWithGaAsComputesWithItsConstants() {
    d_.ChooseSampleNamed(QStringLiteral("GaAs"));
    d_.SetRange(QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("10"));
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QVERIFY2(d_.Dialogs().Messages.empty(), qPrintable(d_.Messages().join(u'|')));
    const ShownPoint expected = ShownUnits(SolveFermiLevel(300, Library("GaAs").Sample, {}, {}));
    const ShownPoint shown = d_.Results().KeptResults().at(0).Shown();
    QCOMPARE(shown.n, expected.n);
    QCOMPARE(shown.Eg, expected.Eg);
    QVERIFY(Near(shown.n, 2.2e6, 0.1));
    QVERIFY(Near(shown.p, shown.n, 1e-6));
  }

  // Chosen during a run, a library material is in force from the next point.
  void materialChosenDuringARunTakesOverAtTheNextPoint() {
    d_.SetUpWorkedCase();
    d_.SetRange(QStringLiteral("100"), QStringLiteral("600"), QStringLiteral("100"));
    const int gaas = d_.sampleCombo()->findText(QStringLiteral("GaAs"));
    d_.AtPoint = [this, gaas](int point) {
      if (point == 3) d_.sampleCombo()->SetItemIndex(gaas);
    };
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    const QList<double> n = ShownDensities();
    QCOMPARE(n.size(), 6);
    QCOMPARE(n[2], ShownUnits(WorkedPoint(300, Material::Si)).n);
    for (int i = 3; i < 6; ++i) {
      const double T = 100.0 * (i + 1);
      QCOMPARE(n[i], ShownUnits(SolveFermiLevel(T, Library("GaAs").Sample, kWorkedDonors, kWorkedAcceptors)).n);
    }
    const olvasti::Run& run = d_.Runs().Controller().Runs().Current();
    QCOMPARE(run.Samples.size(), std::size_t{2});
    QCOMPARE(run.Samples[1].FromIndex, std::uint64_t{3});
    QVERIFY(run.Samples[1].BuiltIn == SampleMaterial(Library("GaAs")));
  }

  // ---- the user's materials

  // A user file's material follows the built-in ones and computes with its numbers.
  void userMaterialIsOfferedAndComputes() {
    QVERIFY(WriteUserFile(QStringLiteral("mine.json"), LibraryBytes({UserMaterial("Mine", 1.2)})));
    Restart();
    const QStringList items = Items(d_.sampleCombo());
    QCOMPARE(items.size(), static_cast<int>(BuiltInMaterials().size()) + 1);
    QCOMPARE(items.last(), QStringLiteral("Mine"));
    d_.ChooseSampleNamed(QStringLiteral("Mine"));
    QCOMPARE(d_.eg0Edit()->text(), QStringLiteral("1.2"));
    d_.SetRange(QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("10"));
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.Results().KeptResults().at(0).Shown().n,
             ShownUnits(SolveFermiLevel(300, UserMaterial("Mine", 1.2).Sample, {}, {})).n);
    QVERIFY(d_.Dialogs().Messages.empty());
  }

  // What the folder refuses is told in one message after the start, naming
  // the file (and the line, the material); the rest of the folder loads.
  void userFolderRefusals_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // "<folder>" stands for the folder
    QTest::newRow("syntax error") << "bad.json" << QByteArray("{\n\"materials\": [\n{\"name\": \"X\",,}\n]\n}")
                                  << "<folder>/bad.json の 3 行目は JSON として読めません。";
    QTest::newRow("a field missing") << "bad.json"
                                     << QByteArray(R"({"materials": [{"name": "X", "Eg0_eV": 1}]})")
                                     << "<folder>/bad.json の 1 行目: X に欄 alpha_1e-4eV_K がありません。";
    QTest::newRow("Si taken") << "bad.json" << LibraryBytes({UserMaterial("Si", 9)})
                              << "<folder>/bad.json の材料 Si は組み込みの材料と同じ名前なので、読み込みません。";
    QTest::newRow("a later file's name taken") << "z.json" << LibraryBytes({UserMaterial("Good", 9)})
                                               << "<folder>/z.json の材料 Good は <folder>/good.json にもあるので、読み込みません。";
    QTest::newRow("over 1 MiB") << "big.json" << QByteArray((1 << 20) + 1, ' ')
                                << "<folder>/big.json は大きすぎます。開けるのは 1 MiB までのファイルです。";
  }

  void userFolderRefusals() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QVERIFY(WriteUserFile(QStringLiteral("good.json"), LibraryBytes({UserMaterial("Good", 1.25)})));
    QVERIFY(WriteUserFile(file, bytes));
    Restart();
    QVERIFY(d_.Dialogs().Messages.empty());  // not before the window is up
    QTRY_COMPARE(d_.Dialogs().Messages.size(), std::size_t{1});
    QCOMPARE(d_.Dialogs().Messages[0].Text, QString(message).replace(QStringLiteral("<folder>"), UserFolder()));
    QCOMPARE(Items(d_.sampleCombo()).last(), QStringLiteral("Good"));
    QCOMPARE(Items(d_.sampleCombo()).count(QStringLiteral("Si")), 1);
    d_.ChooseSampleNamed(QStringLiteral("Si"));
    QCOMPARE(d_.Selection().CurrentSample(), MaterialConstants(Material::Si));
    d_.ChooseSampleNamed(QStringLiteral("Good"));
    QCOMPARE(d_.eg0Edit()->text(), QStringLiteral("1.25"));
  }

  // ---- the materials dialog

 private:
  MaterialsDialog* ShownDialog() {
    d_.Action("materialsAction")->trigger();
    MaterialsDialog* dialog = d_.Window().Materials().Dialog();
    if (!dialog || !dialog->isVisible()) qFatal("no materials dialog");
    return dialog;
  }
  template <class W>
  W* In(MaterialsDialog* dialog, const char* name) {
    W* w = dialog->findChild<W*>(QLatin1String(name));
    if (!w) qFatal("no %s in the materials dialog", name);
    return w;
  }
  static QStringList UserFiles() { return QDir(UserFolder()).entryList(QDir::Files); }
  static std::vector<LibraryMaterial> FileMaterials(const QString& name) {
    QFile in(UserFolder() + u'/' + name);
    if (!in.open(QIODevice::ReadOnly)) return {};
    auto read = ParseMaterialLibrary(in.readAll().toStdString(), "f");
    return std::holds_alternative<Message>(read) ? std::vector<LibraryMaterial>{}
                                                 : std::get<std::vector<LibraryMaterial>>(read);
  }

 private slots:
  // Duplicate Si, edit the copy's Eg0, remove it: the sample list and the
  // user's folder follow each step at once.
  void duplicateEditAndRemove() {
    MaterialsDialog* dialog = ShownDialog();
    dialog->Select(int(Material::Si));
    In<QPushButton>(dialog, "duplicateMaterialButton")->click();
    const int copy = d_.sampleCombo()->findText(QStringLiteral("Si (2)"));
    QCOMPARE(copy, static_cast<int>(BuiltInMaterials().size()));
    QCOMPARE(UserFiles(), QStringList{"Si__2_.json"});
    std::vector<LibraryMaterial> inFile = FileMaterials(QStringLiteral("Si__2_.json"));
    QCOMPARE(inFile.size(), std::size_t{1});
    LibraryMaterial expected = *FindMaterial("Si");
    expected.Name = "Si (2)";
    QVERIFY(inFile[0] == expected);
    QCOMPARE(dialog->CurrentIndex(), copy);
    QVERIFY(dialog->Editing());  // the copy opens for editing

    // Chosen in the window while it is edited: the new Eg0 is in force at
    // once, and the material stays chosen under its new name.
    d_.ChooseSampleNamed(QStringLiteral("Si (2)"));
    In<QLineEdit>(dialog, "eg0Field")->setText(QStringLiteral("1.3"));
    In<QLineEdit>(dialog, "materialNameField")->setText(QStringLiteral("Si wafer"));
    In<QPushButton>(dialog, "saveMaterialButton")->click();
    QVERIFY(!dialog->Editing());
    QVERIFY(d_.Dialogs().Messages.empty());
    QCOMPARE(FileMaterials(QStringLiteral("Si__2_.json")).at(0).Sample.Eg0, 1.3);
    QCOMPARE(FileMaterials(QStringLiteral("Si__2_.json")).at(0).Name, std::string("Si wafer"));
    // The gap-narrowing law, shown but not edited here, stays with the edit.
    QCOMPARE(FileMaterials(QStringLiteral("Si__2_.json")).at(0).GapNarrowing, FindMaterial("Si")->GapNarrowing);
    QVERIFY(In<QLabel>(dialog, "gapNarrowingLabel")->text().startsWith(QStringLiteral("Slotboom-de Graaff — ")));
    QCOMPARE(d_.sampleCombo()->Text(), QStringLiteral("Si wafer"));
    QCOMPARE(d_.eg0Edit()->text(), QStringLiteral("1.3"));
    QCOMPARE(d_.Selection().CurrentSample().Eg0, 1.3);
    QCOMPARE(d_.Runs().Controller().ChosenMaterial()->Sample.Eg0, 1.3);
    QCOMPARE(d_.sampleCombo()->ItemIndex(), copy);

    // Remove asks first; no keeps it.
    d_.Dialogs().Answers.push_back(MessageResult::No);
    In<QPushButton>(dialog, "removeMaterialButton")->click();
    QCOMPARE(d_.sampleCombo()->findText(QStringLiteral("Si wafer")), copy);
    In<QPushButton>(dialog, "removeMaterialButton")->click();
    QCOMPARE(d_.Dialogs().Messages.size(), std::size_t{2});
    QCOMPARE(d_.Dialogs().Messages[1].Text, QStringLiteral("材料 Si wafer を削除してよろしいですか。"));
    QCOMPARE(d_.sampleCombo()->findText(QStringLiteral("Si wafer")), -1);
    QVERIFY(UserFiles().isEmpty());
    // The window keeps the name as typed and the constants it had.
    QCOMPARE(d_.sampleCombo()->ItemIndex(), -1);
    QCOMPARE(d_.sampleCombo()->Text(), QStringLiteral("Si wafer"));
    QCOMPARE(d_.Selection().CurrentSample().Eg0, 1.3);

    // Started again, the folder gives what the dialog left.
    dialog->Select(int(Material::Ge));
    In<QPushButton>(dialog, "duplicateMaterialButton")->click();
    Restart();
    QCOMPARE(Items(d_.sampleCombo()).last(), QStringLiteral("Ge (2)"));
  }

  void builtInMaterialsAreReadOnly() {
    // The dialog opens on the material chosen in the window.
    d_.ChooseSampleNamed(QStringLiteral("InP"));
    MaterialsDialog* dialog = ShownDialog();
    QCOMPARE(dialog->CurrentIndex(), d_.sampleCombo()->findText(QStringLiteral("InP")));
    QCOMPARE(In<QLineEdit>(dialog, "materialNameField")->text(), QStringLiteral("InP"));
    for (int i = 0; i < static_cast<int>(BuiltInMaterials().size()); ++i) {
      dialog->Select(i);
      QVERIFY(!In<QPushButton>(dialog, "editMaterialButton")->isEnabled());
      QVERIFY(!In<QPushButton>(dialog, "removeMaterialButton")->isEnabled());
      dialog->EditCurrent();
      QVERIFY(!dialog->Editing());
      QVERIFY(In<QLineEdit>(dialog, "eg0Field")->isReadOnly());
      QVERIFY(!d_.Window().Materials().Edit(static_cast<std::size_t>(i), UserMaterial("X")));
      QVERIFY(!d_.Window().Materials().Remove(static_cast<std::size_t>(i)));
    }
    // The dialog shows GaAs's numbers and sources.
    dialog->Select(d_.sampleCombo()->findText(QStringLiteral("GaAs")));
    QCOMPARE(In<QLineEdit>(dialog, "eg0Field")->text(), Q(FieldText(FindMaterial("GaAs")->Sample.Eg0)));
    QCOMPARE(In<QPlainTextEdit>(dialog, "materialSourceField")->toPlainText(), Q(FindMaterial("GaAs")->Source));
    const QTableWidget* donors = In<QTableWidget>(dialog, "donorTable");
    QCOMPARE(donors->rowCount(), 3);
    QCOMPARE(donors->item(0, 0)->text(), QStringLiteral("Si"));
    QCOMPARE(donors->item(0, 1)->text(), QStringLiteral("5.8"));
    QVERIFY(!donors->item(0, 2)->text().isEmpty());
    QVERIFY(d_.Dialogs().Messages.empty());
    QVERIFY(UserFiles().isEmpty());
    QCOMPARE(d_.Selection().Materials(), MergeMaterials(BuiltInMaterials(), {}).Materials);
  }

  // An edit the file reader would refuse is refused, with its message; the
  // file and the list keep the material as it was.
  void editRefusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // a part of it
    QTest::newRow("fractional valleys") << "valleysField" << "2.5" << "の欄 valleys が 1 以上の整数ではありません。";
    QTest::newRow("zero mass") << "holeMassField" << "0" << "の欄 mh_m0 が 0 以下なので、0 より大きくしてください。";
    QTest::newRow("not a number") << "betaField" << "abc" << "'abc' は浮動小数点数ではありません。";
    QTest::newRow("a built-in name") << "materialNameField" << "Ge"
                                     << "材料の名前 Ge はもう使われているので、別の名前にしてください。";
    QTest::newRow("no name") << "materialNameField" << "" << "の欄 name が空でない文字列ではありません。";
  }

  void editRefusals() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QVERIFY(WriteUserFile(QStringLiteral("mine.json"), LibraryBytes({UserMaterial("Mine")})));
    Restart();
    const QByteArray before = [] {
      QFile f(UserFolder() + QStringLiteral("/mine.json"));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    MaterialsDialog* dialog = ShownDialog();
    dialog->Select(d_.sampleCombo()->findText(QStringLiteral("Mine")));
    In<QPushButton>(dialog, "editMaterialButton")->click();
    QVERIFY(dialog->Editing());
    In<QLineEdit>(dialog, qPrintable(field))->setText(text);
    QVERIFY(!dialog->SaveCurrent());
    QVERIFY(dialog->Editing());  // the fields stay open to be put right
    QCOMPARE(d_.Dialogs().Messages.size(), std::size_t{1});
    QVERIFY2(d_.Dialogs().Messages[0].Text.contains(message), qPrintable(d_.Dialogs().Messages[0].Text));
    QFile after(UserFolder() + QStringLiteral("/mine.json"));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QCOMPARE(Items(d_.sampleCombo()).last(), QStringLiteral("Mine"));
  }

  // ---- Open and Save

  void openSelectsALibraryMaterialByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownConstants");  // the file's constants differ from the library's
    QTest::addColumn<int>("index");          // of the sample list after Open; -1: shown as typed
    QTest::addColumn<bool>("note");
    const int gaas = ListIndex("GaAs");
    QTest::newRow("GaAs") << "GaAs" << false << gaas << false;
    QTest::newRow("Ge") << "Ge" << false << int(Material::Ge) << false;
    QTest::newRow("GaAs with the file's own constants") << "GaAs" << true << -1 << false;
    QTest::newRow("a material the library has not") << "Xyz" << true << -1 << true;
  }

  void openSelectsALibraryMaterialByName() {
    QFETCH(QString, name);
    QFETCH(bool, ownConstants);
    QFETCH(int, index);
    QFETCH(bool, note);
    const LibraryMaterial* library = FindMaterial(name.toStdString());
    CalculationInputs record;
    record.SampleName = name.toStdString();
    record.Donors = {{"D", "1e16", "6"}};
    record.Range = {300, 320, 10};
    record.Sample = library && !ownConstants ? library->Sample : SampleParams{1.5, 5, 200, 0.07, 0.5, 1};
    const QString file = Path(QStringLiteral("sample.n_p"));
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(NpBytes(record));
    }
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    // The note is no dialog: nothing stopped Open's run.
    QVERIFY2(d_.Dialogs().Messages.empty(), qPrintable(d_.Messages().join(u'|')));
    QCOMPARE(d_.sampleCombo()->ItemIndex(), index);
    QCOMPARE(d_.sampleCombo()->Text(), name);
    QCOMPARE(d_.Selection().CurrentSample(), record.Sample);
    QCOMPARE(Details(), DetailTexts(record.Sample));
    const std::vector<Impurity> donors{{1e16, 6}};
    const ShownPoint expected = ShownUnits(SolveFermiLevel(300, record.Sample, donors, {}));
    QCOMPARE(d_.Results().KeptResults().at(0).Shown().n, expected.n);
    const QString shownNote = d_.Find<QLabel>("sampleNoteLabel")->text();
    if (note) {
      QCOMPARE(shownNote, QStringLiteral("試料 \"Xyz\" はライブラリにないので、ファイルの定数を使います。"));
    } else {
      QCOMPARE(shownNote, QString());
    }
    // Choosing a sample takes the note away.
    d_.ChooseSampleNamed(QStringLiteral("Si"));
    QCOMPARE(d_.Find<QLabel>("sampleNoteLabel")->text(), QString());
  }

  void saveWritesTheLibraryMaterialsName() {
    d_.ChooseSampleNamed(QStringLiteral("4H-SiC"));
    d_.AddDonor(QStringLiteral("N (hexagonal site)"), QStringLiteral("1e16"), QStringLiteral("61"));
    d_.SetRange(QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("10"));
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    const QString file = Path(QStringLiteral("sic.n_p"));
    d_.Save(file);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const auto read = ReadNpFile(bytes.toStdString());
    QVERIFY(std::holds_alternative<NpFile>(read));
    const CalculationInputs saved = OpenedInputs(std::get<NpFile>(read));
    QCOMPARE(saved.SampleName, std::string("4H-SiC"));
    QCOMPARE(saved.Sample, Library("4H-SiC").Sample);
    // And it opens with the material chosen again.
    d_.ChooseSampleNamed(QStringLiteral("Ge"));
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.sampleCombo()->Text(), QStringLiteral("4H-SiC"));
    QVERIFY(d_.sampleCombo()->ItemIndex() >= 0);
  }
};

QTEST_MAIN(MaterialsTest)
#include "MaterialsTest.moc"
