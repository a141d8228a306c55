// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart reads off a run beside its series: curves computed from a
// source as they are drawn (few points a pixel column, whatever the run's
// length), with their legend and hover text; and a span picked with the
// mouse, with the line and caption or the note shown over it, while the
// wheel, the plain drag and the double-click keep their work.

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

#include "QtTestHelpers.h"
#include "Tolerance.h"
#include "widgets/ComputedCurves.h"
#include "widgets/SeriesChart.h"
#include "widgets/SpanSelection.h"

using namespace olvasti;
using olvasti::test::AtKey;
using olvasti::test::Drag;

namespace {

// A rising sweep from 1 K in steps of `step` K, x = 1000/T falling; two
// curves, T/(T + 50) and its complement. Counts the values it computes.
class SweepSource : public CurveSource {
 public:
  SweepSource(int points, double step) : points_(points), step_(step) {}
  double T(int i) const { return 1 + step_ * i; }
  double Value(int curve, int i) const {
    const double v = T(i) / (T(i) + 50);
    return curve == 0 ? v : 1 - v;
  }
  int PointCount() const override { return points_; }
  double Key(int i) const override { return 1000 / T(i); }
  void Values(int i, std::span<double> values) const override {
    ++computed;
    values[0] = Value(0, i);
    values[1] = Value(1, i);
  }
  void SetPointCount(int points) { points_ = points; }
  mutable int computed = 0;

 private:
  int points_;
  double step_;
};

std::unique_ptr<SeriesChart> ShownChart() {
  auto chart = std::make_unique<SeriesChart>();
  chart->resize(385, 345);
  chart->SetLeftAxisLogarithmic(false);
  chart->show();
  return chart;
}

void Redraw(SeriesChart& chart) {
  chart.FlushRedraw();
  chart.replot();  // the pixel mapping as drawn
}

const std::vector<QString> kTwoNames{QStringLiteral("Sb (ドナー1)"), QStringLiteral("B (アクセプタ1)")};
const std::vector<QPen> kTwoPens{QPen(Qt::blue, 2), QPen(Qt::red, 2, Qt::DashLine)};

// A chart with a rising series y = T over 100 K to 590 K (x = 1000/T).
std::unique_ptr<SeriesChart> ChartWithSeries() {
  auto chart = ShownChart();
  for (int i = 0; i < 50; ++i) chart->Append(1000.0 / (100 + 10 * i), 100 + 10 * i);
  Redraw(*chart);
  return chart;
}

}  // namespace

class ChartReadoutTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- curves computed from a source

  // A million points cost nothing until drawn, and a redraw computes one a
  // pixel column (and one beyond each side), each the source's own value at
  // its point.
  void curvesComputeAFewPointsAPixelColumn() {
    auto chart = ShownChart();
    SweepSource source(0, 0.001);
    auto* curves = new ComputedCurves(chart.get(), source);
    curves->SetCurves(kTwoNames, kTwoPens);
    for (int n = 1; n <= 1'000'000; n *= 10) {
      source.SetPointCount(n);
      curves->PointsChanged();
    }
    QCOMPARE(source.computed, 0);
    Redraw(*chart);
    const std::vector<int>& drawn = curves->DrawnPoints();
    const int columns = chart->axisRect()->rect().width() + 1;
    QVERIFY2(int(drawn.size()) <= columns + 2, qPrintable(QString::number(drawn.size())));
    QCOMPARE(source.computed, int(drawn.size()));
    // The whole run in view: its first and last points, in order.
    QCOMPARE(drawn.front(), 0);
    QCOMPARE(drawn.back(), 1'000'000 - 1);
    QVERIFY(std::is_sorted(drawn.begin(), drawn.end()));
    for (int s = 0; s < int(drawn.size()); s += 37)
      for (int c = 0; c < 2; ++c) QCOMPARE(curves->DrawnValue(c, s), source.Value(c, drawn[s]));
    // Drawn again unchanged: nothing computed anew.
    chart->replot();
    QCOMPARE(source.computed, int(drawn.size()));
  }

  // Zoomed in on a few points: every point in view is drawn, and one
  // beyond each side, so that the lines reach the edges.
  void zoomedInEveryPointInViewIsDrawn() {
    auto chart = ShownChart();
    SweepSource source(500, 1);  // 1 K to 500 K
    auto* curves = new ComputedCurves(chart.get(), source);
    curves->SetCurves(kTwoNames, kTwoPens);
    chart->xAxis->setRange(10, 20);  // T from 50 K to 100 K: points 49 to 99
    chart->SetUserZoom(true);
    Redraw(*chart);
    std::vector<int> expected;
    for (int i = 48; i <= 100; ++i) expected.push_back(i);
    QCOMPARE(curves->DrawnPoints(), expected);
  }

  // The automatic range: the source's x and the curves' value span.
  void automaticRangeFromTheSourceAndTheValueSpan() {
    auto chart = ShownChart();
    SweepSource source(100, 1);  // x from 10 to 1000
    auto* curves = new ComputedCurves(chart.get(), source);
    curves->SetCurves(kTwoNames, kTwoPens);
    curves->SetValueSpan(-0.03, 1.03);
    Redraw(*chart);
    QVERIFY(test::Near(chart->xAxis->range().lower, 10, 1e-12));
    QCOMPARE(chart->xAxis->range().upper, 1000.0);
    QCOMPARE(chart->yAxis->range(), QCPRange(-0.03, 1.03));
    // Without a source (it went before the chart): nothing to draw or name.
    curves->SetSource(nullptr);
    Redraw(*chart);
    QVERIFY(curves->DrawnPoints().empty());
    double lower, upper;
    QVERIFY(!curves->KeyExtent(lower, upper));
    QCOMPARE(chart->HoverText(chart->axisRect()->rect().center()), QString());
  }

  void legendNamesUpToADozenCurves_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("legend");
    QTest::newRow("two") << 2 << true;
    QTest::newRow("a dozen") << ComputedCurves::kMostLegendCurves << true;
    QTest::newRow("thirteen") << ComputedCurves::kMostLegendCurves + 1 << false;
    QTest::newRow("two hundred") << 200 << false;
    QTest::newRow("none") << 0 << false;
  }

  void legendNamesUpToADozenCurves() {
    QFETCH(int, count);
    QFETCH(bool, legend);
    auto chart = ShownChart();
    SweepSource source(0, 1);
    auto* curves = new ComputedCurves(chart.get(), source);
    std::vector<QString> names;
    for (int i = 0; i < count; ++i) names.push_back(QStringLiteral("curve %1").arg(i + 1));
    curves->SetCurves(names, std::vector<QPen>(std::size_t(count), QPen(Qt::black)));
    QCOMPARE(curves->CurveCount(), count);
    QCOMPARE(curves->LegendShown(), legend);
    QCOMPARE(chart->legend->itemCount(), legend ? count : 0);
    if (legend && count > 0) {
      auto* last = qobject_cast<QCPPlottableLegendItem*>(chart->legend->item(count - 1));
      QVERIFY(last);
      QCOMPARE(last->plottable()->name(), names.back());
    }
    // Set again with fewer: the old curves and their legend go.
    curves->SetCurves({kTwoNames[0]}, {kTwoPens[0]});
    QCOMPARE(chart->legend->itemCount(), 1);
    QCOMPARE(chart->plottableCount(), 2);  // the chart's own series and the one curve
  }

  // The hover text names the curve under the pointer and its value there;
  // the chart's Clear takes the curves, their legend and the text away.
  void hoverNamesTheCurveUntilTheChartIsCleared() {
    auto chart = ShownChart();
    SweepSource source(500, 1);
    auto* curves = new ComputedCurves(chart.get(), source);
    curves->SetCurves(kTwoNames, kTwoPens);
    curves->SetValueSpan(0, 1);
    Redraw(*chart);
    // A drawn point of the second curve, some way along.
    const int point = curves->DrawnPoints()[curves->DrawnPoints().size() / 3];
    const QPointF onCurve(chart->xAxis->coordToPixel(source.Key(point)),
                          chart->yAxis->coordToPixel(source.Value(1, point)));
    QCOMPARE(chart->HoverText(onCurve + QPointF(0, 1)),
             QStringLiteral("T = %1 K\nB (アクセプタ1) = %2")
                 .arg(source.T(point), 0, 'g', 6)
                 .arg(source.Value(1, point), 0, 'g', 6));
    chart->Clear();
    QCOMPARE(curves->CurveCount(), 0);
    QVERIFY(!curves->LegendShown());
    QCOMPARE(chart->HoverText(onCurve), QString());
  }

  // ---- a span picked with the mouse

  void shiftDragPicksASpanWithoutPanning() {
    auto chart = ChartWithSeries();
    auto* span = new SpanSelection(chart.get(), QStringLiteral("pick"));
    QSignalSpy chosen(span, &SpanSelection::SpanChosen);
    const QCPRange x0 = chart->xAxis->range(), y0 = chart->yAxis->range();
    Drag(*chart, 6, 3, Qt::ShiftModifier);  // from right to left
    QCOMPARE(chosen.size(), 1);
    const double from = chosen[0][0].toDouble(), to = chosen[0][1].toDouble();
    // Where the pixels lie, ascending.
    QCOMPARE(from, chart->xAxis->pixelToCoord(AtKey(*chart, 3).toPoint().x()));
    QCOMPARE(to, chart->xAxis->pixelToCoord(AtKey(*chart, 6).toPoint().x()));
    double a = 0, b = 0;
    QVERIFY(span->Span(a, b));
    QCOMPARE(a, from);
    QCOMPARE(b, to);
    QVERIFY(!chart->UserZoom());
    QCOMPARE(chart->xAxis->range(), x0);
    QCOMPARE(chart->yAxis->range(), y0);
  }

  void plainDragStillPans() {
    auto chart = ChartWithSeries();
    auto* span = new SpanSelection(chart.get(), QStringLiteral("pick"));
    QSignalSpy chosen(span, &SpanSelection::SpanChosen);
    Drag(*chart, 6, 3, Qt::NoModifier);
    QCOMPARE(chosen.size(), 0);
    QVERIFY(chart->UserZoom());
    double a, b;
    QVERIFY(!span->Span(a, b));
  }

  // The menu item arms the next plain drag, once; Esc, or a click without
  // a drag, gives the pick up and leaves the last span as it was.
  void menuItemArmsTheNextPlainDrag() {
    auto chart = ChartWithSeries();
    auto* span = new SpanSelection(chart.get(), QStringLiteral("活性化エネルギーを求める範囲を選ぶ"));
    QCOMPARE(span->ArmAction()->text(), QStringLiteral("活性化エネルギーを求める範囲を選ぶ"));
    QSignalSpy chosen(span, &SpanSelection::SpanChosen);
    span->ArmAction()->trigger();
    QVERIFY(span->Armed());
    Drag(*chart, 2, 4, Qt::NoModifier);
    QCOMPARE(chosen.size(), 1);
    QVERIFY(!span->Armed());
    QVERIFY(!chart->UserZoom());

    span->ArmAction()->trigger();
    QTest::keyClick(chart.get(), Qt::Key_Escape);
    QVERIFY(!span->Armed());
    span->Arm();
    const QPoint at = AtKey(*chart, 5).toPoint();
    QTest::mouseClick(chart.get(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!span->Armed());
    QCOMPARE(chosen.size(), 1);
    double a, b;
    QVERIFY(span->Span(a, b));
    QVERIFY(test::Near(a, 2, 0.02) && test::Near(b, 4, 0.02));
    // Disarmed, a plain drag pans again.
    Drag(*chart, 6, 3, Qt::NoModifier);
    QCOMPARE(chosen.size(), 1);
    QVERIFY(chart->UserZoom());
  }

  // The line between its two points and its caption within the plot; a
  // note instead of a line; a new span or the chart's Clear takes either away.
  void lineWithCaptionOrNote() {
    auto chart = ChartWithSeries();
    auto* span = new SpanSelection(chart.get(), QStringLiteral("pick"));
    span->Select(5, 2);
    span->ShowLine({2, 150}, {5, 500}, QStringLiteral("Ea = 22.5 meV (15–30 K, 16点)"));
    Redraw(*chart);
    QVERIFY(span->LineShown());
    QCOMPARE(span->Caption(), QStringLiteral("Ea = 22.5 meV (15–30 K, 16点)"));
    const QRectF box = span->CaptionRect();
    QVERIFY(!box.isEmpty());
    QVERIFY(QRectF(chart->axisRect()->rect()).contains(box));
    // The line is drawn: black at its middle, where a line of ln y against
    // x passes on this linear axis, at the geometric mean of its ends.
    const QImage image = chart->toPixmap(385, 345).toImage();
    const QPoint middle((chart->xAxis->coordToPixel(2) + chart->xAxis->coordToPixel(5)) / 2,
                        chart->yAxis->coordToPixel(std::sqrt(150.0 * 500.0)));
    QVERIFY2(qGray(image.pixel(middle)) < 100, qPrintable(QColor(image.pixel(middle)).name()));
    // Neither the span nor the line changes the range.
    QCOMPARE(chart->yAxis->range(), QCPRange(100, 590));

    span->ShowNote(QStringLiteral("n: 使える点がなく"));
    QVERIFY(!span->LineShown());
    QCOMPARE(span->Caption(), QStringLiteral("n: 使える点がなく"));
    QVERIFY(QRectF(chart->axisRect()->rect()).contains(span->CaptionRect()));

    span->ShowLine({2, 150}, {5, 500}, QStringLiteral("Ea"));
    span->Select(3, 4);
    QVERIFY(!span->LineShown());
    QCOMPARE(span->Caption(), QString());
    span->ShowLine({3, 150}, {4, 500}, QStringLiteral("Ea"));
    chart->Clear();
    double a, b;
    QVERIFY(!span->Span(a, b));
    QVERIFY(!span->LineShown());
    QCOMPARE(span->Caption(), QString());
  }

  // The wheel still zooms and a double-click still gives the automatic
  // range back while a span is shown.
  void wheelAndDoubleClickKeepTheirWork() {
    auto chart = ChartWithSeries();
    auto* span = new SpanSelection(chart.get(), QStringLiteral("pick"));
    span->Select(3, 5);
    const QCPRange x0 = chart->xAxis->range();
    const QPointF centre = chart->axisRect()->rect().center();
    QWheelEvent wheel(centre, chart->mapToGlobal(centre), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chart.get(), &wheel);
    QVERIFY(chart->UserZoom());
    QVERIFY(chart->xAxis->range() != x0);
    QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QVERIFY(!chart->UserZoom());
    QCOMPARE(chart->xAxis->range(), x0);
    double a, b;
    QVERIFY(span->Span(a, b));
  }
};

QTEST_MAIN(ChartReadoutTest)
#include "ChartReadoutTest.moc"
