// SPDX-License-Identifier: GPL-3.0-or-later
// The chart menu: its items on each result chart and what they do (copy,
// save, reset, the scale of y, typed ranges, the temperature axis, the
// floor of densities), the refusals of what is typed, the box zoom, and the
// options kept between starts.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>

#include "QtTestHelpers.h"
#include "Tolerance.h"
#include "core/text/Message.h"
#include "widgets/ChartImageWriter.h"
#include "widgets/ChartMenu.h"
#include "widgets/ChartStyles.h"
#include "widgets/DialogService.h"
#include "widgets/SeriesChart.h"
#include "widgets/Settings.h"
#include "widgets/SpanSelection.h"
#include "widgets/Translation.h"

using namespace olvasti;

namespace {

// The four result charts with the window's look, names and menus, shown,
// holding an intrinsic-like run from 20 K to 1000 K: n falls from 1e15 to
// far below 1 cm^-3 at the cold end.
struct ResultCharts {
  std::array<std::unique_ptr<SeriesChart>, kResultChartCount> owned;
  std::array<SeriesChart*, kResultChartCount> charts{};
  std::array<ChartMenu*, kResultChartCount> menus{};
  SpanSelection* span = nullptr;

  ResultCharts() {
    for (int i = 0; i < kResultChartCount; ++i) {
      owned[i] = std::make_unique<SeriesChart>();
      charts[i] = owned[i].get();
    }
    SetUpResultCharts(charts);
    const char* names[] = {"electronDensityChart", "holeDensityChart", "fermiLevelChart", "bandGapChart"};
    span = AddActivationSpan(charts[0]);
    for (int i = 0; i < kResultChartCount; ++i) {
      charts[i]->setObjectName(QLatin1String(names[i]));
      menus[i] = AddResultChartMenu(charts[i], i);
      charts[i]->show();
    }
    for (double T = 20; T <= 1000; T += 10) {
      const double n = 1e15 * std::exp(-0.5 * 11604.5 * (1 / T - 1.0 / 1000));
      const double values[] = {n, 1e15, 0.3, 1.1};
      for (int i = 0; i < kResultChartCount; ++i) charts[i]->Append(1000 / T, values[i]);
    }
    for (SeriesChart* chart : charts) Redraw(*chart);
  }

  static void Redraw(SeriesChart& chart) {
    chart.FlushRedraw();
    chart.replot();
  }
};

QStringList MessageTexts(const ScriptedDialogs& dialogs) { return dialogs.Texts(); }

}  // namespace

class ChartMenuTest : public QObject {
  Q_OBJECT

  QTemporaryDir settingsFolder_;
  std::unique_ptr<ScriptedDialogs> dialogs_;

 private slots:
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, settingsFolder_.path());
  }

  void init() {
    UserSettings().clear();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    SetDialogService(dialogs_.get());
  }

  void cleanup() {
    SetDialogService(nullptr);
    dialogs_.reset();
  }

  // ---- the items

  // One menu a chart, the activation item folded in; the choices per chart.
  void itemsOfEachChart() {
    ResultCharts r;
    QCOMPARE(r.charts[0]->ContextMenu()->actions().first(), r.span->ArmAction());
    for (int i = 0; i < kResultChartCount; ++i) {
      const ChartMenu& menu = *r.menus[i];
      const bool density = i < 2;
      QCOMPARE(menu.LogarithmicAction() != nullptr, density);
      QCOMPARE(menu.FloorAction() != nullptr, density);
      QVERIFY(r.charts[i]->ContextMenu()->actions().contains(menu.CopyAction()));
      QVERIFY(r.charts[i]->ContextMenu()->actions().contains(menu.RangesAction()));
      // The default look: as set up, no top axis, no floor.
      QCOMPARE(r.charts[i]->LeftAxisLogarithmic(), density);
      QVERIFY(!r.charts[i]->TemperatureAxisShown());
      QVERIFY(!r.charts[i]->xAxis2->visible());
      QCOMPARE(r.charts[i]->ValueFloor(), std::nullopt);
    }
    QCOMPARE(r.menus[0]->LogarithmicAction()->isChecked(), true);
    QCOMPARE(r.menus[0]->FloorAction()->text(), QStringLiteral("1 cm^-3 未満の値を描かない…"));
  }

  // Linear and back on n(T): the axis type and its ticker change, the
  // automatic range is taken again, and the choice is kept.
  void scaleOfY() {
    ResultCharts r;
    SeriesChart& n = *r.charts[0];
    n.SetUserRange(QCPRange(2, 3), QCPRange(1e5, 1e6));
    r.menus[0]->LogarithmicAction()->trigger();
    QVERIFY(!n.LeftAxisLogarithmic());
    QCOMPARE(n.yAxis->scaleType(), QCPAxis::stLinear);
    QVERIFY(!n.UserZoom());
    ResultCharts::Redraw(n);
    // Linear from the least n (about 0) to 1e15.
    QVERIFY(n.yAxis->range().upper >= 1e15 && n.yAxis->range().lower < 1e14);
    QCOMPARE(SavedChartOptions(QStringLiteral("electronDensityChart"), {}).Logarithmic, false);
    r.menus[0]->LogarithmicAction()->trigger();
    QCOMPARE(n.yAxis->scaleType(), QCPAxis::stLogarithmic);
    QCOMPARE(n.LeftAxisLabelFormat(), QStringLiteral("#.#e-##"));
  }

  // The ionised fractions offer both scales: on a logarithmic axis the
  // range reaches down to the least fraction drawn, labelled as powers.
  void scaleOfTheFractions() {
    SeriesChart chart;
    chart.resize(kChartWidth, kChartHeight);
    SetUpIonisationChart(&chart);
    ChartMenu* menu = AddIonisationChartMenu(&chart);
    QVERIFY(menu->LogarithmicAction());
    QVERIFY(!menu->FloorAction());
    QVERIFY(!chart.LeftAxisLogarithmic());
    menu->LogarithmicAction()->trigger();
    QVERIFY(chart.LeftAxisLogarithmic());
    QCOMPARE(chart.LeftAxisLabelFormat(), QStringLiteral("#.#e-#"));
    QCOMPARE(chart.FormatLeftLabel(1e-5), QStringLiteral("1e-5"));
  }

  void resetGivesTheAutomaticRangeBack() {
    ResultCharts r;
    SeriesChart& eg = *r.charts[3];
    const QCPRange automatic = eg.yAxis->range();
    eg.SetUserRange(QCPRange(1, 2), QCPRange(0, 5));
    QVERIFY(eg.UserZoom());
    r.menus[3]->ResetAction()->trigger();
    QVERIFY(!eg.UserZoom());
    QCOMPARE(eg.yAxis->range(), automatic);
  }

  void copyPutsTheChartsImageOnTheClipboard() {
    ResultCharts r;
    QGuiApplication::clipboard()->clear();
    r.menus[2]->CopyAction()->trigger();
    const QImage image = QGuiApplication::clipboard()->image();
    QCOMPARE(image.size(), QSize(kChartWidth, kChartHeight));
  }

  void saveAsksItsOwner() {
    ResultCharts r;
    QSignalSpy asked(r.menus[1], &ChartMenu::SaveImageRequested);
    r.menus[1]->SaveAction()->trigger();
    QCOMPARE(asked.size(), 1);
  }

  // ---- typed ranges

  void typedRangesAreTheUsersRange() {
    ResultCharts r;
    SeriesChart& n = *r.charts[0];
    dialogs_->FieldAnswers.push_back(QStringList{"1", " 10 ", "1e3", "1e12"});
    r.menus[0]->RangesAction()->trigger();
    QCOMPARE(dialogs_->FieldDialogs.size(), std::size_t(1));
    QCOMPARE(dialogs_->FieldDialogs[0].Labels,
             (QStringList{"x の下限", "x の上限", "y の下限", "y の上限"}));
    QCOMPARE(MessageTexts(*dialogs_), QStringList());
    QCOMPARE(n.xAxis->range(), QCPRange(1, 10));
    QCOMPARE(n.yAxis->range(), QCPRange(1e3, 1e12));
    QVERIFY(n.UserZoom());
    // Points that arrive keep it.
    n.Append(0.5, 1e15);
    ResultCharts::Redraw(n);
    QCOMPARE(n.xAxis->range(), QCPRange(1, 10));
  }

  void typedRangesRefused_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("x from not a number") << 2 << QStringList{"abc", "10", "0", "1"}
                                          << "x の下限 の 'abc' は数ではありません。";
    QTest::newRow("y to empty") << 2 << QStringList{"1", "10", "0", ""} << "y の上限 の '' は数ではありません。";
    QTest::newRow("comma decimal") << 2 << QStringList{"1", "10", "0,5", "1"}
                                    << "y の下限 の '0,5' は数ではありません。";
    QTest::newRow("x from equals x to") << 2 << QStringList{"5", "5", "0", "1"}
                                         << "x の下限 は x の上限 より小さくしてください。";
    QTest::newRow("y from above y to") << 3 << QStringList{"1", "5", "2", "1"}
                                        << "y の下限 は y の上限 より小さくしてください。";
    QTest::newRow("x below 0") << 3 << QStringList{"-1", "5", "0", "1"} << "x の下限は 0 以上にしてください。";
    QTest::newRow("log y from 0") << 0 << QStringList{"1", "5", "0", "1e10"}
                                   << "縦軸が対数目盛のときは y の下限を正の数にしてください。";
    QTest::newRow("log y from negative") << 1 << QStringList{"1", "5", "-1e5", "1e10"}
                                          << "縦軸が対数目盛のときは y の下限を正の数にしてください。";
    QTest::newRow("too wide") << 2 << QStringList{"1", "5", "-1e300", "1e300"}
                               << "この範囲は広すぎるか狭すぎて表示できません。";
    QTest::newRow("beyond a double") << 2 << QStringList{"1", "5", "0", "1e999"}
                                      << "y の上限 の '1e999' は数ではありません。";
  }

  // Each refusal says why and asks again with the texts as typed; a
  // cancel then leaves the chart as it was.
  void typedRangesRefused() {
    QFETCH(int, chart);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    ResultCharts r;
    SeriesChart& c = *r.charts[chart];
    const QCPRange x = c.xAxis->range(), y = c.yAxis->range();
    dialogs_->FieldAnswers.push_back(typed);
    r.menus[chart]->RangesAction()->trigger();
    QCOMPARE(MessageTexts(*dialogs_), QStringList{message});
    QCOMPARE(dialogs_->FieldDialogs.size(), std::size_t(2));
    QCOMPARE(dialogs_->FieldDialogs[1].Values, typed);
    QCOMPARE(c.xAxis->range(), x);
    QCOMPARE(c.yAxis->range(), y);
    QVERIFY(!c.UserZoom());
  }

  // ---- the temperature axis

  void temperatureTicks_data() {
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<QList<double>>("temperatures");
    // 100 to 1000 K over 300 pixels.
    QTest::newRow("100 to 1000 K") << 1.0 << 10.0 << 300.0 << QList<double>{100, 200, 300, 500, 1000};
    // 10 to 1000 K: the low temperatures spread out, the high ones crowd.
    QTest::newRow("10 to 1000 K") << 1.0 << 100.0 << 300.0 << QList<double>{10, 20, 30, 100};
    // From x = 0 (T without end) up: nothing above 1000 K fits beside it.
    QTest::newRow("from x = 0") << 0.0 << 50.0 << 300.0 << QList<double>{20, 30, 50, 100, 1000};
    QTest::newRow("wider") << 1.0 << 100.0 << 1200.0 << QList<double>{10, 20, 30, 50, 100, 200, 1000};
    QTest::newRow("narrow") << 3.0 << 3.5 << 300.0 << QList<double>{300};
    QTest::newRow("empty range") << 3.0 << 3.0 << 300.0 << QList<double>{};
  }

  void temperatureTicks() {
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, pixels);
    QFETCH(QList<double>, temperatures);
    const std::vector<double> ticks = SeriesChart::TemperatureTicks(lower, upper, pixels);
    QCOMPARE(QList<double>(ticks.begin(), ticks.end()), temperatures);
  }

  // The item shows the top axis, labelled with temperatures where 1000/T
  // lies on the bottom axis, following its range.
  void temperatureAxisItem() {
    ResultCharts r;
    SeriesChart& eg = *r.charts[3];
    r.menus[3]->TemperatureAxisAction()->trigger();
    QVERIFY(eg.TemperatureAxisShown());
    QVERIFY(eg.xAxis2->visible());
    eg.SetUserRange(QCPRange(1, 10), QCPRange(1, 2));
    eg.replot();
    QCOMPARE(eg.xAxis2->range(), QCPRange(1, 10));
    const QVector<QString> labels = eg.xAxis2->tickVectorLabels();
    const QVector<double> ticks = eg.xAxis2->tickVector();
    QVERIFY2(labels.contains("1000") && labels.contains("500") && labels.contains("100"),
             qPrintable(QStringList(labels.begin(), labels.end()).join(u' ')));
    for (qsizetype i = 0; i < ticks.size(); ++i) QCOMPARE(1000 / ticks[i], labels[i].toDouble());
    QVERIFY(SavedChartOptions(QStringLiteral("bandGapChart"), {}).TemperatureAxis);
    r.menus[3]->TemperatureAxisAction()->trigger();
    QVERIFY(!eg.xAxis2->visible());
  }

  // ---- the floor of densities

  void floorHidesTheDensitiesBelowIt() {
    ResultCharts r;
    SeriesChart& n = *r.charts[0];
    const double bottomBefore = n.yAxis->range().lower;
    QVERIFY(bottomBefore < 1);
    dialogs_->FieldAnswers.push_back(QStringList{"1e5"});
    r.menus[0]->FloorAction()->trigger();
    QCOMPARE(MessageTexts(*dialogs_), QStringList());
    QCOMPARE(n.ValueFloor(), std::optional<double>(1e5));
    QVERIFY(r.menus[0]->FloorAction()->isChecked());
    QCOMPARE(r.menus[0]->FloorAction()->text(), QStringLiteral("100000 cm^-3 未満の値を描かない…"));
    ResultCharts::Redraw(n);
    int hidden = 0;
    for (int i = 0; i < n.PointCount(); ++i) {
      QCOMPARE(n.PointShown(i), n.YValue(i) >= 1e5);
      hidden += !n.PointShown(i);
    }
    QVERIFY(hidden > 10);
    // The range starts at the floor's decade; a hidden point is not named.
    QCOMPARE(n.yAxis->range().lower, 1e5);
    const QPointF below(n.xAxis->coordToPixel(n.XValue(0)), n.yAxis->coordToPixel(1e5));
    QCOMPARE(n.NearestPoint(below, 1), -1);
    // Off again: every point drawn.
    r.menus[0]->FloorAction()->trigger();
    QCOMPARE(n.ValueFloor(), std::nullopt);
    ResultCharts::Redraw(n);
    QCOMPARE(n.yAxis->range().lower, bottomBefore);
  }

  void floorRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1";
    QTest::newRow("not a number") << "one";
  }

  void floorRefused() {
    QFETCH(QString, typed);
    ResultCharts r;
    dialogs_->FieldAnswers.push_back(QStringList{typed});
    r.menus[1]->FloorAction()->trigger();
    QCOMPARE(MessageTexts(*dialogs_), QStringList{"下限には正の数を指定してください。"});
    // Cancelled after: no floor, the item unchecked.
    QCOMPARE(r.charts[1]->ValueFloor(), std::nullopt);
    QVERIFY(!r.menus[1]->FloorAction()->isChecked());
  }

  // ---- box zoom

  // Ctrl+drag zooms to the rectangle drawn; a plain drag still pans.
  void ctrlDragZoomsToTheBox() {
    ResultCharts r;
    SeriesChart& p = *r.charts[1];
    const QRect area = p.axisRect()->rect();
    const QPoint from = area.topLeft() + QPoint(area.width() / 4, area.height() / 4);
    const QPoint to = area.topLeft() + QPoint(area.width() * 3 / 4, area.height() / 2);
    const double x0 = p.xAxis->pixelToCoord(from.x()), x1 = p.xAxis->pixelToCoord(to.x());
    const double y0 = p.yAxis->pixelToCoord(to.y()), y1 = p.yAxis->pixelToCoord(from.y());
    QTest::mousePress(&p, Qt::LeftButton, Qt::ControlModifier, from);
    for (const QPoint& at : {(from + to) / 2, to}) {
      QMouseEvent move(QEvent::MouseMove, at, p.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       Qt::ControlModifier);
      QCoreApplication::sendEvent(&p, &move);
    }
    // QCustomPlot takes the last pixel of the box in: one pixel's play.
    const double xPixel = std::fabs(p.xAxis->pixelToCoord(1) - p.xAxis->pixelToCoord(0)) * 1.01;
    const double yDecadesPixel = std::fabs(std::log10(p.yAxis->pixelToCoord(1) / p.yAxis->pixelToCoord(0))) * 1.01;
    QTest::mouseRelease(&p, Qt::LeftButton, Qt::ControlModifier, to);
    QVERIFY(p.UserZoom());
    QVERIFY(test::Within(p.xAxis->range().lower, x0, xPixel));
    QVERIFY(test::Within(p.xAxis->range().upper, x1, xPixel));
    QVERIFY(test::Within(std::log10(p.yAxis->range().lower), std::log10(y0), yDecadesPixel));
    QVERIFY(test::Within(std::log10(p.yAxis->range().upper), std::log10(y1), yDecadesPixel));
    // Kept while points arrive; the double-click's reset gives it back.
    const QCPRange zoomed = p.xAxis->range();
    p.Append(0.5, 1e15);
    ResultCharts::Redraw(p);
    QCOMPARE(p.xAxis->range(), zoomed);
  }

  // The armed span still takes the next plain drag, and a Ctrl+drag does
  // not pan.
  void spanAndBoxZoomLiveTogether() {
    ResultCharts r;
    SeriesChart& n = *r.charts[0];
    r.span->ArmAction()->trigger();
    test::Drag(n, 20, 30, Qt::NoModifier);
    double from = 0, to = 0;
    QVERIFY(r.span->Span(from, to));
    QVERIFY(test::Within(from, 20, 0.5) && test::Within(to, 30, 0.5));
    QVERIFY(!n.UserZoom());
  }

  // ---- kept between starts

  void optionsRoundTripThroughTheSettings() {
    const ChartOptions options{false, true, true, 2.5e3};
    SaveChartOptions(QStringLiteral("holeDensityChart"), options);
    QCOMPARE(SavedChartOptions(QStringLiteral("holeDensityChart"), {}), options);
    // Another chart's are its own.
    QCOMPARE(SavedChartOptions(QStringLiteral("electronDensityChart"), ChartOptions{true}), ChartOptions{true});
    const ImageSize size{800, 600, 300};
    SaveImageSize(size);
    QCOMPARE(SavedImageSize(), std::optional(size));
    // A chart made after, as at the next start, shows them.
    ResultCharts r;
    SeriesChart& p = *r.charts[1];
    QVERIFY(!p.LeftAxisLogarithmic());
    QVERIFY(p.TemperatureAxisShown());
    QCOMPARE(p.ValueFloor(), std::optional<double>(2.5e3));
    QCOMPARE(r.menus[1]->Options(), options);
    QVERIFY(!r.menus[1]->LogarithmicAction()->isChecked());
    QVERIFY(r.menus[1]->FloorAction()->isChecked());
    // The others are as set up.
    QVERIFY(r.charts[0]->LeftAxisLogarithmic());
    QVERIFY(!r.charts[0]->TemperatureAxisShown());
  }

  // ---- the image size

  void imageSizeRead_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("withDpi");
    QTest::addColumn<QString>("outcome");  // "WxH@dpi" or the message
    const QString sizeMessage = "幅と高さは 16〜10000 ピクセルの整数にしてください。";
    QTest::newRow("png") << QStringList{"800", "600", "300"} << true << "800x600@300";
    QTest::newRow("blanks around") << QStringList{" 16 ", "10000", "10"} << true << "16x10000@10";
    QTest::newRow("svg without dpi") << QStringList{"800", "600"} << false << "800x600@96";
    QTest::newRow("too narrow") << QStringList{"15", "600", "96"} << true << sizeMessage;
    QTest::newRow("too high") << QStringList{"800", "10001", "96"} << true << sizeMessage;
    QTest::newRow("not whole") << QStringList{"800.5", "600", "96"} << true << sizeMessage;
    QTest::newRow("empty") << QStringList{"", "600", "96"} << false << sizeMessage;
    QTest::newRow("dpi zero") << QStringList{"800", "600", "0"} << true
                              << "解像度は 10〜10000 dpi の整数にしてください。";
  }

  void imageSizeRead() {
    QFETCH(QStringList, typed);
    QFETCH(bool, withDpi);
    QFETCH(QString, outcome);
    const auto read = ReadImageSize(typed, withDpi);
    if (const ImageSize* size = std::get_if<ImageSize>(&read))
      QCOMPARE(QStringLiteral("%1x%2@%3").arg(size->Width).arg(size->Height).arg(size->Dpi), outcome);
    else
      QCOMPARE(Tr(std::get<Message>(read)), outcome);
  }

  // The chart's size at first; the size given after, also at the next start.
  void imageSizeOffered() {
    ResultCharts r;
    dialogs_->FieldAnswers.push_back(QStringList{"640", "480", "150"});
    QCOMPARE(AskChartImageSize(nullptr, *r.charts[0], ImageFormat::Png), std::optional(ImageSize{640, 480, 150}));
    QCOMPARE(dialogs_->FieldDialogs[0].Values, (QStringList{"385", "345", "96"}));
    QCOMPARE(AskChartImageSize(nullptr, *r.charts[0], ImageFormat::Svg), std::nullopt);
    QCOMPARE(dialogs_->FieldDialogs[1].Values, (QStringList{"640", "480"}));
  }
};

QTEST_MAIN(ChartMenuTest)
#include "ChartMenuTest.moc"
