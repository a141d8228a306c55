// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English and in Japanese: every text it shows in the states
// a user reaches (each tab, each doping mode, the sample details, runs of
// each outcome and statistics, the Boltzmann warning, the version and usage
// dialogs, message and error boxes, the file dialogs' types), whether each
// fits the fixed layout; Qt's own texts; the language menu and its saved
// choice.
#include <QtTest>

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

#include "LicenceLine.h"
#include "WindowDriver.h"
#include "core/text/FixedTexts.h"
#include "ui/AboutDialog.h"
#include "ui/LanguageChoice.h"
#include "ui/UsageDialog.h"
#include "widgets/LanguageSetting.h"
#include "widgets/Translation.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

// Below this a caption that had to shrink is no longer "a little" smaller.
constexpr int kSmallestCaptionPixels = 10;

// What a walk through the window found.
struct Walk {
  QStringList Texts;           // ShownTexts of every state, each once
  QStringList Cut;             // CutTexts of every state
  QSet<QString> Collisions;    // of every state
  QStringList Messages;        // "caption: text" of every message and error box
  QStringList FileTypes;       // the file dialogs' types as Qt shows them
};

// Texts that read the same in every language: the language menu.
bool SameInEveryLanguage(const QString& shown) {
  for (std::string_view text : {kLanguageMenuTitle, kJapaneseName})
    if (shown.endsWith(QStringLiteral(": ") + Q(text))) return true;
  return false;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  WindowDriver d_;
  Walk english_;
  Walk japanese_;

  // ShownTexts, CutTexts and Collisions of `root` as it stands.
  static void Look(QWidget* root, Walk& walk) {
    QCoreApplication::processEvents();
    for (const QString& text : ShownTexts(root))
      if (!walk.Texts.contains(text)) walk.Texts << text;
    for (const QString& cut : CutTexts(root, kSmallestCaptionPixels))
      if (!walk.Cut.contains(cut)) walk.Cut << cut;
    walk.Collisions |= Collisions(root);
  }

  void LookAtEveryTab(Walk& walk) {
    for (int i = 0; i < d_.resultTabs()->count(); ++i) {
      d_.resultTabs()->setCurrentIndex(i);
      Look(&d_.Window(), walk);
    }
  }

  void WaitForRunEnd() {
    if (!QTest::qWaitFor([this] { return d_.Worker() == nullptr; }, 60000)) qFatal("the run did not end");
  }

  // A run to its end, then every tab.
  void RunAndLook(Walk& walk) {
    d_.Start();
    WaitForRunEnd();
    LookAtEveryTab(walk);
  }

  Walk WalkWindow(Language language) {
    Walk walk;
    UseLanguage(language);
    d_.Open();
    if (!QTest::qWaitForWindowExposed(&d_.Window())) qFatal("window not shown");
    LookAtEveryTab(walk);
    // The menus, open, as a user sees them.
    for (QMenu* menu : d_.Window().findChildren<QMenu*>()) {
      menu->popup(d_.Window().geometry().center());
      Look(menu, walk);
      menu->hide();
    }
    for (DopingMode mode : {DopingMode::DonorsOnly, DopingMode::AcceptorsOnly, DopingMode::Both}) {
      d_.ChooseDopingMode(mode);
      Look(&d_.Window(), walk);
    }
    d_.ChooseSample(Material::Si);
    d_.sampleDetailsCheck()->setChecked(true);
    d_.Selection().OnSampleDetailsToggled();
    Look(&d_.Window(), walk);
    d_.sampleDetailsCheck()->setChecked(false);
    d_.Selection().OnSampleDetailsToggled();

    // n-type under Boltzmann with its warning, then Fermi-Dirac; p-type; intrinsic.
    d_.SetUpDegenerateCase();
    RunAndLook(walk);
    // Spans read off n(T): an energy, then a span without a point.
    d_.resultTabs()->setCurrentIndex(0);
    SpanSelection* span = WindowDriver::ActivationSpan(d_.electronDensityChart());
    span->Select(1000.0 / 600, 1000.0 / 300);
    Look(&d_.Window(), walk);
    span->Select(1000.0 / 19, 1000.0 / 11);
    Look(&d_.Window(), walk);
    d_.ChooseStatistics(Statistics::FermiDirac);
    RunAndLook(walk);
    d_.ChooseStatistics(Statistics::Boltzmann);
    WindowDriver::WriteListRow(d_.donorList(), 1, QStringLiteral("P"), QStringLiteral("1e10"), QStringLiteral("45"));
    RunAndLook(walk);
    WindowDriver::WriteListRow(d_.donorList(), 1, QStringLiteral("P"), QStringLiteral("1e17"), QStringLiteral("45"));
    RunAndLook(walk);

    // A run in progress, paused: the status and the percentage.
    d_.Shots.clear();
    if (!d_.StartPausedAt(3)) qFatal("no pause");
    Look(&d_.Window(), walk);
    d_.Runs().AbortRun();
    WaitForRunEnd();

    // Message and error boxes, and the file dialogs' types.
    ScriptedDialogs& dialogs = d_.Dialogs();
    dialogs.Answers.push_back(MessageResult::No);
    d_.Files().AskToExit();
    d_.SetRange(QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("10"));
    d_.Start();
    d_.SetRange(QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("1e-6"));
    d_.Start();
    dialogs.Answers.push_back(MessageResult::Cancel);
    d_.SetRange(QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("0.001"));
    d_.Start();
    d_.SetRange(QStringLiteral("abc"), QStringLiteral("1000"), QStringLiteral("10"));
    d_.Start();
    d_.SetRange(QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("10"));
    WindowDriver::WriteListRow(d_.donorList(), 1, QStringLiteral("P"), QStringLiteral("x"), QStringLiteral("45"));
    d_.Start();
    d_.donorDensityEdit()->clear();
    d_.Lists().AddDonor();  // no density
    dialogs.FileNames.push_back(std::nullopt);
    Guarded([this] { d_.Files().SaveInputs(); });
    dialogs.FileNames.push_back(std::nullopt);
    Guarded([this] { d_.Files().OpenInputs(); });
    d_.Files().OpenFile(TestData("unknown-statistics.n_p"));
    d_.Files().OpenFile(TestData("negative-gap.n_p"));
    d_.Files().OpenFile(TestData("gap-not-a-number.n_p"));
    WaitForRunEnd();
    Guarded([this] { d_.Exports().ExportCsv(); });
    d_.resultTabs()->setCurrentWidget(d_.resultTable()->parentWidget());  // not a chart
    Guarded([this] { d_.Exports().ExportImage(); });
    d_.resultTabs()->setCurrentIndex(0);
    Guarded([this] { d_.Exports().ExportImage(); });
    for (const ScriptedDialogs::Record& m : dialogs.Messages) walk.Messages << m.Caption + QStringLiteral(": ") + m.Text;
    for (const ScriptedDialogs::FileDialogRecord& f : dialogs.FileDialogs) walk.FileTypes << QtFileFilter(f.Filter);

    // The version and usage dialogs; the window owns them.
    for (QDialog* dialog : {static_cast<QDialog*>(new AboutDialog(&d_.Window())),
                            static_cast<QDialog*>(new UsageDialog(&d_.Window()))}) {
      dialog->show();
      if (!QTest::qWaitForWindowExposed(dialog)) qFatal("dialog not shown");
      Look(dialog, walk);
      dialog->hide();
    }
    d_.Close();
    UseLanguage(Language::Japanese);
    return walk;
  }

 private slots:
  void initTestCase() {
    // The saved choice of language goes to a scratch place, emptied here.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("olvasti"), QStringLiteral("olvasti")).clear();
    english_ = WalkWindow(Language::English);
    japanese_ = WalkWindow(Language::Japanese);
  }

  void cleanup() {
    d_.Close();
    UseLanguage(Language::Japanese);
    QSettings(QStringLiteral("olvasti"), QStringLiteral("olvasti")).clear();
  }

  // ---- the walk in English

  void englishLeavesNoJapanese() {
    QStringList japanese;
    for (const QStringList* texts : {&english_.Texts, &english_.Messages, &english_.FileTypes})
      for (const QString& text : *texts)
        // The language menu's title reads the same wherever it is quoted
        // (the usage text names it).
        if (HasJapanese(QString(text).remove(Q(kLanguageMenuTitle))) && !SameInEveryLanguage(text))
          japanese << text;
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(u'\n')));
    // The walk saw what it was meant to see, in English.
    for (const char* seen : {": Olvasti", "runButton: Run", "boltzmannWarningLabel: At T = 100–980 K",
                             "fermiLevelChart: Fermi level vs. temperature (Fermi-Dirac statistics)",
                             "conductionTypeEdit: Intrinsic", "conductionTypeEdit: p-type",
                             "usageText: What this program does", "versionLabel: Version 2.1",
                             "languageMenu: 言語 / Language", "englishAction: English"}) {
      const QString text = QString::fromUtf8(seen);
      QVERIFY2(std::any_of(english_.Texts.begin(), english_.Texts.end(),
                           [&](const QString& t) { return t.startsWith(text); }),
               seen);
    }
    QVERIFY(english_.Texts.contains(QStringLiteral("licenceLabel: ") + Q(kEnglishLicenceLine)));
    QVERIFY(english_.Messages.size() >= 12);
    QVERIFY(english_.FileTypes.contains(QStringLiteral("Olvasti inputs (*.n_p)")));
  }

  // The English keeps every control where it is: no text is cut, and no
  // control runs into another that the Japanese keeps apart.
  void englishFitsTheLayout() {
    QVERIFY2(english_.Cut.isEmpty(), qPrintable(english_.Cut.join(u'\n')));
    QStringList added;
    for (const QString& c : english_.Collisions)
      if (!japanese_.Collisions.contains(c)) added << c;
    added.sort();
    QVERIFY2(added.isEmpty(), qPrintable(added.join(u'\n')));
  }

  // The file types keep their patterns: Save still adds ".n_p".
  void englishFileTypesKeepTheirPatterns() {
    const auto patterns = [](const QString& types) {
      static const QRegularExpression inParentheses(QStringLiteral("\\(([^)]*)\\)"));
      QStringList found;
      for (const auto& m : inParentheses.globalMatch(types)) found << m.captured(1);
      return found;
    };
    QCOMPARE(english_.FileTypes.size(), japanese_.FileTypes.size());
    QVERIFY(english_.FileTypes.size() >= 3);  // .n_p twice, .csv, images
    for (qsizetype i = 0; i < english_.FileTypes.size(); ++i)
      QCOMPARE(patterns(english_.FileTypes[i]), patterns(japanese_.FileTypes[i]));
  }

  // ---- the walk in Japanese: the texts of the window as they always read

  void japaneseAsAlways() {
    QStringList texts;
    for (const QString& t : japanese_.Texts)
      if (HasJapanese(t)) texts << t.section(u'\n', 0, 0);
    const QStringList expected = ExpectedJapanese();
    // Every difference at once, each on its own line.
    QStringList differences;
    for (const QString& t : expected)
      if (!texts.contains(t)) differences << QStringLiteral("missing: ") + t;
    for (const QString& t : texts)
      if (!expected.contains(t)) differences << QStringLiteral("new: ") + t;
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    QCOMPARE(japanese_.Messages, ExpectedJapaneseMessages());
  }

  // ---- Qt's own texts

  void qtOwnTextsFollowTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("English") << int(Language::English) << QStringList{"&No", "&Yes"};
    QTest::newRow("Japanese") << int(Language::Japanese) << QStringList{"いいえ(&N)", "はい(&Y)"};
  }

  void qtOwnTextsFollowTheLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, buttons);
    UseLanguage(Language(language));
    SetDialogService(nullptr);
    QWidget owner;
    QStringList texts;
    bool fit = true;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons()) {
        texts << b->text();
        fit = fit && CaptionFits(b);
      }
      box->buttons().front()->click();
    });
    Dialogs().MessageBox(&owner, Tr(kExitQuestion), Tr(kExitCaption), MessageButtons::YesNo);
    texts.sort();
    QCOMPARE(texts, buttons);
    QVERIFY(fit);
    // The file dialog: its own words and our file type.
    QStringList shown;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      shown = ShownTexts(dialog);
      dialog->reject();
    });
    Dialogs().GetOpenFileName(&owner, Tr(OLVASTI_TR_NOOP("Olvasti", "np(*.n_p)|*.n_p")), QString());
    QVERIFY(!shown.isEmpty());
    if (Language(language) == Language::English) {
      for (const QString& text : shown) QVERIFY2(!HasJapanese(text), qPrintable(text));
      QVERIFY2(shown.join(u'\n').contains(QStringLiteral("Olvasti inputs (*.n_p)")), qPrintable(shown.join(u'\n')));
    }
  }

  // ---- the language menu

  void languageMenuItems() {
    d_.Open();
    QMenu* menu = d_.Find<QMenu>("languageMenu");
    QCOMPARE(menu->title(), QStringLiteral("言語 / Language"));
    QStringList items;
    for (QAction* a : menu->actions()) {
      items << a->text();
      QVERIFY(a->isCheckable());
      QVERIFY(a->actionGroup() && a->actionGroup()->isExclusive());
    }
    QCOMPARE(items, (QStringList{"日本語", "English"}));
    QVERIFY(d_.Action("japaneseAction")->isChecked());
    // Beside the menus, not among them.
    QVERIFY(!d_.Window().menuBar()->actions().contains(menu->menuAction()));
    QCOMPARE(d_.Window().menuBar()->cornerWidget(Qt::TopRightCorner), d_.Find<QMenuBar>("languageMenuBar"));
  }

  // A choice is saved for the next start and said in the language chosen;
  // the window keeps its language until then.
  void languageChoiceIsSaved_data() {
    QTest::addColumn<int>("inForce");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("English from Japanese")
        << int(Language::Japanese) << int(Language::English)
        << QStringList{"Olvasti will be in English from its next start."};
    QTest::newRow("Japanese from English")
        << int(Language::English) << int(Language::Japanese)
        << QStringList{"次に起動したときから日本語で表示します。"};
    QTest::newRow("the language in force") << int(Language::English) << int(Language::English) << QStringList{};
  }

  void languageChoiceIsSaved() {
    QFETCH(int, inForce);
    QFETCH(int, chosen);
    QFETCH(QStringList, messages);
    UseLanguage(Language(inForce));
    d_.Open();
    const QString title = d_.Window().windowTitle();
    QCOMPARE(d_.Action("englishAction")->isChecked(), Language(inForce) == Language::English);
    d_.Action(Language(chosen) == Language::English ? "englishAction" : "japaneseAction")->trigger();
    QCOMPARE(SavedLanguage(), std::optional(Language(chosen)));
    QCOMPARE(d_.Messages(), messages);
    QCOMPARE(d_.Action("englishAction")->isChecked(), Language(chosen) == Language::English);
    QCOMPARE(d_.Window().windowTitle(), title);
    QCOMPARE(LanguageInUse(), Language(inForce));
  }

  // ---- the translation of a composed message

  void messagePartsTranslated() {
    UseLanguage(Language::English);
    // Words translated, a name the user typed as typed.
    QCOMPARE(Tr(Message{kListCellName, {Words(kDonorListTitles[0]), Verbatim("12"), Words(kListCellQuantities[1])}}),
             QStringLiteral("Donor list, row 12, level"));
    QCOMPARE(Tr(Message{kNotANumberMessage, {Verbatim("密度%1")}}),
             QStringLiteral("'密度%1' is not a floating-point number"));
    QCOMPARE(Tr(NotFinitePointMessage(300)),
             QStringLiteral("At T = 300 K the results (n, p, EF, Eg) were not finite. "
                            "The calculation stopped there. Check the values under Details"));
    QCOMPARE(Tr("not marked"), QStringLiteral("not marked"));
    QCOMPARE(TrIn(Language::Japanese, kStatusIdle), QStringLiteral("待機中"));
    UseLanguage(Language::Japanese);
    QCOMPARE(Tr(kStatusIdle), QStringLiteral("待機中"));
    QCOMPARE(TrIn(Language::English, kStatusIdle), QStringLiteral("Idle"));
  }

  // What escaped a run comes from the runner, which has no translator: the
  // window shows a text of ours in the language in force.
  void runFailureInTheLanguageInForce() {
    UseLanguage(Language::English);
    d_.Open();
    // As the controller reports a body that threw.
    auto& controller = const_cast<RunController&>(d_.Runs().Controller());
    emit controller.RunFailed(Q(kUnexpectedErrorMessage));
    emit controller.RunFailed(QStringLiteral("std::bad_alloc"));
    const QStringList texts = d_.Dialogs().Texts();
    d_.Close();
    UseLanguage(Language::Japanese);
    QCOMPARE(texts, (QStringList{ErrorBoxText(QStringLiteral("An unexpected error occurred")),
                                 ErrorBoxText(QStringLiteral("std::bad_alloc"))}));
  }

 private:
  static QStringList ExpectedJapanese();
  static QStringList ExpectedJapaneseMessages();
};

// Each text as "objectName: first line", in the order the walk meets them.
QStringList LanguageTest::ExpectedJapanese() {
  return {
      QStringLiteral(": Olvastiのプログラム"),
      QStringLiteral("resultTabs: 電子濃度"),
      QStringLiteral("resultTabs: 正孔濃度"),
      QStringLiteral("resultTabs: フェルミ準位"),
      QStringLiteral("resultTabs: バンドギャップ"),
      QStringLiteral("resultTabs: イオン化"),
      QStringLiteral("resultTabs: 輸送"),
      QStringLiteral("resultTabs: 結果"),
      QStringLiteral("resultTabs: 値入れ"),
      QStringLiteral("conductionTypeLabel: ｐｎ判定"),
      QStringLiteral("majorityCarrierLabel: 多数キャリヤ"),
      QStringLiteral("ionisationChart: イオン化率の温度依存性"),
      QStringLiteral("ionisationChart: 温度　1000/T  [1000/K]"),
      QStringLiteral("ionisationChart: イオン化率"),
      QStringLiteral("transportChart: 抵抗率の温度依存性"),
      QStringLiteral("transportChart: 温度　1000/T  [1000/K]"),
      QStringLiteral("transportQuantityLabel: 表示する量"),
      QStringLiteral("transportQuantityBox: 抵抗率 ρ"),
      QStringLiteral("transportQuantityBox: 導電率 σ"),
      QStringLiteral("transportQuantityBox: 移動度 μn, μp"),
      QStringLiteral("transportQuantityBox: ホール係数 |R_H|"),
      QStringLiteral("hallFactorLabel: ホール因子 r_H"),
      QStringLiteral("bandGapChart: バンドギャップの温度依存性"),
      QStringLiteral("bandGapChart: 温度　1000/T  [1000/K]"),
      QStringLiteral("fermiLevelChart: フェルミ準位の温度依存性"),
      QStringLiteral("fermiLevelChart: 温度　1000/T  [1000/K]"),
      QStringLiteral("bandLinesCheck: バンド端と不純物準位を表示"),
      QStringLiteral("holeDensityChart: 正孔濃度の温度依存性"),
      QStringLiteral("holeDensityChart: 温度　1000/T  [1000/K]"),
      QStringLiteral("donorListLabel: ドナー"),
      QStringLiteral("addDonorButton: 追加"),
      QStringLiteral("deleteDonorButton: 削除"),
      QStringLiteral("donorList: ドナー"),
      QStringLiteral("donorList: ドナー密度ND"),
      QStringLiteral("donorList: ドナー準位ΔED"),
      QStringLiteral("acceptorListLabel: アクセプタ"),
      QStringLiteral("addAcceptorButton: 追加"),
      QStringLiteral("deleteAcceptorButton: 削除"),
      QStringLiteral("acceptorList: アクセプタ"),
      QStringLiteral("acceptorList: アクセプタ密度NA"),
      QStringLiteral("acceptorList: アクセプタ準位ΔEA"),
      QStringLiteral("electronDensityChart: 電子濃度の温度依存性"),
      QStringLiteral("electronDensityChart: 活性化エネルギーを求める範囲を選ぶ"),
      QStringLiteral("holeDensityChart: 活性化エネルギーを求める範囲を選ぶ"),
      QStringLiteral("electronDensityChart: 温度　1000/T  [1000/K]"),
      QStringLiteral(": ドナーのみ"),
      QStringLiteral(": アクセプタのみ"),
      QStringLiteral(": ドナーとアクセプタ"),
      QStringLiteral("impurityEntryBox: ドナー,アクセプタ"),
      QStringLiteral("donorDensityLabel: ドナー密度ND"),
      QStringLiteral("donorLevelLabel: ドナー準位ΔED"),
      QStringLiteral("acceptorDensityLabel: アクセプタ密度NA"),
      QStringLiteral("acceptorLevelLabel: アクセプタ準位ΔEA"),
      QStringLiteral("runButton: 実行"),
      QStringLiteral("clearButton: クリア"),
      QStringLiteral("temperatureRangeBox: 温度範囲"),
      QStringLiteral("startTemperatureLabel: 開始値"),
      QStringLiteral("endTemperatureLabel: 終了値"),
      QStringLiteral("temperatureStepLabel: 増加幅"),
      QStringLiteral("abortButton: 中止"),
      QStringLiteral("pauseButton: 一時停止"),
      QStringLiteral("resumeButton: 再開"),
      QStringLiteral("sampleSelectionBox: 試料選択とドナー、アクセプタの選択"),
      QStringLiteral("sampleCombo: 試料"),
      QStringLiteral("sampleDetailsCheck: 試料詳細"),
      QStringLiteral("donorSpeciesLabel: ドナー１"),
      QStringLiteral("donorSpeciesCombo: ドナー"),
      QStringLiteral("acceptorSpeciesLabel: アクセプタ１"),
      QStringLiteral("acceptorSpeciesCombo: アクセプタ"),
      QStringLiteral("keepTypedLevelsCheck: 連動"),
      QStringLiteral("sampleDetailsBox: 試料詳細"),
      QStringLiteral("electronMassKeyTextLabel: 電子の有効質量"),
      QStringLiteral("holeMassKeyTextLabel: 正孔の有効質量"),
      QStringLiteral("restMassKeyTextLabel: 電子の静止質量"),
      QStringLiteral("valleyKeyTextLabel: 伝導帯の等価な谷の数"),
      QStringLiteral(": 待機中"),
      QStringLiteral(": ファイル(&F)"),
      QStringLiteral(": オプション(&O)"),
      QStringLiteral(": ヘルプ(&H)"),
      QStringLiteral(": エクスポート(&X)"),
      QStringLiteral("fileMenu: ファイル(&F)"),
      QStringLiteral("saveAction: 保存"),
      QStringLiteral("openAction: 開く"),
      QStringLiteral("exitAction: 終了"),
      QStringLiteral(": 計算(&R)"),
      QStringLiteral("runMenu: 計算(&R)"),
      QStringLiteral(": 結果(&K)"),
      QStringLiteral("keptMenu: 結果(&K)"),
      QStringLiteral("keepAction: この結果を残す"),
      QStringLiteral("keptRunsAction: 残した結果…"),
      QStringLiteral("compareAction: 比較用に開く…"),
      QStringLiteral("measuredAction: 測定データを開く…"),
      QStringLiteral("fitAction: ドーピングを測定値に合わせる…"),
      QStringLiteral("removeKeptAction: 残した結果をすべて削除"),
      QStringLiteral("runAction: 実行"),
      QStringLiteral("pauseAction: 一時停止／再開"),
      QStringLiteral("abortAction: 中止"),
      QStringLiteral("optionsMenu: オプション(&O)"),
      QStringLiteral("defaultValuesAction: デフォルト値"),
      QStringLiteral("defaultExampleAction: デフォルト"),
      QStringLiteral("materialsAction: 材料…"),
      QStringLiteral("resetSettingsAction: 設定を既定に戻す"),
      QStringLiteral(": 統計"),
      QStringLiteral("statisticsMenu: 統計"),
      QStringLiteral("boltzmannAction: ボルツマン近似"),
      QStringLiteral("fermiDiracAction: フェルミ・ディラック統計"),
      QStringLiteral(": 高濃度効果"),
      QStringLiteral("heavyDopingMenu: 高濃度効果"),
      QStringLiteral("levelLoweringAction: 準位低下"),
      QStringLiteral("gapNarrowingAction: 禁制帯幅縮小"),
      QStringLiteral("helpMenu: ヘルプ(&H)"),
      QStringLiteral("aboutAction: バージョン"),
      QStringLiteral("usageAction: 使い方"),
      QStringLiteral("exportMenu: エクスポート(&X)"),
      QStringLiteral("exportCsvAction: 結果をCSVで保存…"),
      QStringLiteral("exportRunsCsvAction: 表示中の結果をすべてCSVで保存…"),
      QStringLiteral("exportImageAction: グラフを画像で保存…"),
      QStringLiteral("languageMenuBar: 言語 / Language"),
      QStringLiteral("languageMenu: 言語 / Language"),
      QStringLiteral("japaneseAction: 日本語"),
      QStringLiteral(": 言語 / Language"),
      QStringLiteral("impurityEntryBox: ドナーのみ"),
      QStringLiteral("donorSpeciesLabel: ドナー1"),
      QStringLiteral("impurityEntryBox: アクセプタのみ"),
      QStringLiteral("acceptorSpeciesLabel: アクセプタ1"),
      QStringLiteral("holeDensityChart: 正孔濃度の温度依存性（ボルツマン近似）"),
      QStringLiteral("fermiLevelChart: フェルミ準位の温度依存性（ボルツマン近似）"),
      QStringLiteral("bandGapChart: バンドギャップの温度依存性（ボルツマン近似）"),
      QStringLiteral("resultTable: 温度Ｔ[K]"),
      QStringLiteral("resultTable: フェルミ準位EF[eV]"),
      QStringLiteral("resultTable: 禁制帯幅Eg[eV]"),
      QStringLiteral("conductionTypeEdit: n形半導体"),
      QStringLiteral("majorityCarrierEdit: 電子"),
      QStringLiteral("electronDensityChart: 電子濃度の温度依存性（ボルツマン近似）"),
      QStringLiteral("ionisationChart: イオン化率の温度依存性（ボルツマン近似）"),
      QStringLiteral("transportChart: 抵抗率の温度依存性（ボルツマン近似）"),
      QStringLiteral("ionisationChart: P (ドナー1)"),
      QStringLiteral("ionisationChart: B (アクセプタ1)"),
      QStringLiteral("electronDensityChart: Ea = 30.8 meV (300–600 K, 31点)"),
      QStringLiteral("electronDensityChart: n: T = 11〜19 K の範囲に使える点（濃度が正の点）がなく、活性化エネルギーが求まりません。2点以上を含む範囲を選んでください。"),
      QStringLiteral("boltzmannWarningLabel: T = 100〜980 K で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立たないので、フェルミ・ディラック統計に高濃度効果（準位の低下）を加えて計算してください。"),
      QStringLiteral("boltzmannWarningLabel: 不純物の密度 1.0E+19 cm^-3 は Mott 密度 4.3E+18 cm^-3 を超えるので、準位を固定した結果は金属的な実際の試料と合わず、高濃度効果（準位の低下）を入れて計算する必要があります。"),
      QStringLiteral("percentLabel: 完 了"),
      QStringLiteral("holeDensityChart: 正孔濃度の温度依存性（フェルミ・ディラック統計）"),
      QStringLiteral("fermiLevelChart: フェルミ準位の温度依存性（フェルミ・ディラック統計）"),
      QStringLiteral("bandGapChart: バンドギャップの温度依存性（フェルミ・ディラック統計）"),
      QStringLiteral("electronDensityChart: 電子濃度の温度依存性（フェルミ・ディラック統計）"),
      QStringLiteral("ionisationChart: イオン化率の温度依存性（フェルミ・ディラック統計）"),
      QStringLiteral("transportChart: 抵抗率の温度依存性（フェルミ・ディラック統計）"),
      QStringLiteral("conductionTypeEdit: p形半導体"),
      QStringLiteral("majorityCarrierEdit: 正孔"),
      QStringLiteral("conductionTypeEdit: 真性半導体"),
      QStringLiteral("majorityCarrierEdit: 電子？正孔？"),
      QStringLiteral(": 一時停止中"),
      QStringLiteral("percentLabel: 1 %　"),
      QStringLiteral(": バージョン情報"),
      QStringLiteral("versionLabel: バージョン2.1"),
      QStringLiteral("licenceLabel: ") + Q(kJapaneseLicenceLine),
      QStringLiteral(": 使い方"),
      QStringLiteral("usageText: このプログラムでできること"),
  };
}

// "caption: text" of each message and error box of the walk, in order.
QStringList LanguageTest::ExpectedJapaneseMessages() {
  return {
      QStringLiteral("終了: 終了してよろしいですか。"),
      QStringLiteral("Olvastiのプログラム: 終了値を開始値より大きくしてください。"),
      QStringLiteral("Olvastiのプログラム: 計算する温度の点が多すぎます（990,000,001 点）。一度に計算できるのは 20,000,000 点までです。増加幅を大きくしてください。"),
      QStringLiteral("お知らせ: 990,001 点の計算には約 31 秒かかりますが、続けてよろしいですか。"),
      QStringLiteral("Olvastiのプログラム: 'abc' は浮動小数点数ではありません。\n開始値 を確かめてください。"),
      QStringLiteral("Olvastiのプログラム: 'x' は浮動小数点数ではありません。\nドナー 1行目の密度 を確かめてください。"),
      QStringLiteral("Olvastiのプログラム: 値が入力されていません。"),
      QStringLiteral("警告: 保存しませんでした。"),
      QStringLiteral("警告: ファイルが開けませんでした。"),
      QStringLiteral("Olvastiのプログラム: ") + TestData("unknown-statistics.n_p") +
          QStringLiteral(" の 23 行目には統計の名前（FermiDirac か Boltzmann）が必要ですが、'Fermi-Dirac' がありました。"),
      QStringLiteral("Olvastiのプログラム: T = 610 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。"),
      QStringLiteral("Olvastiのプログラム: T = 300 K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。ここで計算を止めました。試料詳細の値を確かめてください。"),
      QStringLiteral("Olvastiのプログラム: グラフのタブ（電子濃度・正孔濃度・フェルミ準位・バンドギャップ・イオン化・輸送）を開いてから保存してください。"),
  };
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
