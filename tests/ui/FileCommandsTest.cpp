// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Open of the main window: the file's bytes, the restored inputs,
// the run that Open starts, and every way the two commands can fail.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cfloat>
#include <cmath>

#include <memory>
#include <string>
#include <variant>

#include "WindowDriver.h"
#include "core/materials/ImpurityLimits.h"
#include "core/materials/MaterialTables.h"
#include "core/npfile/BoundedRead.h"
#include "core/npfile/NpFormat.h"
#include "core/physics/Solver.h"
#include "core/sweep/RangeCheck.h"
#include "core/sweep/SampleCheck.h"
#include "core/text/FixedTexts.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

constexpr int kRunTimeoutMs = 60000;

const QString kNotSaved = QStringLiteral("保存しませんでした。");
const QString kNotOpened = QStringLiteral("ファイルが開けませんでした。");
// "<file>" stands for the file's name as given.
const QString kTooLarge = QStringLiteral("<file> は大きすぎます。開けるのは 1 MiB までのファイルです。");
const QString kWarning = QStringLiteral("警告");

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

  WindowDriver d_;
  std::unique_ptr<QTemporaryDir> dir_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  // Si; Sb 1e16 39; B 1e10 45; 10 to 1000 in steps of 10, run to its end.
  void RunWorkedExample() {
    d_.ChooseSample(Material::Si);
    d_.AddDonor(QStringLiteral("Sb"), QStringLiteral("1e16"), QStringLiteral("39"));
    d_.AddAcceptor(QStringLiteral("B"), QStringLiteral("1e10"), QStringLiteral("45"));
    d_.SetRange(QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("10"));
    d_.Runs().RequestRun();
    WAIT_FOR_RUN_END(d_);
  }

 private slots:
  void init() {
    d_.Open();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  void cleanup() {
    d_.Close();
    dir_.reset();
  }

  // ---- Save

  void savedWorkedExampleHasTheFileBytes() {
    RunWorkedExample();
    d_.Dialogs().Messages.clear();
    const QStringList before = Snapshot(d_);
    d_.Save(Path(QStringLiteral("w.n_p")));
    const QByteArray bytes = FileBytes(Path(QStringLiteral("w.n_p")));
    QCOMPARE(bytes.size(), 237);
    QCOMPARE(bytes, FileBytes(TestData("worked-example.n_p")));
    // Success says nothing and changes nothing in the window.
    QVERIFY(d_.Dialogs().Messages.empty());
    QCOMPARE(Snapshot(d_), before);
    const ScriptedDialogs::FileDialogRecord& d = d_.Dialogs().FileDialogs.back();
    QVERIFY(d.Save);
    QCOMPARE(d.Filter, QStringLiteral("np(*.n_p)|*.n_p"));
  }

  void saveRefusedKeepsTheEarlierFile_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("dialog cancelled") << "cancel";
    QTest::newRow("directory missing") << "missing";
    QTest::newRow("name is a directory") << "directory";
    QTest::newRow("read-only directory") << "read-only";
    QTest::newRow("name without a Shift-JIS code") << "unencodable";
  }
  void saveRefusedKeepsTheEarlierFile() {
    QFETCH(QString, what);
    RunWorkedExample();
    const QString sub = Path(QStringLiteral("sub"));
    QVERIFY(QDir().mkpath(sub));
    const QString earlier = sub + QStringLiteral("/earlier.n_p");
    d_.Save(earlier);
    const QByteArray earlierBytes = FileBytes(earlier);
    QCOMPARE(earlierBytes.size(), 237);
    // Something the next save would write differently.
    d_.AddDonor(QStringLiteral("P"), QStringLiteral("2e15"), QStringLiteral("45"));
    d_.Dialogs().Messages.clear();

    QString target = earlier;
    if (what == "cancel") {
      d_.Dialogs().FileNames.push_back(std::nullopt);
      d_.Files().SaveInputs();
    } else {
      if (what == "missing") target = Path(QStringLiteral("no-such-dir/x.n_p"));
      if (what == "directory") {
        target = Path(QStringLiteral("dir.n_p"));
        QVERIFY(QDir().mkpath(target));
      }
      if (what == "read-only") {
        QVERIFY(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(sub).isWritable()) {
          QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
          QSKIP("this user may write into a read-only directory");
        }
      }
      if (what == "unencodable") d_.sampleCombo()->SetText(QStringLiteral("Si\u2603"));  // snowman
      d_.Save(target);
      QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QCOMPARE(d_.Dialogs().Messages.size(), std::size_t(1));
    const ScriptedDialogs::Record& m = d_.Dialogs().Messages.front();
    QVERIFY(m.Kind == MessageKind::Box);
    QCOMPARE(m.Caption, kWarning);
    QVERIFY2(m.Text.startsWith(kNotSaved), qPrintable(m.Text));
    if (what == "unencodable") QVERIFY(m.Text.contains(QStringLiteral("Si\u2603")));
    QCOMPARE(FileBytes(earlier), earlierBytes);
    // Nothing left behind beside the earlier file.
    QCOMPARE(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.n_p"});
  }

  void nameWithoutExtensionGetsIt() {
    RunWorkedExample();
    d_.Save(Path(QStringLiteral("result")));
    QCOMPARE(FileBytes(Path(QStringLiteral("result.n_p"))).size(), 237);
    QVERIFY(!QFile::exists(Path(QStringLiteral("result"))));
    // The dialog offers the name again, as it was used.
    d_.Dialogs().FileNames.push_back(std::nullopt);
    d_.Files().SaveInputs();
    QCOMPARE(d_.Dialogs().FileDialogs.back().Name, Path(QStringLiteral("result.n_p")));

    d_.sampleCombo()->SetText(QStringLiteral("changed"));
    d_.Dialogs().Messages.clear();
    d_.OpenFile(Path(QStringLiteral("result")));
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.sampleCombo()->Text(), QStringLiteral("Si"));
    QVERIFY(d_.Dialogs().Messages.empty());
    d_.Dialogs().FileNames.push_back(std::nullopt);
    d_.Files().OpenInputs();
    const ScriptedDialogs::FileDialogRecord& d = d_.Dialogs().FileDialogs.back();
    QVERIFY(!d.Save);
    QCOMPARE(d.Filter, QStringLiteral("np(*.n_p)|*.n_p"));
    QCOMPARE(d.Name, Path(QStringLiteral("result.n_p")));
  }

  // ---- Open

  void saveThenOpenGivesTheSameInputsAndResults() {
    d_.ChooseSample(Material::Si);
    d_.AddDonor(QStringLiteral("Sb"), QStringLiteral("1e16"), QStringLiteral("39"));
    d_.AddDonor(QStringLiteral("P"), QStringLiteral("1.23e16"), QStringLiteral("45.0"));
    d_.AddAcceptor(QStringLiteral("B"), QStringLiteral("1e10"), QStringLiteral("45"));
    d_.AddAcceptor(QStringLiteral("Al"), QStringLiteral("5e15"), QStringLiteral("57"));
    d_.SetRange(QStringLiteral("50"), QStringLiteral("600"), QStringLiteral("5"));
    d_.Runs().RequestRun();
    WAIT_FOR_RUN_END(d_);
    const QStringList display = ShownResults(d_);
    QCOMPARE(d_.resultTable()->Cells(0, 1).isEmpty(), false);

    const QString file = Path(QStringLiteral("cycle.n_p"));
    d_.Save(file);
    // Three rounds: nothing grows or drifts from one to the next.
    for (int round = 0; round < 3; ++round) {
      d_.Runs().ClearResults();  // empties the lists and the display
      d_.donorDensityEdit()->setText(QStringLiteral("typed"));
      d_.OpenFile(file);
      WAIT_FOR_RUN_END(d_);
      QVERIFY2(d_.Dialogs().Messages.empty(), qPrintable(d_.Messages().join(u'|')));
      QCOMPARE(d_.sampleCombo()->Text(), QStringLiteral("Si"));
      // The file names Si with Si's constants: Open chooses Si.
      QCOMPARE(d_.sampleCombo()->ItemIndex(), int(Material::Si));
      QCOMPARE(d_.Lists().DonorRows(), 2);
      QCOMPARE(d_.Lists().AcceptorRows(), 2);
      QCOMPARE(RowCells(d_.donorList(), 0),
               (QStringList{"ドナー", "ドナー密度ND", "ドナー準位ΔED"}));
      QCOMPARE(RowCells(d_.donorList(), 1), (QStringList{"Sb", "1.0E+16", "39"}));
      QCOMPARE(RowCells(d_.donorList(), 2), (QStringList{"P", "1.23E+16", "45"}));
      QCOMPARE(RowCells(d_.acceptorList(), 1), (QStringList{"B", "1.0E+10", "45"}));
      QCOMPARE(RowCells(d_.acceptorList(), 2), (QStringList{"Al", "5.0E+15", "57"}));
      QCOMPARE(RowCells(d_.donorList(), 3), (QStringList{"", "", ""}));
      // The add operations took the last record's entry and emptied the fields.
      QCOMPARE(d_.donorSpeciesCombo()->Text(), QStringLiteral("P"));
      QCOMPARE(d_.acceptorSpeciesCombo()->Text(), QStringLiteral("Al"));
      for (const QLineEdit* e : {d_.donorDensityEdit(), d_.donorLevelEdit(),
                                 d_.acceptorDensityEdit(), d_.acceptorLevelEdit()})
        QCOMPARE(e->text(), QString());
      QCOMPARE(d_.startTemperatureEdit()->text(), QStringLiteral("50"));
      QCOMPARE(d_.endTemperatureEdit()->text(), QStringLiteral("600"));
      QCOMPARE(d_.temperatureStepEdit()->text(), QStringLiteral("5"));
      QCOMPARE(d_.eg0Edit()->text(), QStringLiteral("1.17"));
      QCOMPARE(d_.betaEdit()->text(), QStringLiteral("636"));
      QCOMPARE(d_.valleyCountEdit()->text(), QStringLiteral("6"));
      QCOMPARE(ShownResults(d_), display);
      d_.Save(file);
    }
  }

  // The statistics section follows the worked example's bytes, and only for
  // Fermi-Dirac; Open restores the choice and runs with it.
  void statisticsSavedAndRestored() {
    const QByteArray boltzmannBytes = FileBytes(TestData("worked-example.n_p"));
    const QByteArray fermiDiracBytes =
        boltzmannBytes + QByteArray("----------\x93\x9D\x8C\x76-----------\r\nFermiDirac\r\n");
    d_.ChooseStatistics(Statistics::FermiDirac);
    RunWorkedExample();
    const QString fd = Path(QStringLiteral("fd.n_p"));
    d_.Save(fd);
    QCOMPARE(FileBytes(fd), fermiDiracBytes);
    QCOMPARE(FileBytes(fd).size(), 237 + 27 + 12);

    d_.ChooseStatistics(Statistics::Boltzmann);
    const QString boltzmann = Path(QStringLiteral("b.n_p"));
    d_.Save(boltzmann);
    QCOMPARE(FileBytes(boltzmann), boltzmannBytes);

    // Open checks the file's item and runs with it.
    d_.OpenFile(fd);
    WAIT_FOR_RUN_END(d_);
    QVERIFY2(d_.Dialogs().Messages.empty(), qPrintable(d_.Messages().join(u'|')));
    QVERIFY(d_.Action("fermiDiracAction")->isChecked());
    QVERIFY(!d_.Action("boltzmannAction")->isChecked());
    const ShownPoint expected = ShownUnits(SolveFermiLevel(
        300, MaterialConstants(Material::Si), kWorkedDonors, kWorkedAcceptors, Statistics::FermiDirac));
    QCOMPARE(d_.Results().KeptResults().at(29).Shown().n, expected.n);
    QCOMPARE(d_.Results().KeptResults().at(29).Shown().EF, expected.EF);
    QVERIFY(d_.fermiLevelChart()->Title().endsWith(QStringLiteral("（フェルミ・ディラック統計）")));
    // Saved again: the same bytes but the restored densities' texts.
    d_.Save(fd);
    QVERIFY(FileBytes(fd).endsWith("\r\n6\r\n----------\x93\x9D\x8C\x76-----------\r\nFermiDirac\r\n"));

    // Files without the section, as every older file, open as Boltzmann.
    d_.OpenFile(TestData("worked-example.n_p"));
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.Action("boltzmannAction")->isChecked());
    QVERIFY(!d_.Action("fermiDiracAction")->isChecked());
    QVERIFY(d_.fermiLevelChart()->Title().endsWith(QStringLiteral("（ボルツマン近似）")));
    d_.Save(boltzmann);
    QCOMPARE(FileBytes(boltzmann), NpBytes(OpenedInputs(std::get<NpFile>(
                                       ReadNpFile(boltzmannBytes.toStdString())))));
    QVERIFY(!FileBytes(boltzmann).contains("FermiDirac"));
  }

  void bothListsEmpty() {
    d_.ChooseSample(Material::Ge);
    d_.SetRange(QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("50"));
    d_.Runs().RequestRun();
    WAIT_FOR_RUN_END(d_);
    const QString file = Path(QStringLiteral("empty.n_p"));
    d_.Save(file);
    RunWorkedExample();
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.Dialogs().Messages.empty());
    QCOMPARE(d_.Lists().DonorRows(), 0);
    QCOMPARE(d_.Lists().AcceptorRows(), 0);
    for (const TextGrid* g : {d_.donorList(), d_.acceptorList()})
      for (const QString& cell : GridCells(g)) QCOMPARE(cell, QString());
    QCOMPARE(d_.electronDensityChart()->PointCount(), 5);
  }

  void emptyDonorSection() {
    const QString file = Path(QStringLiteral("acceptors-only.n_p"));
    CalculationInputs record;
    record.SampleName = "Si";
    record.Acceptors = {{"B", "1e10", "45"}};
    record.Range = {10, 1000, 10};
    record.Sample = MaterialConstants(Material::Si);
    QVERIFY(WriteBytes(file, NpBytes(record)));
    RunWorkedExample();
    d_.donorDensityEdit()->setText(QStringLiteral("2e16"));
    d_.donorLevelEdit()->setText(QStringLiteral("44"));
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.Dialogs().Messages.empty());
    for (const QString& cell : GridCells(d_.donorList())) QCOMPARE(cell, QString());
    QCOMPARE(d_.donorSpeciesCombo()->Text(), QString());
    QCOMPARE(d_.donorDensityEdit()->text(), QStringLiteral("2e16"));
    QCOMPARE(d_.donorLevelEdit()->text(), QStringLiteral("44"));
    QCOMPARE(RowCells(d_.acceptorList(), 1), (QStringList{"B", "1.0E+10", "45"}));
    QCOMPARE(d_.acceptorSpeciesCombo()->Text(), QStringLiteral("B"));
  }

  // A file whose run is refused still replaces the inputs: the results of
  // the old ones go (charts, table, activation readouts, judgement), and
  // the run checks speak.
  void openWhoseRunIsRefusedEmptiesTheResults_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("end");  // the end field as restored
    // Saved before any run: refused without the long-run question.
    QTest::newRow("range of zeros") << "saved-before-any-run.n_p"
                                    << Q(RangeMessage(RangeVerdict::EndNotAboveStart)) << "0";
    QTest::newRow("gap below zero") << "negative-gap.n_p" << Q(NegativeGapMessage(610).Format())
                                    << "1000";
    QTest::newRow("no sample constants") << "no-sample-chosen.n_p" << Q(kSampleNotChosenMessage)
                                         << "1000";
  }
  void openWhoseRunIsRefusedEmptiesTheResults() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(QString, end);
    RunWorkedExample();
    d_.PickSpan(d_.electronDensityChart(), 1000.0 / 30, 1000.0 / 15);
    SpanSelection* span = WindowDriver::ActivationSpan(d_.electronDensityChart());
    QVERIFY(!span->Caption().isEmpty());
    QVERIFY(!d_.majorityCarrierEdit()->text().isEmpty());
    d_.Dialogs().Messages.clear();

    d_.OpenFile(TestData(file.toUtf8().constData()));
    QCOMPARE(d_.Messages(), QStringList{message});
    QVERIFY(!d_.RunInProgress());
    QCOMPARE(d_.endTemperatureEdit()->text(), end);
    QCOMPARE(d_.Lists().DonorRows(), file == "saved-before-any-run.n_p" ? 0 : 1);
    for (const SeriesChart* chart : d_.TitledCharts()) QCOMPARE(chart->PointCount(), 0);
    QVERIFY(d_.Results().KeptResults().empty());
    for (const QString& cell : GridCells(d_.resultTable())) QCOMPARE(cell, QString());
    QCOMPARE(d_.conductionTypeEdit()->text(), QString());
    QCOMPARE(d_.majorityCarrierEdit()->text(), QString());
    QCOMPARE(span->Caption(), QString());
    QVERIFY(!span->LineShown());
  }

  // Every number of the file comes back into its field or cell as itself:
  // the usual 15 digits where they read back, more where they do not. The
  // largest double as a level read 1.79769313486232E308, beyond the range.
  void openedNumbersReadBackAsTheFilesNumbers() {
    QByteArray bytes = FileBytes(TestData("largest-level.n_p"));
    QVERIFY(bytes.endsWith("\r\n636\r\n0.33\r\n0.55\r\n6\r\n"));
    bytes.replace("\r\n636\r\n", "\r\n636.0000000000001\r\n");
    const QString file = Path(QStringLiteral("largest.n_p"));
    QVERIFY(WriteBytes(file, bytes));
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    QVERIFY2(d_.Dialogs().Messages.empty(), qPrintable(d_.Messages().join(u'|')));
    QCOMPARE(RowCells(d_.donorList(), 1), (QStringList{"Sb", "1.0E+16", "1.7976931348623157E308"}));
    QCOMPARE(StrToFloat(d_.donorList()->Cells(2, 1).toStdString()), DBL_MAX);
    QCOMPARE(d_.betaEdit()->text(), QStringLiteral("636.0000000000001"));
    QCOMPARE(d_.Selection().CurrentSample().Beta, std::nextafter(636.0, 1000.0));
    QCOMPARE(d_.eg0Edit()->text(), QStringLiteral("1.17"));
    QCOMPARE(d_.endTemperatureEdit()->text(), QStringLiteral("1000"));
    QCOMPARE(d_.electronDensityChart()->PointCount(), 100);
  }

  void openRefusedChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // written to `name` when not empty
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("errorBox");
    QTest::newRow("dialog cancelled") << QString() << QByteArray() << kNotOpened << false;
    // "<file>" stands for the name as given: each refusal names it.
    QTest::newRow("no such file") << "missing.n_p" << QByteArray()
                                  << QStringLiteral("<file> を開けませんでした（ファイルがありません）。") << false;
    QTest::newRow("a directory") << "." << QByteArray() << QStringLiteral("<file> を開けませんでした（フォルダです）。")
                                 << false;
    // Read no further than the bound: refused at once, in the warning box.
    QTest::newRow("one byte over 1 MiB")
        << "large.n_p" << QByteArray(int(kNpFileLimit + 1), 'x') << kTooLarge << false;
    QTest::newRow("endless: /dev/zero") << "/dev/zero" << QByteArray() << kTooLarge << false;
    // A FIFO with no writer would keep open() waiting for ever.
    QTest::newRow("FIFO with no writer")
        << "fifo" << QByteArray()
        << QStringLiteral("<file> を開けませんでした（パイプかソケットで、ファイルではありません）。") << false;
    QTest::newRow("cut off in the donors")
        << TestData("cut-in-donors.n_p") << QByteArray()
        << QStringLiteral("<file> は 5 行しかなく、6 行目にあるはずのドナー 1 の準位がありません。") << true;
    QTest::newRow("misspelt acceptor marker")
        << TestData("misspelt-marker.n_p") << QByteArray()
        << QStringLiteral("<file> の 7 行目にはアクセプタの見出し（----------アクセプタ-----------）が必要ですが、"
                          "'----------アクセブタ-----------' がありました。")
        << true;
    // Shift-JIS text that is no result file: the fifth line is the first
    // number position.
    QTest::newRow("foreign text")
        << "notes.n_p" << QByteArray("memo\r\nline\r\nmore\r\nname\r\n\x83\x65\x83\x4c\x83\x58\x83\x67  \r\n")
        << QStringLiteral("<file> の 5 行目にはドナー 1 の密度が必要ですが、'テキスト  ' がありました。") << true;
    QTest::newRow("temperature damaged")
        << "range.n_p"
        << QByteArray(NpBytes({"Si", {{"Sb", "1e16", "39"}}, {}, {10, 1000, 10}, MaterialConstants(Material::Si)})
                          .replace("1000 \r\n", "1O00 \r\n"))
        << QStringLiteral("<file> の 10 行目には温度の終了値が必要ですが、'1O00 ' がありました。") << true;
    // Run as Boltzmann, a file saved for another statistics would mislead.
    QTest::newRow("unknown statistics")
        << TestData("unknown-statistics.n_p") << QByteArray()
        << QStringLiteral("<file> の 23 行目には統計の名前（FermiDirac か Boltzmann）が必要ですが、'Fermi-Dirac' がありました。")
        << true;
    QTest::newRow("101 donors")
        << "many.n_p"
        << NpBytes({"Si", std::vector<ImpurityTexts>(kMaxImpurities + 1, {"Sb", "1e16", "39"}), {},
                    {10, 1000, 10}, MaterialConstants(Material::Si)})
        << Q(kTooManyDonorsMessage) << false;
    QTest::newRow("101 acceptors")
        << "many.n_p"
        << NpBytes({"Si", {}, std::vector<ImpurityTexts>(kMaxImpurities + 1, {"B", "1e10", "45"}),
                    {10, 1000, 10}, MaterialConstants(Material::Si)})
        << Q(kTooManyAcceptorsMessage) << false;
    // A donor of -1e16 would act as an acceptor, a level of -45 meV put ED above Ec.
    QTest::newRow("negative donor density")
        << TestData("negative-density.n_p") << QByteArray()
        << QStringLiteral("ドナーの 1 行目の密度が負なので、0 以上にしてください。") << false;
    QTest::newRow("negative acceptor level")
        << "negative.n_p"
        << NpBytes({"Si", {{"Sb", "1e16", "39"}}, {{"B", "1e10", "45"}, {"Al", "0", "-57"}},
                    {10, 1000, 10}, MaterialConstants(Material::Si)})
        << QStringLiteral("アクセプタの 2 行目の準位が負なので、0 以上にしてください。") << false;
  }
  void openRefusedChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(bool, errorBox);
    const bool warning = message == kNotOpened || message.contains(QStringLiteral("を開けませんでした")) ||
                         message == kTooLarge;
    const QString path = name.isEmpty() ? QString() : QFileInfo(name).isAbsolute() ? name : Path(name);
    message.replace(QStringLiteral("<file>"), path);
    RunWorkedExample();
    // An earlier Open, and inputs changed after it.
    const QString earlier = Path(QStringLiteral("earlier.n_p"));
    d_.Save(earlier);
    d_.OpenFile(earlier);
    WAIT_FOR_RUN_END(d_);
    d_.AddDonor(QStringLiteral("P"), QStringLiteral("2e15"), QStringLiteral("45"));
    d_.donorDensityEdit()->setText(QStringLiteral("3e16"));
    d_.endTemperatureEdit()->setText(QStringLiteral("900"));
    d_.alphaEdit()->setText(QStringLiteral("4.8"));
    d_.Dialogs().Messages.clear();
    const QStringList before = Snapshot(d_);

    if (!bytes.isEmpty()) QVERIFY(WriteBytes(Path(name), bytes));
    if (name == "/dev/zero" && !QFile::exists(name)) QSKIP("no /dev/zero");
    if (name == "fifo") QCOMPARE(mkfifo(QFile::encodeName(Path(name)).constData(), 0600), 0);
    if (name.isEmpty()) {
      d_.Dialogs().FileNames.push_back(std::nullopt);
      Guarded([&] { d_.Files().OpenInputs(); });
    } else {
      d_.OpenFile(path);
    }
    QCOMPARE(d_.Dialogs().Messages.size(), std::size_t(1));
    const ScriptedDialogs::Record& m = d_.Dialogs().Messages.front();
    QCOMPARE(m.Text, message);
    if (errorBox) {
      QVERIFY(m.Kind == MessageKind::Error);
      QCOMPARE(m.Caption, Q(kApplicationTitle));
    } else if (warning) {
      QVERIFY(m.Kind == MessageKind::Box);
      QCOMPARE(m.Caption, kWarning);
    }
    QVERIFY(!d_.RunInProgress());
    QCOMPARE(Snapshot(d_), before);
  }

  // The dialogs offer again only a name that worked: a folder where a save
  // or open failed (say /proc, whose kmsg blocks a dialog listing it) is not
  // where the next dialog opens.
  void failedNamesAreNotOfferedAgain() {
    RunWorkedExample();
    const QString good = Path(QStringLiteral("good.n_p"));
    d_.Save(good);
    d_.Save(Path(QStringLiteral("no-such-dir/bad.n_p")));
    d_.Dialogs().FileNames.push_back(std::nullopt);
    d_.Files().SaveInputs();
    QCOMPARE(d_.Dialogs().FileDialogs.back().Name, good);

    d_.OpenFile(good);
    WAIT_FOR_RUN_END(d_);
    d_.OpenFile(Path(QStringLiteral("no-such-dir/bad.n_p")));
    QVERIFY(WriteBytes(Path(QStringLiteral("foreign.n_p")), QByteArray("memo\r\n")));
    d_.OpenFile(Path(QStringLiteral("foreign.n_p")));
    d_.Dialogs().FileNames.push_back(std::nullopt);
    d_.Files().OpenInputs();
    QCOMPARE(d_.Dialogs().FileDialogs.back().Name, good);
    QCOMPARE(d_.Files().LastOpenPath(), good);
    QCOMPARE(d_.Files().LastSavePath(), good);
  }

  // Open writes both densities of 1e16 as 1.0E+16: the totals still differ,
  // and the sample is n-type at every point.
  void openedListsAreJudgedOnTheirTotals() {
    d_.OpenFile(TestData("four-species.n_p"));
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(RowCells(d_.acceptorList(), 1), (QStringList{"B", "1.0E+16", "45"}));
    QCOMPARE(d_.Shots.size(), size_t{100});
    for (const PointShot& shot : d_.Shots) {
      QCOMPARE(shot.PnType, QStringLiteral("n形半導体"));
      QCOMPARE(shot.Carrier, QStringLiteral("電子"));
    }
  }

  void fullListsAreTaken() {
    const QString file = Path(QStringLiteral("full.n_p"));
    QVERIFY(WriteBytes(
        file, NpBytes({"Si", std::vector<ImpurityTexts>(kMaxImpurities, {"Sb", "1e16", "39"}),
                       std::vector<ImpurityTexts>(kMaxImpurities, {"B", "1e10", "45"}),
                       {100, 300, 100}, MaterialConstants(Material::Si)})));
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.Dialogs().Messages.empty());
    QCOMPARE(d_.Lists().DonorRows(), kMaxImpurities);
    QCOMPARE(d_.Lists().AcceptorRows(), kMaxImpurities);
    QCOMPARE(RowCells(d_.donorList(), kMaxImpurities), (QStringList{"Sb", "1.0E+16", "39"}));
    QCOMPARE(RowCells(d_.acceptorList(), kMaxImpurities), (QStringList{"B", "1.0E+10", "45"}));
  }

  void openStopsTheRunningCalculationFirst_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
  }
  void openStopsTheRunningCalculationFirst() {
    QFETCH(bool, paused);
    // The reference: the worked example's run on its own.
    d_.OpenFile(TestData("worked-example.n_p"));
    WAIT_FOR_RUN_END(d_);
    const QStringList reference = ShownResults(d_);
    QCOMPARE(d_.electronDensityChart()->PointCount(), 100);

    // A long run of another sample, caught early.
    d_.ChooseSample(Material::Ge);
    d_.SetRange(QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("0.25"));
    d_.Runs().RequestRun();
    QTRY_VERIFY_WITH_TIMEOUT(d_.electronDensityChart()->PointCount() > 0, kRunTimeoutMs);
    if (paused) {
      d_.Runs().PauseRun();
      QVERIFY(d_.Paused());
    }
    QVERIFY(d_.RunInProgress());
    d_.Dialogs().Messages.clear();

    d_.OpenFile(TestData("worked-example.n_p"));
    QVERIFY(d_.RunInProgress());  // the new run
    QVERIFY(!d_.Paused());
    WAIT_FOR_RUN_END(d_);
    QVERIFY2(d_.Dialogs().Messages.empty(), qPrintable(d_.Messages().join(u'|')));
    QCOMPARE(ShownResults(d_), reference);
    QVERIFY(d_.runButton()->isEnabled());
    QVERIFY(!d_.abortButton()->isEnabled());
  }

  // The doping mode follows the file's lists, whatever mode was chosen
  // before, with the species lists enabled as that mode enables them; a
  // file with neither list opens in the mode the window starts in.
  void dopingModeFollowsTheLists_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("donors");
    QTest::addColumn<bool>("acceptors");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    const int donorsOnly = int(DopingMode::DonorsOnly), acceptorsOnly = int(DopingMode::AcceptorsOnly),
              both = int(DopingMode::Both);
    QTest::newRow("both lists, donors only chosen") << donorsOnly << true << true << both << "ドナー,アクセプタ";
    QTest::newRow("acceptors, donors only chosen") << donorsOnly << false << true << acceptorsOnly << "アクセプタのみ";
    QTest::newRow("donors, acceptors only chosen") << acceptorsOnly << true << false << donorsOnly << "ドナーのみ";
    QTest::newRow("donors, both chosen") << both << true << false << donorsOnly << "ドナーのみ";
    QTest::newRow("neither list, donors only chosen") << donorsOnly << false << false << both << "ドナー,アクセプタ";
    QTest::newRow("neither list, nothing chosen") << -1 << false << false << both << "ドナー,アクセプタ";
  }
  void dopingModeFollowsTheLists() {
    QFETCH(int, before);
    QFETCH(bool, donors);
    QFETCH(bool, acceptors);
    QFETCH(int, mode);
    QFETCH(QString, caption);
    CalculationInputs record;
    record.SampleName = "Si";
    if (donors) record.Donors = {{"Sb", "1e16", "39"}};
    if (acceptors) record.Acceptors = {{"B", "1e10", "45"}};
    record.Range = {100, 300, 100};
    record.Sample = MaterialConstants(Material::Si);
    const QString file = Path(QStringLiteral("lists.n_p"));
    QVERIFY(WriteBytes(file, NpBytes(record)));
    if (before >= 0) d_.ChooseDopingMode(DopingMode(before));
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    QVERIFY2(d_.Dialogs().Messages.empty(), qPrintable(d_.Messages().join(u'|')));
    QCOMPARE(d_.dopingModeGroup()->ItemIndex(), mode);
    QVERIFY(d_.dopingModeGroup()->Button(mode)->isChecked());
    QCOMPARE(d_.impurityEntryBox()->title(), caption);
    const bool donorSide = mode != int(DopingMode::AcceptorsOnly);
    const bool acceptorSide = mode != int(DopingMode::DonorsOnly);
    QCOMPARE(d_.donorSpeciesCombo()->isEnabled(), donorSide);
    QCOMPARE(d_.donorSpeciesLabel()->isEnabled(), donorSide);
    QCOMPARE(d_.donorDensityEdit()->isVisible(), donorSide);
    QCOMPARE(d_.acceptorSpeciesCombo()->isEnabled(), acceptorSide);
    QCOMPARE(d_.acceptorSpeciesLabel()->isEnabled(), acceptorSide);
    QCOMPARE(d_.acceptorLevelEdit()->isVisible(), acceptorSide);
    QCOMPARE(d_.acceptorLevelEdit()->y(), acceptorSide && !donorSide ? 56 : 120);
    // The lists as the file holds them, and saved again as they were read.
    QCOMPARE(d_.Lists().DonorRows(), donors ? 1 : 0);
    QCOMPARE(d_.Lists().AcceptorRows(), acceptors ? 1 : 0);
    const QString again = Path(QStringLiteral("again.n_p"));
    d_.Save(again);
    QByteArray expected = NpBytes(record);
    expected.replace("1e16 ", "1.0E+16 ").replace("1e10 ", "1.0E+10 ");
    QCOMPARE(FileBytes(again), expected);
  }
};

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
