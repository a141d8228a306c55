// SPDX-License-Identifier: GPL-3.0-or-later
// What a student reads off a run in the window: the ionised fraction of
// each species on its own chart, filled as the run goes, and activation
// energies from spans picked on n(T) and p(T), the same as the core's fit
// over the same points.
#include <QtTest>

#include <variant>
#include <vector>

#include "WindowDriver.h"
#include "core/physics/ActivationEnergy.h"
#include "core/physics/Ionisation.h"
#include "core/physics/Solver.h"
#include "core/text/ActivationText.h"
#include "core/text/ResultFormat.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

// Exactly equal, not within QCOMPARE's fuzz.
bool Same(double a, double b) { return a == b; }

}  // namespace

class ResultReadoutTest : public QObject {
  Q_OBJECT

  WindowDriver d_;

  const ComputedCurves& Curves() const { return d_.Results().IonisationCurves(); }

  // The fractions drawn now are those of the solver's points, to the last bit.
  bool DrawnFractionsAreTheSolvers(double start, double step) const {
    const std::vector<int>& drawn = Curves().DrawnPoints();
    for (std::size_t s = 0; s < drawn.size(); ++s) {
      double donor[1], acceptor[1];
      IonisedFractions(WorkedPoint(start + step * drawn[s]), kWorkedDonors, kWorkedAcceptors, donor,
                       acceptor);
      if (!Same(Curves().DrawnValue(0, int(s)), donor[0]) ||
          !Same(Curves().DrawnValue(1, int(s)), acceptor[0]))
        return false;
    }
    return !drawn.empty();
  }

 private slots:
  void init() { d_.Open(); }
  void cleanup() { d_.Close(); }

  // ---- the ionised fractions

  // The chart, on its tab during a run, holds every species from the first
  // point on and grows with the points shown.
  void fractionChartFillsDuringTheRun() {
    d_.SetUpWorkedCase();
    d_.SetRange("10", "300", "10");
    d_.resultTabs()->setCurrentWidget(d_.Find("ionisationPage"));
    std::vector<int> lastDrawn;
    bool same = true;
    d_.AtPoint = [&](int k) {
      if (k != 3 && k != 20) return;
      d_.ionisationChart()->FlushRedraw();
      lastDrawn.push_back(Curves().DrawnPoints().back());
      same = same && DrawnFractionsAreTheSolvers(10, 10);
    };
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QVERIFY(same);
    QCOMPARE(lastDrawn, (std::vector<int>{2, 19}));  // the point just shown is drawn
    d_.ionisationChart()->FlushRedraw();
    QVERIFY(DrawnFractionsAreTheSolvers(10, 10));
    QCOMPARE(Curves().DrawnPoints().back(), 29);
    QCOMPARE(d_.ionisationChart()->Title(), QStringLiteral("イオン化率の温度依存性（ボルツマン近似）"));
    // Sb frozen out at 10 K (the first point, at the right), all but fully
    // ionised at 300 K; B charged throughout.
    QVERIFY(Curves().DrawnValue(0, 0) < 1e-5);
    QVERIFY(Curves().DrawnValue(0, int(Curves().DrawnPoints().size()) - 1) > 0.99);
    QVERIFY(Same(Curves().DrawnValue(1, 0), 1));
  }

  // "Sb (ドナー1)" by the name and list row, "ドナー2" for a row without a
  // name; the legend names them, donors first.
  void legendNamesEachSpeciesByListRow() {
    d_.SetUpWorkedCase();
    WindowDriver::WriteListRow(d_.donorList(), 2, "", "1e15", "45");
    WindowDriver::WriteListRow(d_.acceptorList(), 2, " In ", "1e14", "160");
    d_.SetRange("300", "400", "50");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QStringList names;
    for (int i = 0; i < Curves().CurveCount(); ++i) names << Curves().CurveName(i);
    QCOMPARE(names, (QStringList{"Sb (ドナー1)", "ドナー2", "B (アクセプタ1)", "In (アクセプタ2)"}));
    QVERIFY(Curves().LegendShown());
    QCOMPARE(d_.ionisationChart()->legend->itemCount(), 4);
    // Donors solid, acceptors dashed, each its own colour.
    QCOMPARE(Curves().CurvePen(1).style(), Qt::SolidLine);
    QCOMPARE(Curves().CurvePen(2).style(), Qt::DashLine);
    QVERIFY(Curves().CurvePen(0).color() != Curves().CurvePen(1).color());
    // Clear takes them away with the points.
    d_.Runs().ClearResults();
    QCOMPARE(Curves().CurveCount(), 0);
    QVERIFY(!Curves().LegendShown());
  }

  // A run of a hundred donors and a hundred acceptors: every species has a
  // curve, the legend steps aside, the hover names the species.
  void twoHundredSpeciesWithoutALegend() {
    d_.ChooseSample(Material::Si);
    for (int row = 1; row <= kMaxImpurities; ++row) {
      WindowDriver::WriteListRow(d_.donorList(), row, QStringLiteral("D%1").arg(row), "1e15",
                                 QString::number(20 + row));
      WindowDriver::WriteListRow(d_.acceptorList(), row, QStringLiteral("A%1").arg(row), "1e13",
                                 QString::number(20 + row));
    }
    d_.SetRange("20", "100", "1");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QCOMPARE(Curves().CurveCount(), 2 * kMaxImpurities);
    QCOMPARE(Curves().CurveName(2 * kMaxImpurities - 1), QStringLiteral("A100 (アクセプタ100)"));
    QVERIFY(!Curves().LegendShown());
    d_.resultTabs()->setCurrentWidget(d_.Find("ionisationPage"));
    SeriesChart& chart = *d_.ionisationChart();
    chart.FlushRedraw();
    chart.replot();
    const int s = int(Curves().DrawnPoints().size()) / 2;
    const double x = chart.xAxis->coordToPixel(1000.0 / (20 + Curves().DrawnPoints()[std::size_t(s)]));
    const double y = chart.yAxis->coordToPixel(Curves().DrawnValue(0, s));
    QVERIFY2(chart.HoverText({x, y}).contains(QStringLiteral("(ドナー")), qPrintable(chart.HoverText({x, y})));
  }

  // ---- activation energies

  void spanOnADensityChartGivesTheCoresFit_data() {
    QTest::addColumn<bool>("electrons");
    QTest::newRow("n(T)") << true;
    QTest::newRow("p(T)") << false;
  }

  // Picked with Shift held: the energy, the line and the caption are those
  // of FitActivationEnergy over the run's points in the span.
  void spanOnADensityChartGivesTheCoresFit() {
    QFETCH(bool, electrons);
    d_.SetUpWorkedCase();
    d_.SetRange("10", "100", "1");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    SeriesChart* chart = electrons ? d_.electronDensityChart() : d_.holeDensityChart();
    d_.PickSpan(chart, 1000.0 / 30, 1000.0 / 15);
    SpanSelection* span = WindowDriver::ActivationSpan(chart);
    double from = 0, to = 0;
    QVERIFY(span->Span(from, to));
    const double T1 = 1000 / to, T2 = 1000 / from;
    QVERIFY(T1 > 14 && T1 < 16 && T2 > 29 && T2 < 31);

    std::vector<double> T, density;
    for (int t = 10; t <= 100; ++t) {
      const ShownPoint s = ShownUnits(WorkedPoint(t));
      T.push_back(s.T);
      density.push_back(electrons ? s.n : s.p);
    }
    const auto want = FitActivationEnergy(T, density, T1, T2);
    QVERIFY(std::holds_alternative<ActivationFit>(want));
    const ActivationFit& fit = std::get<ActivationFit>(want);
    const auto& got = d_.Results().Activation(electrons ? Carrier::Electrons : Carrier::Holes).LastFit();
    QVERIFY(got && std::holds_alternative<ActivationFit>(*got));
    QVERIFY(Same(std::get<ActivationFit>(*got).Energy, fit.Energy));
    QCOMPARE(std::get<ActivationFit>(*got).Points, fit.Points);
    QCOMPARE(span->Caption(), Tr(ActivationCaption(fit)));
    QVERIFY(span->LineShown());
    QVERIFY(Same(span->LineFrom().x(), 1000 / fit.TMax));
    QVERIFY(Same(span->LineTo().y(), FittedDensity(fit, fit.TMin)));
    if (electrons) {
      // Freeze-out of Sb (39 meV): about half the depth, as the caption says.
      QVERIFY(fit.Energy > 0.015 && fit.Energy < 0.025);
      QVERIFY(span->Caption().startsWith(QStringLiteral("Ea = 2")));
    }
    // The other chart has no span of its own.
    double a, b;
    QVERIFY(!WindowDriver::ActivationSpan(electrons ? d_.holeDensityChart() : d_.electronDensityChart())
                 ->Span(a, b));
  }

  // Between two points of a coarse run: no line, the reason on the chart.
  void tooFewPointsGiveANote() {
    d_.SetUpWorkedCase();
    d_.SetRange("10", "100", "10");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    SeriesChart* chart = d_.electronDensityChart();
    d_.PickSpan(chart, 1000.0 / 29, 1000.0 / 21);  // 21 K to 29 K: no point
    SpanSelection* span = WindowDriver::ActivationSpan(chart);
    double from, to;
    QVERIFY(span->Span(from, to));
    QVERIFY(!span->LineShown());
    QCOMPARE(span->Caption(), Tr(ActivationFailureMessage("n", ActivationFitError::TooFewPoints,
                                                         1000 / to, 1000 / from, 0)));
    QVERIFY(QRectF(chart->axisRect()->rect()).contains(span->CaptionRect()));
    // One point (20 K) in the span: still a note.
    d_.PickSpan(chart, 1000.0 / 25, 1000.0 / 15);
    QVERIFY(!span->LineShown());
    QVERIFY(span->Caption().contains(QStringLiteral(" 1 点しかなく")));
  }

  // A fit through exactly two points is shown with a caution, the count
  // kept; three points or more read as before. Either fits the plot area.
  void twoPointFitComesWithACaution_data() {
    QTest::addColumn<double>("T1");
    QTest::addColumn<double>("T2");
    QTest::addColumn<QString>("caption");
    QTest::newRow("two points") << 15.0 << 35.0
                                << QStringLiteral("Ea = %1 meV (20–30 K, 2点)\n2点は必ず直線に乗るので、目安にすぎません。");
    QTest::newRow("three points") << 15.0 << 45.0 << QStringLiteral("Ea = %1 meV (20–40 K, 3点)");
  }

  void twoPointFitComesWithACaution() {
    QFETCH(double, T1);
    QFETCH(double, T2);
    QFETCH(QString, caption);
    d_.SetUpWorkedCase();
    d_.SetRange("10", "100", "10");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    SeriesChart* chart = d_.electronDensityChart();
    d_.PickSpan(chart, 1000.0 / T2, 1000.0 / T1);
    SpanSelection* span = WindowDriver::ActivationSpan(chart);
    QVERIFY(span->LineShown());
    const auto& got = d_.Results().Activation(Carrier::Electrons).LastFit();
    QVERIFY(got && std::holds_alternative<ActivationFit>(*got));
    const ActivationFit& fit = std::get<ActivationFit>(*got);
    QCOMPARE(span->Caption(), caption.arg(Q(FormatGeneral(fit.Energy * 1000, 3))));
    chart->replot();
    QVERIFY(QRectF(chart->axisRect()->rect()).contains(span->CaptionRect()));
  }

  void nextRunOrClearTakesTheLineAway_data() {
    QTest::addColumn<bool>("clear");
    QTest::newRow("new run") << false;
    QTest::newRow("clear") << true;
  }

  void nextRunOrClearTakesTheLineAway() {
    QFETCH(bool, clear);
    d_.SetUpWorkedCase();
    d_.SetRange("10", "100", "5");
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    SpanSelection* span = WindowDriver::ActivationSpan(d_.electronDensityChart());
    d_.PickSpan(d_.electronDensityChart(), 1000.0 / 40, 1000.0 / 15);
    QVERIFY(span->LineShown());
    if (clear) {
      d_.Runs().ClearResults();
    } else {
      d_.Start();
      WAIT_FOR_RUN_END(d_);
    }
    double from, to;
    QVERIFY(!span->Span(from, to));
    QVERIFY(!span->LineShown());
    QCOMPARE(span->Caption(), QString());
  }
};

QTEST_MAIN(ResultReadoutTest)
#include "ResultReadoutTest.moc"
