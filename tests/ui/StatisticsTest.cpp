// SPDX-License-Identifier: GPL-3.0-or-later
// Carrier statistics in the window: the options menu's choice, the run that
// takes it, the chart titles that name the statistics of the results shown,
// and the warning and shaded span after a Boltzmann run that leaves the
// approximation's ground.
#include <QtTest>

#include <QFontMetrics>
#include <QMenu>

#include "WindowDriver.h"
#include "core/physics/BoltzmannValidity.h"
#include "core/physics/Solver.h"
#include "widgets/ShadedSpanOverlay.h"
#include "widgets/Translation.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

const QString kBoltzmannName = QStringLiteral("ボルツマン近似");
const QString kFermiDiracName = QStringLiteral("フェルミ・ディラック統計");
const QStringList kPlainTitles{"電子濃度の温度依存性", "正孔濃度の温度依存性",
                               "フェルミ準位の温度依存性", "バンドギャップの温度依存性",
                               "イオン化率の温度依存性"};

// The five chart titles naming `name`, or plain for an empty name.
QStringList Titles(const QString& name) {
  QStringList titles;
  for (const QString& t : kPlainTitles) titles << (name.isEmpty() ? t : t + u'（' + name + u'）');
  return titles;
}

// Its P 1e19 is above the Mott density of a 45 meV donor (4.3e18): after any
// run with fixed levels the window says so, and the 3kT warning asks for the
// heavy-doping effects too.
const QString kMottNote =
    QStringLiteral("不純物の密度 1.0E+19 cm^-3 は Mott 密度 4.3E+18 cm^-3 を超えるので、準位を固定した結果は金属的な"
                   "実際の試料と合わず、高濃度効果（準位の低下）を入れて計算する必要があります。");
const QString kDegenerateWarning = QStringLiteral(
    "T = 100〜980 K で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立たないので、"
    "フェルミ・ディラック統計に高濃度効果（準位の低下）を加えて計算してください。\n") + kMottNote;

}  // namespace

class StatisticsTest : public QObject {
  Q_OBJECT

  WindowDriver d_;

  QStringList ShownTitles() const {
    QStringList titles;
    for (const SeriesChart* c : d_.TitledCharts()) titles << c->Title();
    return titles;
  }

  // Every kept point against the solver under `statistics`.
  void ExpectKeptPointsOf(Statistics statistics) const {
    const auto& kept = d_.Results().KeptResults();
    QCOMPARE(kept.size(), std::size_t(100));
    for (std::size_t i : {std::size_t(0), std::size_t(29), std::size_t(99)}) {
      const ShownPoint expected = ShownUnits(DegeneratePoint(10.0 * double(i + 1), statistics));
      const ShownPoint shown = kept[i].Shown();
      QCOMPARE(shown.T, expected.T);
      QCOMPARE(shown.n, expected.n);
      QCOMPARE(shown.p, expected.p);
      QCOMPARE(shown.EF, expected.EF);
    }
  }

  bool WarningShown() const { return d_.Results().Notice().WarningShown(); }
  const ShadedSpanOverlay& Span() const { return d_.Results().Notice().Span(); }

 private slots:
  void init() { d_.Open(); }
  void cleanup() { d_.Close(); }

  // ---- the choice

  void menuHoldsTwoExclusiveItemsBoltzmannFirst() {
    auto* menu = d_.Find<QMenu>("statisticsMenu");
    QCOMPARE(menu->title(), QStringLiteral("統計"));
    // In the options menu, after the two defaults' items.
    QCOMPARE(d_.Find<QMenu>("optionsMenu")->actions().indexOf(menu->menuAction()), 2);
    QAction* boltzmann = d_.Action("boltzmannAction");
    QAction* fermiDirac = d_.Action("fermiDiracAction");
    QCOMPARE(menu->actions(), (QList<QAction*>{boltzmann, fermiDirac}));
    QCOMPARE(boltzmann->text(), kBoltzmannName);
    QCOMPARE(fermiDirac->text(), kFermiDiracName);
    QVERIFY(boltzmann->isCheckable() && fermiDirac->isCheckable());
    QVERIFY(boltzmann->isChecked());
    QVERIFY(!fermiDirac->isChecked());

    fermiDirac->trigger();
    QVERIFY(fermiDirac->isChecked());
    QVERIFY(!boltzmann->isChecked());
    QCOMPARE(d_.ChosenStatistics(), Statistics::FermiDirac);
    // Picking the checked item again keeps it: one is always chosen.
    fermiDirac->trigger();
    QVERIFY(fermiDirac->isChecked());
    boltzmann->trigger();
    QVERIFY(boltzmann->isChecked());
    QVERIFY(!fermiDirac->isChecked());
  }

  // ---- the run

  void fermiDiracRunGivesTheFermiDiracNumbers() {
    d_.SetUpDegenerateCase();
    d_.ChooseStatistics(Statistics::FermiDirac);
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    ExpectKeptPointsOf(Statistics::FermiDirac);
    // Degenerate: the two statistics differ at 300 K.
    QVERIFY(ShownUnits(DegeneratePoint(300, Statistics::FermiDirac)).n !=
            ShownUnits(DegeneratePoint(300, Statistics::Boltzmann)).n);
    QCOMPARE(ShownTitles(), Titles(kFermiDiracName));
    // No 3kT warning; the note of the fixed levels stays.
    QCOMPARE(d_.boltzmannWarningLabel()->text(), kMottNote);
    QVERIFY(!Span().Shown());
  }

  void choiceDuringARunWaitsForTheNextRun() {
    d_.SetUpDegenerateCase();
    d_.ChooseStatistics(Statistics::FermiDirac);
    d_.AtPoint = [this](int k) {
      if (k == 10) d_.ChooseStatistics(Statistics::Boltzmann);
    };
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    d_.AtPoint = nullptr;
    ExpectKeptPointsOf(Statistics::FermiDirac);
    // The titles name the results shown, not the menu.
    QCOMPARE(d_.ChosenStatistics(), Statistics::Boltzmann);
    QCOMPARE(ShownTitles(), Titles(kFermiDiracName));

    d_.Start();
    WAIT_FOR_RUN_END(d_);
    ExpectKeptPointsOf(Statistics::Boltzmann);
    QCOMPARE(ShownTitles(), Titles(kBoltzmannName));
  }

  void titlesNameTheResultsShownOnly() {
    QCOMPARE(ShownTitles(), kPlainTitles);
    d_.SetUpWorkedCase();
    d_.Start();
    // From the run's start on.
    QCOMPARE(ShownTitles(), Titles(kBoltzmannName));
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(ShownTitles(), Titles(kBoltzmannName));
    d_.Runs().ClearResults();
    QCOMPARE(ShownTitles(), kPlainTitles);
  }

  // The longest title fits its chart, in the title's own font.
  void titlesFitTheCharts() {
    d_.ChooseStatistics(Statistics::FermiDirac);
    d_.SetUpWorkedCase();
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    for (SeriesChart* chart : d_.TitledCharts()) {
      auto* title = qobject_cast<QCPTextElement*>(chart->plotLayout()->element(0, 0));
      QVERIFY(title);
      QCOMPARE(title->text(), chart->Title());
      const int width = QFontMetrics(title->font()).horizontalAdvance(title->text());
      QVERIFY2(width <= chart->width() - 16, qPrintable(QString::number(width)));
    }
  }

  // ---- the warning

  void degenerateBoltzmannRunWarnsAfterItsEnd() {
    d_.SetUpDegenerateCase();
    bool shownDuringRun = false;
    d_.AtPoint = [&](int) { shownDuringRun |= WarningShown() || Span().Shown(); };
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    d_.AtPoint = nullptr;
    QVERIFY(!shownDuringRun);
    QVERIFY(d_.Dialogs().Messages.empty());  // no dialog
    QVERIFY(WarningShown());
    QLabel* label = d_.boltzmannWarningLabel();
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), kDegenerateWarning);
    // The core's own text for the same span.
    ValiditySpans spans;
    for (int i = 1; i <= 100; ++i) spans.Add(DegeneratePoint(10.0 * i, Statistics::Boltzmann));
    QCOMPARE(label->text(), QString::fromStdString(BoltzmannWarning(spans, true).Format()) + u'\n' + kMottNote);
    // Shaded over 1000/T of 980 K to 100 K on the Fermi-level chart.
    QVERIFY(Span().Shown());
    QCOMPARE(Span().Spans(), (std::vector<ShadedSpanOverlay::Span>{{1000.0 / 980, 1000.0 / 100}}));
    QCOMPARE(Span().parentPlot(), d_.fermiLevelChart());
    ExpectKeptPointsOf(Statistics::Boltzmann);
  }

  // Whole, on the window, and clear of every control but the sample details,
  // which cover it as they cover the impurity entry.
  void warningFitsWithoutMovingAControl() {
    d_.SetUpDegenerateCase();
    QList<QWidget*> siblings;
    QList<QRect> places;
    for (QWidget* w : d_.boltzmannWarningLabel()->parentWidget()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
      siblings << w;
      places << w->geometry();
    }
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QLabel* label = d_.boltzmannWarningLabel();
    QVERIFY(label->isVisible());
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    for (qsizetype i = 0; i < siblings.size(); ++i) {
      QWidget* w = siblings[i];
      if (w == label) continue;
      QCOMPARE(w->geometry(), places[i]);
      if (w->isVisible())
        QVERIFY2(!w->geometry().intersects(label->geometry()), qPrintable(w->objectName()));
    }
    // Room for the longest text, in either language: five spans with six
    // digits at both ends, and more after them.
    const Message longest = BoltzmannWarning([] {
      ValiditySpans s;
      CarrierPoint fails;
      fails.Eg = 1e-30;  // any EF is then beyond Ec
      CarrierPoint holds;
      holds.T = 300;
      holds.Eg = 1.8e-19;
      holds.EF = 0.9e-19L;  // midgap, 22 kT from either edge
      for (int i = 0; i < 6; ++i) {
        fails.T = 123.457;
        s.Add(fails);
        fails.T = 999.999;
        s.Add(fails);
        s.Add(holds);
      }
      return s;
    }());
    const QString japanese = QString::fromStdString(longest.Format());
    QCOMPARE(japanese.count(QStringLiteral("123.457〜999.999 K")), 5);
    QVERIFY(japanese.contains(QStringLiteral("K, … で")));
    // The label lies in the input panel, which ends above the status bar.
    const int room = label->parentWidget()->height() - label->y();
    for (const Language language : {Language::Japanese, Language::English}) {
      UseLanguage(language);
      label->setText(Tr(longest));
      QVERIFY2(label->heightForWidth(label->width()) <= room, qPrintable(label->text()));
    }
    QVERIFY(label->text().startsWith(QStringLiteral("At T = 123.457–999.999 K, 123.457–999.999 K, ")));
    UseLanguage(Language::Japanese);
  }

  // Ge with arsenic 3e17 leaves the Boltzmann ground at 30 to 180 K and at
  // 790 to 1000 K: both spans named and shaded, the valid points between
  // them neither.
  void warningNamesAndShadesEachSpan() {
    d_.OpenFile(TestData("germanium-arsenic.n_p"));  // Open runs it
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.electronDensityChart()->PointCount(), 100);
    QVERIFY(WarningShown());
    QCOMPARE(d_.boltzmannWarningLabel()->text(),
             QStringLiteral("T = 30〜180 K, 790〜1000 K で EF がバンド端から 3kT 以内にあり、"
                            "ボルツマン近似が成り立ちません。フェルミ・ディラック統計で計算してください。"));
    QCOMPARE(Span().Spans(), (std::vector<ShadedSpanOverlay::Span>{{1000.0 / 180, 1000.0 / 30},
                                                                   {1000.0 / 1000, 1000.0 / 790}}));
  }

  void noWarningWhereBoltzmannHolds_data() {
    QTest::addColumn<bool>("degenerate");
    QTest::addColumn<bool>("fermiDirac");
    QTest::newRow("lightly doped, Boltzmann") << false << false;
    QTest::newRow("degenerate, Fermi-Dirac") << true << true;
  }
  void noWarningWhereBoltzmannHolds() {
    QFETCH(bool, degenerate);
    QFETCH(bool, fermiDirac);
    if (degenerate) d_.SetUpDegenerateCase();
    else d_.SetUpWorkedCase();
    if (fermiDirac) d_.ChooseStatistics(Statistics::FermiDirac);
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(d_.electronDensityChart()->PointCount(), 100);
    // The degenerate sample keeps the note of its fixed levels, no more.
    QCOMPARE(WarningShown(), degenerate);
    QCOMPARE(d_.boltzmannWarningLabel()->isVisible(), degenerate);
    if (degenerate) QCOMPARE(d_.boltzmannWarningLabel()->text(), kMottNote);
    QVERIFY(!Span().Shown());
  }

  void nextRunOrClearTakesTheWarningAway_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("clear") << "clear";
    QTest::newRow("Fermi-Dirac run") << "fermi-dirac";
    QTest::newRow("lightly doped run") << "light";
    QTest::newRow("same run again") << "again";
  }
  void nextRunOrClearTakesTheWarningAway() {
    QFETCH(QString, then);
    d_.SetUpDegenerateCase();
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QVERIFY(WarningShown());
    if (then == QLatin1String("clear")) {
      d_.clearButton()->click();
    } else {
      if (then == QLatin1String("fermi-dirac")) d_.ChooseStatistics(Statistics::FermiDirac);
      if (then == QLatin1String("light")) d_.SetUpWorkedCase();
      d_.Start();
      // Gone as the run starts.
      QVERIFY(!WarningShown());
      QVERIFY(!Span().Shown());
      WAIT_FOR_RUN_END(d_);
    }
    const bool again = then == QLatin1String("again");
    // After a Fermi-Dirac run of the same sample only the note of its fixed
    // levels is said.
    const bool fermiDirac = then == QLatin1String("fermi-dirac");
    QCOMPARE(WarningShown(), again || fermiDirac);
    QCOMPARE(Span().Shown(), again);
    if (again) QCOMPARE(d_.boltzmannWarningLabel()->text(), kDegenerateWarning);
    if (fermiDirac) QCOMPARE(d_.boltzmannWarningLabel()->text(), kMottNote);
  }

  // A start request refused after the results were emptied (a list cell
  // that is no number) leaves no warning beside the empty charts.
  void refusedStartTakesTheWarningAway() {
    d_.SetUpDegenerateCase();
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QVERIFY(WarningShown());
    d_.donorList()->SetCells(1, 1, QStringLiteral("x"));
    d_.Start();
    QCOMPARE(d_.Dialogs().Messages.size(), std::size_t(1));
    QVERIFY(!d_.RunInProgress());
    QCOMPARE(d_.electronDensityChart()->PointCount(), 0);
    QVERIFY(!WarningShown());
    QVERIFY(!Span().Shown());
    QCOMPARE(ShownTitles(), kPlainTitles);
  }

  // An aborted run warns about the points it showed.
  void abortedRunWarnsAboutItsPoints() {
    d_.SetUpDegenerateCase();
    d_.AtPoint = [this](int k) {
      if (k == 30) d_.Runs().AbortRun();
    };
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    d_.AtPoint = nullptr;
    const int shown = d_.electronDensityChart()->PointCount();
    QVERIFY(shown >= 30 && shown < 100);
    QVERIFY(WarningShown());
    const double last = 10.0 * shown;
    QCOMPARE(d_.boltzmannWarningLabel()->text(),
             QString(kDegenerateWarning).replace(QStringLiteral("980"), QString::number(last)));
    QCOMPARE(Span().Spans(), (std::vector<ShadedSpanOverlay::Span>{{1000.0 / last, 1000.0 / 100}}));
  }
};

QTEST_MAIN(StatisticsTest)
#include "StatisticsTest.moc"
