// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's start-up: a file named on the command line opens as
// the menu's Open opens it, a file that cannot be taken leaves the start-up
// window as it is; the options, read and, end to end, written by the real
// program.
#include <QtTest>

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "LicenceLine.h"
#include "Version.h"  // generated from core/Version.h.in
#include "app/StartUp.h"
#include "ui/WindowDriver.h"
#include "widgets/LanguageSetting.h"
#include "widgets/Translation.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

// The window start-up makes for this command line.
std::function<std::unique_ptr<MainWindow>()> StartedWindow(const QStringList& args) {
  return [args] { return StartUp(args).Window; };
}

// What the real program writes and its exit status.
struct ProgramRun {
  int Status = -1;
  QString Out;
  QString Err;
};

// `display`: false runs it as on a terminal without any display.
ProgramRun RunProgram(const QStringList& args, bool display = true) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // No language the user saved: the program speaks what the test asks for.
  static QTemporaryDir config;
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  if (display) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QLatin1String(name));
  }
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(OLVASTI_PATH), args);
  if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) {
    program.kill();
    return {};
  }
  // Qt's notes about the environment (e.g. XDG_RUNTIME_DIR) are not ours.
  QStringList err = QString::fromUtf8(program.readAllStandardError()).split(u'\n');
  err.removeIf([](const QString& line) { return line.startsWith(QLatin1String("QStandardPaths:")); });
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()), err.join(u'\n')};
}

// What --version writes: the version, then the licence in `licence`'s language.
QString VersionText(std::string_view licence) {
  return QStringLiteral("olvasti ") + Q(kVersion) + u'\n' + Q(licence) + u'\n';
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

  WindowDriver d_;

 private slots:
  void initTestCase() {
    // The saved choice of language goes to a scratch place.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("olvasti"), QStringLiteral("olvasti")).clear();
  }

  void cleanup() {
    d_.Close();
    UseLanguage(Language::Japanese);
    QSettings(QStringLiteral("olvasti"), QStringLiteral("olvasti")).clear();
  }

  // ---- a file named on the command line

  void namedFileOpensAsTheMenuOpensIt() {
    const QString file = TestData("worked-example.n_p");
    d_.Open();
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    const QStringList byMenu = Snapshot(d_);
    d_.Close();

    d_.Open(StartedWindow({QStringLiteral("olvasti"), file}));
    QVERIFY(d_.Window().isVisible());
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.Dialogs().Messages.empty());
    QCOMPARE(Snapshot(d_), byMenu);
    // The lists and range of the file, and a run to its end.
    QCOMPARE(d_.sampleCombo()->Text(), QStringLiteral("Si"));
    QCOMPARE(RowCells(d_.donorList(), 1), (QStringList{"Sb", "1.0E+16", "39"}));
    QCOMPARE(RowCells(d_.acceptorList(), 1), (QStringList{"B", "1.0E+10", "45"}));
    QCOMPARE(d_.endTemperatureEdit()->text(), QStringLiteral("1000"));
    QCOMPARE(d_.electronDensityChart()->PointCount(), 100);
    QCOMPARE(d_.percentLabel()->text(), Q(kCompleteLabel));
    QCOMPARE(d_.conductionTypeEdit()->text(), QStringLiteral("n形半導体"));
    // The Open dialog offers it next.
    QCOMPARE(d_.Files().LastOpenPath(), file);
  }

  // Started with a file, the window ends where the menu's Open leaves a
  // fresh window: in the doping mode of the file's lists, with the species
  // lists enabled as that mode enables them (they stayed disabled).
  void namedFileSetsTheDopingModeAsOpenDoes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    QTest::newRow("donors and acceptors") << TestData("worked-example.n_p") << int(DopingMode::Both);
    QTest::newRow("donors only") << TestData("germanium-arsenic.n_p") << int(DopingMode::DonorsOnly);
  }
  void namedFileSetsTheDopingModeAsOpenDoes() {
    QFETCH(QString, file);
    QFETCH(int, mode);
    d_.Open(StartedWindow({QStringLiteral("olvasti"), file}));
    WAIT_FOR_RUN_END(d_);
    QVERIFY(d_.Dialogs().Messages.empty());
    QCOMPARE(d_.dopingModeGroup()->ItemIndex(), mode);
    QCOMPARE(d_.donorSpeciesCombo()->isEnabled(), mode != int(DopingMode::AcceptorsOnly));
    QCOMPARE(d_.acceptorSpeciesCombo()->isEnabled(), mode != int(DopingMode::DonorsOnly));
    QCOMPARE(d_.acceptorDensityEdit()->isVisible(), mode != int(DopingMode::DonorsOnly));
    const QStringList started = Snapshot(d_);
    d_.Close();

    d_.Open();
    d_.OpenFile(file);
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(Snapshot(d_), started);
  }

  void refusedFileLeavesTheStartUpWindow_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // The file named as given, and why it is refused.
    QTest::newRow("missing") << TestData("no-such-file.n_p")
                             << TestData("no-such-file.n_p") + QStringLiteral(" を開けませんでした（ファイルがありません）。");
    QTest::newRow("a directory") << qEnvironmentVariable("OLVASTI_TEST_DATA")
                                 << qEnvironmentVariable("OLVASTI_TEST_DATA") +
                                        QStringLiteral(" を開けませんでした（フォルダです）。");
    QTest::newRow("cut off in the donors")
        << TestData("cut-in-donors.n_p")
        << TestData("cut-in-donors.n_p") + QStringLiteral(" は 5 行しかなく、6 行目にあるはずのドナー 1 の準位がありません。");
    QTest::newRow("misspelt acceptor marker")
        << TestData("misspelt-marker.n_p")
        << TestData("misspelt-marker.n_p") +
               QStringLiteral(" の 7 行目にはアクセプタの見出し（----------アクセプタ-----------）が必要ですが、"
                              "'----------アクセブタ-----------' がありました。");
  }
  void refusedFileLeavesTheStartUpWindow() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    // The window start-up shows, and what the menu's Open says of the file.
    d_.Open(StartedWindow({QStringLiteral("olvasti")}));
    const QStringList startUpWindow = Snapshot(d_);
    d_.OpenFile(file);
    QCOMPARE(d_.Dialogs().Messages.size(), std::size_t(1));
    const ScriptedDialogs::Record byMenu = d_.Dialogs().Messages.front();
    d_.Close();

    d_.Open(StartedWindow({QStringLiteral("olvasti"), file}));
    QCOMPARE(d_.Dialogs().Messages.size(), std::size_t(1));
    const ScriptedDialogs::Record& m = d_.Dialogs().Messages.front();
    QCOMPARE(m.Text, message);
    QVERIFY(m.Kind == byMenu.Kind);
    QCOMPARE(m.Text, byMenu.Text);
    QCOMPARE(m.Caption, byMenu.Caption);
    QVERIFY(d_.Window().isVisible());
    QVERIFY(!d_.RunInProgress());
    QCOMPARE(Snapshot(d_), startUpWindow);
  }

  // ---- the options

  void commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("ask");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    using Ask = CommandLine::Ask;
    QTest::newRow("nothing") << QStringList{} << int(Ask::Window) << QString() << QString();
    QTest::newRow("a file") << QStringList{"a.n_p"} << int(Ask::Window) << "a.n_p" << QString();
    QTest::newRow("a file after --")
        << QStringList{"--", "-a.n_p"} << int(Ask::Window) << "-a.n_p" << QString();
    QTest::newRow("-h") << QStringList{"-h"} << int(Ask::Help) << QString() << QString();
    QTest::newRow("--help with a file")
        << QStringList{"a.n_p", "--help"} << int(Ask::Help) << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << int(Ask::Version) << QString() << QString();
    QTest::newRow("unknown long option")
        << QStringList{"--bogus", "a.n_p"} << int(Ask::UsageError) << QString()
        << "olvasti: --bogus は不明なオプションです。";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << int(Ask::UsageError) << QString() << "olvasti: -x は不明なオプションです。";
    QTest::newRow("a value to --help")
        << QStringList{"--help=all"} << int(Ask::UsageError) << QString()
        << "olvasti: オプションに値は付けられません。";
    QTest::newRow("two files") << QStringList{"a.n_p", "b.n_p"} << int(Ask::UsageError) << QString()
                               << "olvasti: 開けるファイルは1つだけです。";
  }
  void commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, ask);
    QFETCH(QString, file);
    QFETCH(QString, error);
    const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("olvasti")} + args);
    QCOMPARE(int(line.What), ask);
    QCOMPARE(line.File, file);
    QCOMPARE(line.Error, error);
  }

  // Qt's own options are taken out before the command line is read, as
  // QApplication takes them out for the window.
  void qtOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("none") << QStringList{"--lang", "en", "a.n_p"} << QStringList{"--lang", "en", "a.n_p"};
    QTest::newRow("platform and style")
        << QStringList{"-platform", "xcb", "--style", "fusion", "a.n_p"} << QStringList{"a.n_p"};
    QTest::newRow("flags and values after =")
        << QStringList{"-reverse", "-style=fusion", "--bogus", "-qmljsdebugger=port:1"} << QStringList{"--bogus"};
    QTest::newRow("display, name and window title")
        << QStringList{"-display", ":1", "-name", "n", "-qwindowtitle", "t", "--help"} << QStringList{"--help"};
    QTest::newRow("a value option last keeps it") << QStringList{"a.n_p", "-style"} << QStringList{"a.n_p", "-style"};
    QTest::newRow("ours look alike") << QStringList{"--lang=ja", "-x", "--", "b"}
                                     << QStringList{"--lang=ja", "-x", "--", "b"};
  }
  void qtOptions() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, kept);
    QCOMPARE(WithoutQtOptions(QStringList{QStringLiteral("olvasti")} + args),
             QStringList{QStringLiteral("olvasti")} + kept);
  }

  // ---- the language

  void languageOption_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("ask");
    QTest::addColumn<int>("lang");  // -1: none
    QTest::addColumn<QString>("error");
    using Ask = CommandLine::Ask;
    QTest::newRow("en") << QStringList{"--lang", "en"} << int(Ask::Window) << int(Language::English) << QString();
    QTest::newRow("ja with a file")
        << QStringList{"--lang=ja", "a.n_p"} << int(Ask::Window) << int(Language::Japanese) << QString();
    QTest::newRow("with --help") << QStringList{"--help", "--lang", "en"} << int(Ask::Help)
                                 << int(Language::English) << QString();
    QTest::newRow("not a language")
        << QStringList{"--lang", "english"} << int(Ask::UsageError) << -1
        << "olvasti: --lang には ja か en を指定してください（'english' は使えません）。";
    QTest::newRow("no value") << QStringList{"--lang"} << int(Ask::UsageError) << -1
                              << "olvasti: --lang には ja か en を指定してください（'' は使えません）。";
  }
  void languageOption() {
    QFETCH(QStringList, args);
    QFETCH(int, ask);
    QFETCH(int, lang);
    QFETCH(QString, error);
    const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("olvasti")} + args);
    QCOMPARE(int(line.What), ask);
    QCOMPARE(line.Lang, lang < 0 ? std::nullopt : std::optional(Language(lang)));
    QCOMPARE(line.Error, error);
  }

  // --lang, else the choice saved from the menu, else Japanese; the window
  // opens in it, a file named with it.
  void windowLanguage_data() {
    QTest::addColumn<int>("saved");  // -1: none
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("run");
    const QString ja = QStringLiteral("Olvastiのプログラム");
    const QString en = QStringLiteral("Olvasti");
    QTest::newRow("nothing") << -1 << QStringList{} << ja << "実行";
    QTest::newRow("--lang en") << -1 << QStringList{"--lang", "en"} << en << "Run";
    QTest::newRow("saved English") << int(Language::English) << QStringList{} << en << "Run";
    QTest::newRow("saved Japanese") << int(Language::Japanese) << QStringList{} << ja << "実行";
    QTest::newRow("--lang ja over saved English")
        << int(Language::English) << QStringList{"--lang", "ja"} << ja << "実行";
    QTest::newRow("--lang en over saved Japanese")
        << int(Language::Japanese) << QStringList{"--lang", "en"} << en << "Run";
  }
  void windowLanguage() {
    QFETCH(int, saved);
    QFETCH(QStringList, args);
    QFETCH(QString, title);
    QFETCH(QString, run);
    if (saved >= 0) SaveLanguage(Language(saved));
    d_.Open(StartedWindow(QStringList{QStringLiteral("olvasti")} + args + QStringList{TestData("worked-example.n_p")}));
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.Window().windowTitle(), title);
    QCOMPARE(d_.runButton()->text(), run);
    QCOMPARE(d_.Action("englishAction")->isChecked(), title == QLatin1String("Olvasti"));
    // The numbers are the same in every language.
    QCOMPARE(d_.resultTable()->Cells(0, 30), QStringLiteral("300"));
    const SeriesChart* n = d_.electronDensityChart();
    int at300 = 0;
    while (at300 < n->PointCount() && n->XValue(at300) != 1000.0 / 300) ++at300;
    QCOMPARE(d_.resultTable()->Cells(1, 30), QString::fromStdString(FormatExponent8(n->YValue(at300))));
    QCOMPARE(d_.electronDensityChart()->PointCount(), 100);
    QCOMPARE(d_.conductionTypeEdit()->text(), title == QLatin1String("Olvasti") ? "n-type" : "n形半導体");
    // Saved or not, the choice on the command line is not written back.
    QCOMPARE(SavedLanguage(), saved < 0 ? std::nullopt : std::optional(Language(saved)));
  }

  void programInEnglish() {
    const ProgramRun help = RunProgram({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")});
    QCOMPARE(help.Status, 0);
    QVERIFY2(help.Out.startsWith(QStringLiteral("Usage: olvasti [FILE.n_p]\n")), qPrintable(help.Out));
    QVERIFY(help.Out.contains(QStringLiteral("--lang ja|en")));
    const ProgramRun unknown = RunProgram({QStringLiteral("--bogus"), QStringLiteral("--lang"), QStringLiteral("en")});
    QCOMPARE(unknown.Status, 2);
    QCOMPARE(unknown.Err, QStringLiteral("olvasti: unknown option: --bogus\n") + help.Out);
    const ProgramRun bad = RunProgram({QStringLiteral("--lang"), QStringLiteral("fr")});
    QCOMPARE(bad.Status, 2);
    QVERIFY2(bad.Err.startsWith(QStringLiteral("olvasti: --lang には ja か en を指定してください（'fr' は使えません）。\n使い方:")),
             qPrintable(bad.Err));
    const ProgramRun withoutDisplay = RunProgram({QStringLiteral("-h"), QStringLiteral("--lang=en")}, false);
    QCOMPARE(withoutDisplay.Status, 0);
    QCOMPARE(withoutDisplay.Out, help.Out);
    const ProgramRun version = RunProgram({QStringLiteral("--version"), QStringLiteral("--lang"), QStringLiteral("en")});
    QCOMPARE(version.Status, 0);
    QCOMPARE(version.Out, VersionText(kEnglishLicenceLine));
  }

  // ---- the real program, end to end

  void programWritesVersionHelpAndRefusals() {
    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    QCOMPARE(version.Status, 0);
    QCOMPARE(version.Out, VersionText(kJapaneseLicenceLine));
    QCOMPARE(version.Err, QString());

    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    QCOMPARE(help.Status, 0);
    QVERIFY2(help.Out.startsWith(QStringLiteral("使い方: olvasti [ファイル.n_p]\n")), qPrintable(help.Out));
    QVERIFY(help.Out.contains(QStringLiteral("--version")));
    QCOMPARE(help.Err, QString());

    const ProgramRun unknown = RunProgram({QStringLiteral("--bogus")});
    QCOMPARE(unknown.Status, 2);
    QCOMPARE(unknown.Out, QString());
    QCOMPARE(unknown.Err, QStringLiteral("olvasti: --bogus は不明なオプションです。\n") + help.Out);

    const ProgramRun twoFiles = RunProgram({QStringLiteral("a.n_p"), QStringLiteral("b.n_p")});
    QCOMPARE(twoFiles.Status, 2);
    QVERIFY(twoFiles.Err.startsWith(QStringLiteral("olvasti: 開けるファイルは1つだけです。\n")));
  }

  // A refused command line needs no display either: the usage and exit
  // status 2, as with one (without, the window's application object could
  // not start and the program aborted).
  void refusalsWithoutADisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown language") << QStringList{"--lang", "xx"}
                                      << "olvasti: --lang には ja か en を指定してください（'xx' は使えません）。";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "olvasti: --bogus は不明なオプションです。";
    QTest::newRow("two files") << QStringList{"a.n_p", "b.n_p"} << "olvasti: 開けるファイルは1つだけです。";
    QTest::newRow("after a Qt option")
        << QStringList{"-style", "fusion", "-x"} << "olvasti: -x は不明なオプションです。";
    QTest::newRow("in English") << QStringList{"--bogus", "--lang", "en"} << "olvasti: unknown option: --bogus";
  }
  void refusalsWithoutADisplay() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const ProgramRun withDisplay = RunProgram(args);
    const ProgramRun without = RunProgram(args, false);
    QCOMPARE(without.Status, 2);
    QCOMPARE(without.Out, QString());
    QVERIFY2(without.Err.startsWith(error + u'\n'), qPrintable(without.Err));
    QCOMPARE(without.Err, withDisplay.Err);
    QCOMPARE(withDisplay.Status, 2);
  }

  // Version and help need no display.
  void versionAndHelpWithoutADisplay() {
    const ProgramRun version = RunProgram({QStringLiteral("--version")}, false);
    QCOMPARE(version.Status, 0);
    QCOMPARE(version.Out, VersionText(kJapaneseLicenceLine));
    const ProgramRun help = RunProgram({QStringLiteral("-h")}, false);
    QCOMPARE(help.Status, 0);
    QVERIFY(help.Out.startsWith(QStringLiteral("使い方: olvasti")));
    // With Qt's own options before it.
    const ProgramRun styled =
        RunProgram({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")}, false);
    QCOMPARE(styled.Status, 0);
    QCOMPARE(styled.Out, version.Out);
  }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
