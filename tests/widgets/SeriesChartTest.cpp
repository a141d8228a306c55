// SPDX-License-Identifier: GPL-3.0-or-later
// The series chart: points kept in ascending x, redraws merged and deferred
// while hidden, the left axis's label formats, points a logarithmic axis
// cannot show, and the chart's looks.

#include <QtTest>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

#include "widgets/SeriesChart.h"

using namespace olvasti;

namespace {

QRgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y); }

bool SameColour(QRgb a, QColor b, int tolerance = 8) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace

class SeriesChartTest : public QObject {
  Q_OBJECT

 private slots:
  void chartKeepsAscendingX_data() {
    QTest::addColumn<QList<double>>("xs");
    QTest::newRow("rising temperature (descending x)") << QList<double>{100, 50, 10, 5, 1};
    QTest::newRow("falling temperature (ascending x)") << QList<double>{1, 5, 10, 50, 100};
    QTest::newRow("mixed") << QList<double>{10, 1, 100, 5, 50};
    QTest::newRow("equal x") << QList<double>{2, 2, 1, 2};
  }
  void chartKeepsAscendingX() {
    QFETCH(QList<double>, xs);
    SeriesChart chart;
    for (double x : xs) chart.Append(x, x * 3);
    QCOMPARE(chart.PointCount(), int(xs.size()));
    QList<double> sorted = xs;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < chart.PointCount(); ++i) {
      QCOMPARE(chart.XValue(i), sorted[i]);
      QCOMPARE(chart.YValue(i), sorted[i] * 3);  // y travels with its x
    }
    chart.Clear();
    QCOMPARE(chart.PointCount(), 0);
  }

  void chartLongRisingSweep() {
    // 1000/T for T = 0.01, 0.02, ... arrives in descending x.
    SeriesChart chart;
    constexpr int kPoints = 200000;
    for (int i = 1; i <= kPoints; ++i) chart.Append(1000.0 / (i * 0.01), i);
    QCOMPARE(chart.PointCount(), kPoints);
    QCOMPARE(chart.YValue(0), double(kPoints));
    QCOMPARE(chart.YValue(kPoints - 1), 1.0);
    for (int i = 1; i < kPoints; ++i) QVERIFY(chart.XValue(i - 1) <= chart.XValue(i));
  }

  void chartMergesRedraws() {
    SeriesChart chart;
    chart.resize(385, 345);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QTRY_VERIFY(!chart.RedrawPending());
    const int before = chart.RedrawCount();
    for (int i = 1; i <= 5000; ++i) chart.Append(1000.0 / i, i);
    QVERIFY(chart.RedrawPending());
    QCOMPARE(chart.RedrawCount(), before);
    QTRY_VERIFY(!chart.RedrawPending());
    QCOMPARE(chart.RedrawCount(), before + 1);
    // The ranges follow the points at redraw time.
    QCOMPARE(chart.xAxis->range().lower, 1000.0 / 5000);
    QCOMPARE(chart.xAxis->range().upper, 1000.0);
  }

  void hiddenChartRedrawsWhenShown() {
    QWidget page;
    auto* chart = new SeriesChart(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    chart->hide();
    QTRY_VERIFY(!chart->RedrawPending());
    const int before = chart->RedrawCount();
    chart->Append(1, 2);
    QTRY_VERIFY(!chart->RedrawPending());
    QCOMPARE(chart->RedrawCount(), before);
    chart->show();
    QCOMPARE(chart->RedrawCount(), before + 1);
    QCOMPARE(chart->yAxis->range().center(), 2.0);
  }

  void chartLabelFormats_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("n 1e16") << "#.#e-##" << 1e16 << "1e16";
    QTest::newRow("n 1e15") << "#.#e-##" << 1e15 << "1e15";
    QTest::newRow("n 1e-5") << "#.#e-##" << 1e-5 << "1e-5";
    QTest::newRow("n 1") << "#.#e-##" << 1.0 << "1e0";
    QTest::newRow("n 2.5e3") << "#.#e-##" << 2.5e3 << "2.5e3";
    QTest::newRow("n rounds into next decade") << "#.#e-##" << 9.96e3 << "1e4";
    QTest::newRow("n negative") << "#.#e-##" << -2.5e-3 << "-2.5e-3";
    QTest::newRow("p 1e15") << "#.#e-#" << 1e15 << "1e15";
    QTest::newRow("p 1e-5") << "#.#e-#" << 1e-5 << "1e-5";
    QTest::newRow("EF 1.124") << "#0.##" << 1.124 << "1.12";
    QTest::newRow("EF 0.5") << "#0.##" << 0.5 << "0.5";
    QTest::newRow("EF -0.25") << "#0.##" << -0.25 << "-0.25";
    QTest::newRow("EF 2") << "#0.##" << 2.0 << "2";
    QTest::newRow("EF 0") << "#0.##" << 0.0 << "0";
    QTest::newRow("EF tick near zero") << "#0.##" << -1.1102230246251565e-16 << "0";
    QTest::newRow("EF 0.05") << "#0.##" << 0.05 << "0.05";
    QTest::newRow("Eg 1.17") << "#0.##" << 1.17 << "1.17";
    QTest::newRow("EF 12.3") << "#0.##" << 12.3 << "12.3";
    // Exponents of any length.
    QTest::newRow("n 1e-300") << "#.#e-##" << 1e-300 << "1e-300";
    QTest::newRow("p 1e-250") << "#.#e-#" << 1e-250 << "1e-250";
    QTest::newRow("p 1e100") << "#.#e-#" << 1e100 << "1e100";
  }
  void chartLabelFormats() {
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, label);
    SeriesChart chart;
    chart.SetLeftAxisLabelFormat(pattern);
    QCOMPARE(chart.FormatLeftLabel(value), label);
  }

  void chartAxisLabelsUseTheFormat() {
    SeriesChart chart;
    chart.resize(385, 345);
    chart.SetLeftAxisLogarithmic(true);
    chart.SetLeftAxisLabelFormat(QStringLiteral("#.#e-##"));
    chart.Append(1, 3e5);
    chart.Append(2, 4e15);
    chart.FlushRedraw();
    QCOMPARE(chart.yAxis->range().lower, 1e5);
    QCOMPARE(chart.yAxis->range().upper, 1e16);
    chart.toPixmap();  // lays out the axes and makes the tick labels
    const QVector<QString> labels = chart.yAxis->tickVectorLabels();
    QVERIFY(!labels.isEmpty());
    QVERIFY2(labels.contains(QStringLiteral("1e16")), qPrintable(QStringList(labels).join(u' ')));
    for (const QString& l : labels) QVERIFY2(!l.contains(u'+') && !l.contains(u'·'), qPrintable(l));
    // Drawn as written: "1e16", not typeset as a power of ten.
    QVERIFY(!chart.yAxis->numberFormat().contains(u'b'));
  }

  // The automatic range of a log axis covers every value it can draw, in
  // whole decades. QCustomPlot takes no range beyond 1e250, narrower than
  // 1e-280 or with upper / lower not finite: over more than 300 decades the
  // least values lie below the bottom edge. The decade labels stay few and
  // readable.
  void logAxisOverHundredsOfDecades_data() {
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    QTest::addColumn<int>("bottom");  // decade of the range's ends
    QTest::addColumn<int>("top");
    // p and n of a run from 1 K to 1000 K in steps of 0.1 K (Si, Sb 1e16, B 1e10).
    QTest::newRow("p from 1 K") << 2.2119309576417195e-306 << 6.23098860377938432e17 << -282 << 18;
    QTest::newRow("n from 1 K") << 9.103409020601183e-176 << 6.32985590842297344e17 << -176 << 18;
    QTest::newRow("a default run's n") << 3.1e3 << 1.2e17 << 3 << 18;
    QTest::newRow("all below 1e-280") << 1e-300 << 3e-290 << -300 << -279;
    QTest::newRow("subnormal") << 5e-320 << 1e-310 << -320 << -279;
    QTest::newRow("above 1e250") << 1e200 << 1e300 << 200 << 249;
    QTest::newRow("one value") << 1e5 << 1e5 << 5 << 6;
  }
  void logAxisOverHundredsOfDecades() {
    QFETCH(double, least);
    QFETCH(double, most);
    QFETCH(int, bottom);
    QFETCH(int, top);
    SeriesChart chart;
    chart.resize(385, 345);
    chart.SetLeftAxisLogarithmic(true);
    chart.SetLeftAxisLabelFormat(QStringLiteral("#.#e-#"));
    // First a narrow range, as a run's first points leave it.
    chart.Append(3, 1e-3);
    chart.Append(2, 1);
    chart.FlushRedraw();
    chart.Clear();
    chart.Append(3, least);
    chart.Append(2, std::sqrt(least) * std::sqrt(most));
    chart.Append(1, most);
    chart.FlushRedraw();
    QCOMPARE(chart.yAxis->range().lower, std::pow(10.0, bottom));
    QCOMPARE(chart.yAxis->range().upper, std::pow(10.0, top));
    chart.toPixmap();  // lays out the axes and makes the tick labels
    const QVector<QString> shown = chart.yAxis->tickVectorLabels();
    const QStringList labels(shown.begin(), shown.end());
    QVERIFY2(labels.size() >= 3 && labels.size() <= 8, qPrintable(labels.join(u' ')));
    // Whole decades; within about one decade, QCustomPlot's steps inside it.
    static const QRegularExpression decade(QStringLiteral("^1e-?[0-9]+$"));
    static const QRegularExpression inside(QStringLiteral("^[1-9](\\.[0-9])?e-?[0-9]+$"));
    const QRegularExpression& form = top - bottom > 1 ? decade : inside;
    for (const QString& label : labels) QVERIFY2(form.match(label).hasMatch(), qPrintable(label));
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
  }

  // Labels written with two decimals: the ticks are whole hundredths apart
  // (not 0.005, which would read 1.17, 1.16, 1.16, 1.15), and a narrower
  // range widens to show two of them.
  void linearLabelsAreDistinct_data() {
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    QTest::newRow("Eg from 10 K to 200 K") << 1.1469 << 1.1699;
    QTest::newRow("Eg from 10 K to 1000 K") << 0.881 << 1.1699;
    QTest::newRow("Eg from 1 K to 30 K") << 1.16936 << 1.1699993;
    QTest::newRow("EF") << -0.52 << 0.61;
    QTest::newRow("one value") << 1.17 << 1.17;
  }
  void linearLabelsAreDistinct() {
    QFETCH(double, least);
    QFETCH(double, most);
    SeriesChart chart;
    chart.resize(385, 345);
    chart.SetLeftAxisLabelFormat(QStringLiteral("#0.##"));
    chart.Append(1, least);
    chart.Append(2, most);
    chart.FlushRedraw();
    chart.toPixmap();
    const QCPRange range = chart.yAxis->range();
    QVERIFY(range.lower <= least && most <= range.upper);
    const QVector<double> ticks = chart.yAxis->tickVector();
    const QVector<QString> shown = chart.yAxis->tickVectorLabels();
    const QStringList labels(shown.begin(), shown.end());
    QVERIFY2(labels.size() >= 2, qPrintable(labels.join(u' ')));
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    // Each label is its tick's value, not a rounding of it.
    for (int i = 0; i < labels.size(); ++i)
      QVERIFY2(std::fabs(labels[i].toDouble() - ticks[i]) < 1e-9, qPrintable(labels[i]));
  }

  void patternDecimals_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("decimals");
    QTest::newRow("#0.##") << "#0.##" << 2;
    QTest::newRow("0.0") << "0.0" << 1;
    QTest::newRow("#0") << "#0" << 0;
    QTest::newRow("#.#e-##") << "#.#e-##" << -1;
    QTest::newRow("none") << "" << -1;
  }
  void patternDecimals() {
    QFETCH(QString, pattern);
    QFETCH(int, decimals);
    QCOMPARE(SeriesChart::PatternDecimals(pattern), decimals);
  }

  void chartSurvivesPointsALogAxisCannotShow() {
    SeriesChart chart;
    chart.resize(385, 345);
    chart.SetLeftAxisLogarithmic(true);
    chart.Append(1, 0);
    chart.Append(2, -5);
    chart.FlushRedraw();
    chart.toPixmap();
    chart.Append(3, 1e10);
    chart.Append(std::numeric_limits<double>::infinity(), 1e12);
    chart.Append(4, std::numeric_limits<double>::quiet_NaN());
    chart.FlushRedraw();
    QVERIFY(chart.yAxis->range().lower > 0);
    QCOMPARE(chart.xAxis->range().upper, 3.0);
    QVERIFY(!chart.toPixmap().isNull());
    QCOMPARE(chart.PointCount(), 5);
  }

  void chartLooks() {
    SeriesChart chart;
    chart.resize(385, 345);
    const QColor bottom(255, 202, 216);
    chart.SetGradient(Qt::white, bottom);
    QFont titleFont(QStringLiteral("IPAPMincho"));
    titleFont.setPixelSize(12);
    chart.SetTitle(QStringLiteral("電子濃度の温度依存性"), titleFont, Qt::red);
    chart.SetFooter(QStringLiteral("温度　1000/T  [1000/K]"), titleFont, Qt::black);
    chart.SetLeftAxisTitle(QStringLiteral("n(T)  [cm^-3]"), titleFont, Qt::black);
    chart.SetLine(Qt::red, 2);
    QCOMPARE(chart.Title(), QStringLiteral("電子濃度の温度依存性"));
    QCOMPARE(chart.Footer(), QStringLiteral("温度　1000/T  [1000/K]"));
    QCOMPARE(chart.yAxis->label(), QStringLiteral("n(T)  [cm^-3]"));
    QVERIFY(!chart.legend->visible());
    QCOMPARE(chart.graph(0)->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QCOMPARE(chart.graph(0)->pen().width(), 2);
    // The title has a row of its own above the axes.
    QCOMPARE(chart.plotLayout()->rowCount(), 2);
    QVERIFY(qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0)));
    chart.SetTitle(QStringLiteral("x"), titleFont, Qt::red);
    QCOMPARE(chart.plotLayout()->rowCount(), 2);

    // The gradient runs from white at the top to the colour at the bottom,
    // also behind the axes.
    const QImage image = chart.toPixmap(385, 345).toImage();
    QVERIFY(SameColour(PixelAt(image, 2, 1), Qt::white));
    QVERIFY(SameColour(PixelAt(image, 2, image.height() - 2), bottom));
    const QRect inner = chart.axisRect()->rect();
    const QRgb middle = PixelAt(image, inner.center().x(), inner.bottom() - 2);
    QVERIFY2(!SameColour(middle, Qt::white, 2), "the back wall hides the gradient");
  }
};

QTEST_MAIN(SeriesChartTest)
#include "SeriesChartTest.moc"
