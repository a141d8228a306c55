// SPDX-License-Identifier: GPL-3.0-or-later
// Measured sets over a chart: each chart draws only the values of its own
// quantity, |R_H| split by sign, nothing a logarithmic axis or the floor
// cannot show; a hidden set is neither drawn nor ranged; the automatic
// range takes in the points; the legend and the hover text name the set;
// an image of the chart shows the markers.

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "QtTestHelpers.h"
#include "widgets/ChartImageWriter.h"
#include "widgets/ChartStyles.h"
#include "widgets/MeasuredMarkers.h"
#include "widgets/RunColours.h"
#include "widgets/SeriesChart.h"

using namespace olvasti;
using olvasti::test::PixelsNear;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// "sample A": n with uncertainties (one cell empty, one not positive) and
// R_H changing sign, at 100, 200, 250 and 400 K.
MeasuredSet SampleA(int slot = 3) {
  MeasuredSet set;
  set.Name = "sample A";
  set.ColourSlot = slot;
  set.T = {100, 200, 250, 400};
  set.Series.push_back({MeasuredQuantity::ElectronDensity, {8e14, 9.5e14, kNaN, -1}, {4e13, 5e13, kNaN, kNaN}});
  set.Series.push_back({MeasuredQuantity::HallCoefficient, {900, 0, -1200, -300}, {}});
  return set;
}

std::unique_ptr<SeriesChart> LogChart() {
  auto chart = std::make_unique<SeriesChart>();
  chart->SetLeftAxisLogarithmic(true);
  chart->resize(400, 300);
  chart->show();
  return chart;
}

void Redraw(SeriesChart& chart) {
  chart.FlushRedraw();
  chart.replot();
}

}  // namespace

class MeasuredMarkersTest : public QObject {
  Q_OBJECT

 private slots:
  void valuesOfTheChartsQuantityOnly_data() {
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QList<double>>("temperatures");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("measured");
    // The empty cell and the negative n are left out on a logarithmic axis.
    QTest::newRow("n") << int(MeasuredQuantity::ElectronDensity) << QList<double>{100, 200}
                       << QList<double>{8e14, 9.5e14} << QList<double>{8e14, 9.5e14};
    // The set has no p and no ρ: nothing on those charts.
    QTest::newRow("p") << int(MeasuredQuantity::HoleDensity) << QList<double>{} << QList<double>{} << QList<double>{};
    QTest::newRow("rho") << int(MeasuredQuantity::Resistivity) << QList<double>{} << QList<double>{}
                         << QList<double>{};
    // |R_H|, the sign kept; R_H = 0 lies on neither curve.
    QTest::newRow("R_H") << int(MeasuredQuantity::HallCoefficient) << QList<double>{100, 250, 400}
                         << QList<double>{900, 1200, 300} << QList<double>{900, -1200, -300};
  }
  void valuesOfTheChartsQuantityOnly() {
    QFETCH(int, quantity);
    QFETCH(QList<double>, temperatures);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, measured);
    const std::vector<MeasuredSet> sets{SampleA()};
    auto chart = LogChart();
    MeasuredMarkers* markers = AddMeasuredMarkers(chart.get());
    markers->SetSets(&sets);
    markers->SetQuantity(static_cast<MeasuredQuantity>(quantity));
    Redraw(*chart);
    const std::vector<MeasuredMarkers::Marker>& drawn = markers->Markers(0);
    QCOMPARE(drawn.size(), static_cast<std::size_t>(values.size()));
    QCOMPARE(markers->Shown(), !values.isEmpty());
    QCOMPARE(markers->LegendShown(), !values.isEmpty());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      QCOMPARE(drawn[k].Key, 1000 / temperatures[static_cast<qsizetype>(k)]);
      QCOMPARE(drawn[k].Value, values[static_cast<qsizetype>(k)]);
      QCOMPARE(drawn[k].Measured, measured[static_cast<qsizetype>(k)]);
    }
  }

  // No quantity (a transport chart showing mobilities): nothing drawn.
  void noQuantityDrawsNothing() {
    const std::vector<MeasuredSet> sets{SampleA()};
    auto chart = LogChart();
    MeasuredMarkers* markers = AddMeasuredMarkers(chart.get());
    markers->SetSets(&sets);
    markers->SetQuantity(MeasuredQuantity::ElectronDensity);
    QVERIFY(markers->Shown());
    markers->SetQuantity(std::nullopt);
    QVERIFY(!markers->Shown());
    QVERIFY(!markers->LegendShown());
  }

  // The points take part in the automatic range; a hidden set does not,
  // nor a value below the floor.
  void rangeTakesInTheVisiblePoints() {
    std::vector<MeasuredSet> sets{SampleA()};
    auto chart = LogChart();
    for (int T = 300; T <= 600; T += 10) chart->Append(1000.0 / T, 1e12);
    MeasuredMarkers* markers = AddMeasuredMarkers(chart.get());
    markers->SetSets(&sets);
    markers->SetQuantity(MeasuredQuantity::ElectronDensity);
    Redraw(*chart);
    QVERIFY(chart->xAxis->range().contains(1000.0 / 100));
    QVERIFY(chart->yAxis->range().upper >= 9.5e14);

    sets[0].Visible = false;
    markers->SetsChanged();
    Redraw(*chart);
    QVERIFY(markers->DrawnSets().empty());
    QVERIFY(!markers->LegendShown());
    QVERIFY(!chart->xAxis->range().contains(1000.0 / 100));
    QVERIFY(chart->yAxis->range().upper < 1e14);

    sets[0].Visible = true;
    markers->SetsChanged();
    chart->SetValueFloor(9e14);
    Redraw(*chart);
    QCOMPARE(markers->Markers(0).size(), std::size_t{1});
    QCOMPARE(markers->Markers(0)[0].Value, 9.5e14);
  }

  // The legend names each set drawn in its colour; the hover text over a
  // marker names the set, T, the value and its uncertainty.
  void legendAndHoverNameTheSet() {
    MeasuredSet other = SampleA(7);
    other.Name = "sample B";
    other.Series[0].Values = {2e15, 3e15, 4e15, 5e15};
    const std::vector<MeasuredSet> sets{SampleA(), other};
    auto chart = LogChart();
    MeasuredMarkers* markers = AddMeasuredMarkers(chart.get());
    markers->SetSets(&sets);
    markers->SetQuantity(MeasuredQuantity::ElectronDensity);
    Redraw(*chart);
    QCOMPARE(markers->LegendNames(), (std::vector<QString>{QStringLiteral("sample A"), QStringLiteral("sample B")}));
    QCOMPARE(markers->LegendColours(), (std::vector<QColor>{RunColour(3), RunColour(7)}));

    const QPointF at(chart->xAxis->coordToPixel(1000.0 / 200), chart->yAxis->coordToPixel(9.5e14));
    QCOMPARE(chart->HoverText(at + QPointF(2, 1)),
             QStringLiteral("T = 200 K\nsample A: n = 9.5e+14 ± 5e+13 cm^-3"));
  }

  // An image of the chart draws the markers in the set's colour.
  void imageShowsTheMarkers() {
    std::vector<MeasuredSet> sets{SampleA(4)};
    auto chart = LogChart();
    MeasuredMarkers* markers = AddMeasuredMarkers(chart.get());
    markers->SetSets(&sets);
    markers->SetQuantity(MeasuredQuantity::HallCoefficient);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("markers.png"));
    QVERIFY(SaveChartImage(*chart, path, ImageFormat::Png));
    QVERIFY(PixelsNear(QImage(path), RunColour(4)) > 30);
    sets[0].Visible = false;
    markers->SetsChanged();
    QVERIFY(SaveChartImage(*chart, path, ImageFormat::Png));
    QCOMPARE(PixelsNear(QImage(path), RunColour(4)), 0);
  }
};

QTEST_MAIN(MeasuredMarkersTest)
#include "MeasuredMarkersTest.moc"
