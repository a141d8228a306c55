// SPDX-License-Identifier: GPL-3.0-or-later
// Reading results off the widgets: zoom and pan of a series chart and the
// range it keeps while points arrive, the hover text, the band lines and the
// shaded span over the Fermi-level chart, and copying a selection of a text
// grid.

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include <cmath>
#include <memory>

#include "Tolerance.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/SeriesChart.h"
#include "widgets/ShadedSpanOverlay.h"
#include "widgets/TextGrid.h"

using namespace olvasti;

namespace {

// A shown chart of the size the window uses, with `points` points of a
// rising sweep from 100 K in steps of 10 K: x = 1000/T, y = T.
std::unique_ptr<SeriesChart> ShownChart(int points) {
  auto chart = std::make_unique<SeriesChart>();
  chart->resize(385, 345);
  chart->SetValueCaption(QStringLiteral("n"), QStringLiteral("cm^-3"));
  chart->show();
  for (int i = 0; i < points; ++i) {
    const double T = 100 + 10 * i;
    chart->Append(1000 / T, T);
  }
  chart->FlushRedraw();
  chart->replot();  // the pixel mapping as drawn
  return chart;
}

QPointF PixelOf(const SeriesChart& chart, double x, double y) {
  return {chart.xAxis->coordToPixel(x), chart.yAxis->coordToPixel(y)};
}

void Wheel(SeriesChart& chart, const QPointF& at, int delta) {
  QWheelEvent event(at, chart.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&chart, &event);
}

}  // namespace

class ChartInteractionTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- zoom and pan

  void wheelAndDragSetTheUserRange_data() {
    QTest::addColumn<bool>("wheel");
    QTest::newRow("wheel zoom") << true;
    QTest::newRow("drag pan") << false;
  }

  void wheelAndDragSetTheUserRange() {
    QFETCH(bool, wheel);
    auto chart = ShownChart(20);
    QVERIFY(!chart->UserZoom());  // the automatic range sets no flag
    const QCPRange x0 = chart->xAxis->range(), y0 = chart->yAxis->range();
    const QPointF centre = chart->axisRect()->rect().center();
    if (wheel) {
      Wheel(*chart, centre, 240);
    } else {
      QTest::mousePress(chart.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
      QMouseEvent move(QEvent::MouseMove, centre + QPointF(40, 30), chart->mapToGlobal(centre + QPointF(40, 30)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(chart.get(), &move);
      QTest::mouseRelease(chart.get(), Qt::LeftButton, Qt::NoModifier, (centre + QPointF(40, 30)).toPoint());
    }
    QVERIFY(chart->UserZoom());
    // Both axes moved.
    QVERIFY(chart->xAxis->range() != x0);
    QVERIFY(chart->yAxis->range() != y0);
  }

  // Zooming out with the wheel, wherever the pointer is, never shows a
  // negative 1000/T: the range moves up to 0 instead, keeping its width.
  void zoomOutStaysAtOrAboveTheKeyFloor_data() {
    QTest::addColumn<double>("at");  // where the pointer is, across the plot (0 left, 1 right)
    // (At the very edge the pointer is over the left axis, which zooms y only.)
    QTest::newRow("near the left edge") << 0.1;
    QTest::newRow("centre") << 0.5;
    QTest::newRow("right edge") << 0.98;
  }
  void zoomOutStaysAtOrAboveTheKeyFloor() {
    QFETCH(double, at);
    auto chart = ShownChart(20);
    chart->SetKeyFloor(0);
    const QRect plot = chart->axisRect()->rect();
    const QPointF pointer(plot.left() + at * plot.width(), plot.center().y());
    for (int i = 0; i < 8; ++i) {
      Wheel(*chart, pointer, -240);
      QVERIFY2(chart->xAxis->range().lower >= 0, qPrintable(QString::number(chart->xAxis->range().lower)));
    }
    QVERIFY(chart->UserZoom());
    QVERIFY(chart->xAxis->range().size() > 10 * (10 - 1000.0 / 290));  // zoomed out all the same
    // Dragged to the right, beyond 0: held at 0.
    chart->xAxis->setRange(-5, 20);
    QCOMPARE(chart->xAxis->range(), QCPRange(0, 25));
  }

  // Live appends keep the user's range; a double-click or a new run's
  // Clear gives the automatic range back.
  void appendsKeepTheUserRange_data() {
    QTest::addColumn<int>("reset");  // 0 double-click, 1 ResetZoom, 2 Clear
    QTest::newRow("double-click") << 0;
    QTest::newRow("reset") << 1;
    QTest::newRow("clear") << 2;
  }

  void appendsKeepTheUserRange() {
    QFETCH(int, reset);
    auto chart = ShownChart(20);
    // As the user leaves it after a zoom.
    chart->xAxis->setRange(2, 4);
    chart->yAxis->setRange(300, 400);
    chart->SetUserZoom(true);
    for (int i = 20; i < 60; ++i) chart->Append(1000.0 / (100 + 10 * i), 100 + 10 * i);
    QTRY_VERIFY(!chart->RedrawPending());
    chart->FlushRedraw();
    QCOMPARE(chart->xAxis->range(), QCPRange(2, 4));
    QCOMPARE(chart->yAxis->range(), QCPRange(300, 400));
    QVERIFY(chart->UserZoom());

    switch (reset) {
      case 0:
        QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier,
                           chart->axisRect()->rect().center());
        break;
      case 1: chart->ResetZoom(); break;
      case 2:
        chart->Clear();
        for (int i = 0; i < 60; ++i) chart->Append(1000.0 / (100 + 10 * i), 100 + 10 * i);
        chart->FlushRedraw();
        break;
    }
    QVERIFY(!chart->UserZoom());
    // The automatic range covers every point: x from 1000/690 to 10, y 100 to 690.
    QVERIFY(test::Near(chart->xAxis->range().lower, 1000.0 / 690, 1e-12));
    QVERIFY(test::Near(chart->xAxis->range().upper, 10, 1e-12));
    QCOMPARE(chart->yAxis->range(), QCPRange(100, 690));
  }

  // ---- hover

  void hoverNamesTheNearestPoint_data() {
    QTest::addColumn<double>("T");
    QTest::addColumn<QString>("text");
    QTest::newRow("300 K") << 300.0 << "T = 300 K\nn = 300 cm^-3";
    QTest::newRow("first point") << 100.0 << "T = 100 K\nn = 100 cm^-3";
    QTest::newRow("last point") << 1090.0 << "T = 1090 K\nn = 1090 cm^-3";
  }

  void hoverNamesTheNearestPoint() {
    QFETCH(double, T);
    QFETCH(QString, text);
    auto chart = ShownChart(100);
    // A few pixels beside the point, nearer to it than to its neighbours.
    const QPointF at = PixelOf(*chart, 1000 / T, T) + QPointF(2, -2);
    QCOMPARE(chart->HoverText(at), text);
  }

  void hoverFarFromEveryPointIsEmpty() {
    auto chart = ShownChart(10);  // 100 K to 190 K: from the top left to the bottom right
    const QRect r = chart->axisRect()->rect();
    const QPointF corner(r.left() + 5, r.bottom() - 5);
    QCOMPARE(chart->NearestPoint(corner, 12), -1);
    QCOMPARE(chart->HoverText(corner), QString());
    // A point zoomed out of view is not named, however near the pointer.
    const QPointF first = PixelOf(*chart, 10, 100);
    QCOMPARE(chart->NearestPoint(first, 12), 9);
    chart->xAxis->setRange(5, 9);
    QCOMPARE(chart->NearestPoint(PixelOf(*chart, 10, 100), 12), -1);
    chart->Clear();
    QCOMPARE(chart->HoverText(r.center()), QString());
  }

  // In screen distance, not along x alone: of two points at nearly the
  // same x the one at the pointer's height wins.
  void hoverMeasuresOnScreen() {
    auto chart = std::make_unique<SeriesChart>();
    chart->resize(385, 345);
    chart->show();
    chart->Append(2.0, 0);
    chart->Append(2.001, 100);
    chart->Append(3.0, 50);
    chart->FlushRedraw();
    chart->replot();
    QCOMPARE(chart->NearestPoint(PixelOf(*chart, 2.0005, 100), 12), 1);
    QCOMPARE(chart->NearestPoint(PixelOf(*chart, 2.0005, 0), 12), 0);
  }

  // ---- band picture

  void bandLinesFollowEcAndShareEqualLevels() {
    SeriesChart chart;
    chart.SetLeftAxisLogarithmic(false);
    auto* band = new BandLinesOverlay(&chart);
    QCOMPARE(chart.graphCount(), 2);
    QVERIFY(chart.graph(1) == band);  // the chart's own series stays first
    band->SetLevels({0.039, 0.045, 0.039}, {0.045, 0.16, 0.045});
    QCOMPARE(band->DonorDepths(), (std::vector<double>{0.039, 0.045}));
    QCOMPARE(band->AcceptorHeights(), (std::vector<double>{0.045, 0.16}));
    for (double T : {100.0, 200.0, 300.0}) band->AddPoint(1000 / T, 1.17 - 0.0002 * T);
    QCOMPARE(band->PointCount(), 3);
    QCOMPARE(band->XValue(0), 1000.0 / 300);  // ascending x, as the series
    QCOMPARE(band->EcValue(0), 1.17 - 0.0002 * 300);
    QVERIFY(test::Near(band->DonorLineValue(1, 2), 1.17 - 0.0002 * 100 - 0.045, 1e-15));
    QCOMPARE(band->AcceptorLineValue(1), 0.16);
    QCOMPARE(band->EvValue(), 0.0);

    // Shown, the lines take part in the automatic range: Ev = 0 to Ec at
    // 100 K, with a margin of 3 % of that.
    chart.Append(1000.0 / 300, 0.5);
    chart.FlushRedraw();
    const double top = 1.17 - 0.0002 * 100;
    QVERIFY(test::Near(chart.yAxis->range().lower, -0.03 * top, 1e-12));
    QVERIFY(test::Near(chart.yAxis->range().upper, 1.03 * top, 1e-12));
    band->SetShown(false);
    chart.FlushRedraw();
    QCOMPARE(chart.yAxis->range(), QCPRange(0.5 - 0.025, 0.5 + 0.025));
    // The chart's Clear empties them with its series.
    chart.Clear();
    QCOMPARE(band->PointCount(), 0);
    double lower, upper;
    QVERIFY(!band->ValueExtent(lower, upper));
  }

  // Each line is named by the list rows of its level, as the lists number
  // them from 1; a line that rows share names them (two, then "…"). The
  // plot area gives up room for the widest name.
  void bandLineNames_data() {
    QTest::addColumn<QList<double>>("donors");
    QTest::addColumn<QList<double>>("acceptors");
    QTest::addColumn<QStringList>("donorNames");
    QTest::addColumn<QStringList>("acceptorNames");
    QTest::newRow("one of each") << QList<double>{0.039} << QList<double>{0.045}
                                 << QStringList{"ED1"} << QStringList{"EA1"};
    QTest::newRow("several, by depth") << QList<double>{0.054, 0.039, 0.045}
                                       << QList<double>{0.16, 0.045} << QStringList{"ED2", "ED3", "ED1"}
                                       << QStringList{"EA2", "EA1"};
    QTest::newRow("shared levels") << QList<double>{0.039, 0.045, 0.039}
                                   << QList<double>{0.045, 0.045, 0.16, 0.045}
                                   << QStringList{"ED1,3", "ED2"} << QStringList{"EA1,2,…", "EA3"};
    QTest::newRow("none") << QList<double>{} << QList<double>{} << QStringList{} << QStringList{};
  }

  void bandLineNames() {
    QFETCH(QList<double>, donors);
    QFETCH(QList<double>, acceptors);
    QFETCH(QStringList, donorNames);
    QFETCH(QStringList, acceptorNames);
    SeriesChart chart;
    auto* band = new BandLinesOverlay(&chart);
    const int baseMargin = chart.axisRect()->minimumMargins().right() - band->NameMargin();
    band->SetLevels({donors.begin(), donors.end()}, {acceptors.begin(), acceptors.end()});
    QCOMPARE(QStringList(band->DonorNames().begin(), band->DonorNames().end()), donorNames);
    QCOMPARE(QStringList(band->AcceptorNames().begin(), band->AcceptorNames().end()), acceptorNames);
    QFont font = chart.font();
    font.setPixelSize(10);
    for (const QString& name : donorNames + acceptorNames)
      QVERIFY2(QFontMetrics(font).horizontalAdvance(name) < band->NameMargin(), qPrintable(name));
    QCOMPARE(chart.axisRect()->minimumMargins().right(), baseMargin + band->NameMargin());
  }

  // ---- shaded span

  void shadedSpansCoverTheirXTheFullHeightUnderTheSeries() {
    auto chart = ShownChart(50);  // x from 1000/590 to 10, y = T
    chart->SetLine(Qt::red, 2);
    const QColor shade(0, 200, 0);
    auto* span = new ShadedSpanOverlay(chart.get(), shade, Qt::NoPen);
    const QCPRange xRange = chart->xAxis->range();
    const QCPRange yRange = chart->yAxis->range();
    auto pixel = [&](double x, double ratio) {
      const QRect area = chart->axisRect()->rect();
      const QImage image = chart->toPixmap(385, 345).toImage();
      return image.pixelColor(int(std::lround(chart->xAxis->coordToPixel(x))),
                              area.top() + int(ratio * (area.height() - 1)));
    };
    QVERIFY(!span->Shown());
    QVERIFY(pixel(4, 0.5) != shade);

    span->ShowSpans({{5, 3}});  // either order
    chart->FlushRedraw();
    QVERIFY(span->Shown());
    QCOMPARE(span->Spans(), (std::vector<ShadedSpanOverlay::Span>{{3, 5}}));
    for (double ratio : {0.02, 0.5, 0.98}) QCOMPARE(pixel(4, ratio), shade);
    QVERIFY(pixel(2, 0.5) != shade);
    QVERIFY(pixel(8, 0.5) != shade);
    // The series is drawn over it: the line at x = 4 (T = 250 K) is red.
    const QImage image = chart->toPixmap(385, 345).toImage();
    const QPointF onLine = PixelOf(*chart, 4, 250);
    QCOMPARE(image.pixelColor(onLine.toPoint()), QColor(Qt::red));
    // It takes no part in the range.
    QCOMPARE(chart->xAxis->range(), xRange);
    QCOMPARE(chart->yAxis->range(), yRange);

    // Two bands leave the x between them clear.
    span->ShowSpans({{7, 6}, {4, 3}});
    chart->FlushRedraw();
    QCOMPARE(pixel(3.5, 0.5), shade);
    QCOMPARE(pixel(6.5, 0.5), shade);
    QVERIFY(pixel(5, 0.5) != shade);
    QVERIFY(pixel(8, 0.5) != shade);

    // A span of one x is a line of the pen.
    span->SetEdge(QPen(shade, 1));
    span->ShowSpans({{8, 8}});
    chart->FlushRedraw();
    const QColor line = pixel(8, 0.5);  // antialiased: within a few levels
    QVERIFY2(std::abs(line.red() - shade.red()) + std::abs(line.green() - shade.green()) +
                     std::abs(line.blue() - shade.blue()) <= 24,
             qPrintable(line.name()));

    // Hidden again, and by the chart's Clear.
    span->HideSpans();
    QVERIFY(!span->Shown());
    span->ShowSpans({{3, 5}});
    chart->Clear();
    QVERIFY(!span->Shown());
  }

  // Bands that meet or overlap are filled once: a see-through shade is no
  // darker where two of them meet.
  void meetingSpansAreFilledOnce() {
    auto chart = ShownChart(50);
    auto* span = new ShadedSpanOverlay(chart.get(), QColor(0, 200, 0, 100), Qt::NoPen);
    std::vector<ShadedSpanOverlay::Span> spans;
    for (int i = 0; i < 1000; ++i) spans.push_back({3 + 0.002 * i, 3 + 0.002 * (i + 2)});
    spans.push_back({4.5, 6});
    span->ShowSpans(spans);
    chart->FlushRedraw();
    const QImage image = chart->toPixmap(385, 345).toImage();
    const int y = chart->axisRect()->rect().center().y();
    auto at = [&](double x) { return image.pixelColor(int(std::lround(chart->xAxis->coordToPixel(x))), y); };
    const QColor once = at(5.5);
    QVERIFY(once != at(2.5));
    for (double x : {3.1, 3.5, 4.2, 4.7}) QCOMPARE(at(x), once);
  }

  // ---- copy from a grid

  void copyPutsTheSelectionOnTheClipboard_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("text");
    QTest::newRow("2x3") << 1 << 0 << 2 << 2 << "r1c0\tr1c1\tr1c2\nr2c0\tr2c1\tr2c2\n";
    QTest::newRow("one cell") << 3 << 4 << 3 << 4 << "r3c4\n";
    QTest::newRow("column") << 0 << 1 << 2 << 1 << "r0c1\nr1c1\nr2c1\n";
  }

  void copyPutsTheSelectionOnTheClipboard() {
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, bottom);
    QFETCH(int, right);
    QFETCH(QString, text);
    TextGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(4);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) grid.SetCells(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    grid.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    grid.selectionModel()->select(
        QItemSelection(grid.model()->index(top, left), grid.model()->index(bottom, right)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
  }

  // Two separate pieces copy as the rectangle that spans them, empty cells
  // included.
  void copySpansSeparatePieces() {
    TextGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCells(0, 0, QStringLiteral("a"));
    grid.SetCells(2, 2, QStringLiteral("b"));
    QItemSelection selection(grid.model()->index(0, 0), grid.model()->index(0, 0));
    selection.select(grid.model()->index(2, 2), grid.model()->index(2, 2));
    grid.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(grid.SelectionText(), QStringLiteral("a\t\t\n\t\t\n\t\tb\n"));
  }
};

QTEST_MAIN(ChartInteractionTest)
#include "ChartInteractionTest.moc"
