// SPDX-License-Identifier: GPL-3.0-or-later
// Kept runs on the charts: the values drawn come from the table of chart
// quantities at the points sampled, hidden runs are neither drawn nor
// ranged, the legend appears only with a kept run drawn, each slot has its
// own colour, the hover text names the run; the fractions of a kept run;
// the images of the window's charts and of several runs of a batch.

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "QtTestHelpers.h"
#include "Tolerance.h"
#include "cli/SweepCharts.h"
#include "core/physics/Ionisation.h"
#include "widgets/ChartImageWriter.h"
#include "widgets/ChartStyles.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/RunColours.h"
#include "widgets/RunCurves.h"
#include "widgets/SeriesChart.h"

using namespace olvasti;
using olvasti::test::PixelsNear;

namespace {

// A point in the units shown, as the solver would keep it.
CarrierPoint SolverPoint(double T, double nPerCm3, double pPerCm3, double efEV, double egEV) {
  CarrierPoint point;
  point.T = T;
  point.n = nPerCm3 / phys::PerM3ToPerCm3;
  point.p = pPerCm3 / phys::PerM3ToPerCm3;
  point.EF = static_cast<Extended>(efEV) / static_cast<Extended>(phys::JouleToEV);
  point.Eg = egEV / phys::JouleToEV;
  return point;
}

// A run of `points` points from 10 to 1000 K: n grows as exp(-a/T) times
// `scale`, p falls, EF and Eg move a little, all apart for another
// `scale`; one donor P and one acceptor without a name.
Run MadeRun(int points, double scale, std::string name, int slot, Statistics statistics = Statistics::Boltzmann) {
  Run run;
  run.Name = std::move(name);
  run.ColourSlot = slot;
  run.Inputs.CarrierStatistics = statistics;
  run.Inputs.Donors = {{1e15, 45}};
  run.Inputs.Acceptors = {{1e13, 45}};
  run.Record.Donors = {{"P", "1e15", "45"}};
  run.Record.Acceptors = {{"", "1e13", "45"}};
  run.Points.reserve(static_cast<std::size_t>(points));
  const double shift = std::log10(scale) / 100;
  for (int i = 0; i < points; ++i) {
    const double T = 10 + 990.0 * i / (points - 1);
    run.Points.emplace_back(SolverPoint(T, scale * std::exp(-200 / T), scale * 1e-6 * std::exp(-T / 300),
                                        0.34 + shift + 0.0003 * T, 1.01 + shift - 0.0002 * T),
                            ConductionType::NType);
  }
  return run;
}

std::unique_ptr<SeriesChart> ResultChart(int index) {
  auto chart = std::make_unique<SeriesChart>();
  std::array<SeriesChart*, kResultChartCount> charts{};
  std::array<std::unique_ptr<SeriesChart>, kResultChartCount> others;
  for (int i = 0; i < kResultChartCount; ++i) {
    if (i == index) {
      charts[i] = chart.get();
    } else {
      others[i] = std::make_unique<SeriesChart>();
      charts[i] = others[i].get();
    }
  }
  SetUpResultCharts(charts);
  chart->show();
  return chart;
}

void Redraw(SeriesChart& chart) {
  chart.FlushRedraw();
  chart.replot();  // the pixel mapping as drawn
  chart.FlushRedraw();
  chart.replot();
}

}  // namespace

class RunCurvesTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- the table of chart quantities

  // Each result chart's caption, unit and value come from its row of the
  // table: a point appended reads back as the row's value of it.
  void resultChartsTakeTheTablesRows() {
    std::array<std::unique_ptr<SeriesChart>, kResultChartCount> owned;
    std::array<SeriesChart*, kResultChartCount> charts{};
    for (int i = 0; i < kResultChartCount; ++i) {
      owned[i] = std::make_unique<SeriesChart>();
      charts[i] = owned[i].get();
    }
    SetUpResultCharts(charts);
    BandLinesOverlay* band = AddBandLines(charts[2]);
    const ShownPoint point{300, 1.45e10, 2.1e5, 0.61, 1.12};
    AppendResultPoint(charts, *band, point);
    for (int i = 0; i < kResultChartCount; ++i) {
      const ChartQuantity& row = kChartQuantityTable[i];
      QCOMPARE(charts[i]->XValue(0), 1000.0 / 300);
      QCOMPARE(charts[i]->YValue(0), row.Value(point));
      QCOMPARE(charts[i]->ValueUnit(), QString::fromUtf8(row.Unit.data(), row.Unit.size()));
      QCOMPARE(charts[i]->LeftAxisLogarithmic(), row.Logarithmic);
    }
    QCOMPARE(charts[2]->YValue(0), 0.61);
    QCOMPARE(band->EcValue(0), 1.12);
  }

  // ---- a kept run's curve

  // The values drawn are the table's value at the sampled points, one a
  // pixel column and the ends of the run, for each result chart.
  void drawnValuesAreTheTablesAtTheSampledPoints() {
    const std::vector<Run> runs{MadeRun(100'000, 1e16, "Si P 1e15 (MB)", 0)};
    for (int index = 0; index < kResultChartCount; ++index) {
      auto chart = ResultChart(index);
      RunCurves* curves = AddKeptRunCurves(chart.get(), index);
      curves->SetRuns(&runs);
      Redraw(*chart);
      const std::vector<int> drawn = curves->DrawnPoints(0);
      const int columns = chart->axisRect()->rect().width() + 1;
      QVERIFY2(drawn.size() >= 100 && static_cast<int>(drawn.size()) <= columns + 2,
               qPrintable(QString::number(drawn.size())));
      QVERIFY(std::is_sorted(drawn.begin(), drawn.end()));
      QCOMPARE(drawn.front(), 0);
      QCOMPARE(drawn.back(), 100'000 - 1);
      for (std::size_t k = 0; k < drawn.size(); k += 7)
        QCOMPARE(curves->DrawnValue(0, 0, static_cast<int>(k)),
                 kChartQuantityTable[index].Value(runs[0].Points[static_cast<std::size_t>(drawn[k])].Shown()));
    }
  }

  // Drawn under the chart's own series: on a layer below it.
  void keptRunsLieUnderTheSeries() {
    auto chart = ResultChart(0);
    AddKeptRunCurves(chart.get(), 0);
    QCPLayer* kept = nullptr;
    for (int i = 0; i < chart->plottableCount(); ++i)
      if (chart->plottable(i)->layer() != chart->layer(QStringLiteral("main"))) kept = chart->plottable(i)->layer();
    QVERIFY(kept);
    QVERIFY(kept->index() < chart->layer(QStringLiteral("main"))->index());
  }

  // The automatic range takes in every visible kept run, not a hidden one,
  // and not the values below the floor.
  void hiddenRunsAreNotDrawnAndDoNotMoveTheRange() {
    std::vector<Run> runs{MadeRun(2000, 1e16, "A", 0), MadeRun(2000, 1e30, "B", 1)};
    runs[1].Visible = false;
    auto chart = ResultChart(0);
    for (int i = 0; i < 50; ++i) chart->Append(1000.0 / (100 + 10 * i), 1e12);
    RunCurves* curves = AddKeptRunCurves(chart.get(), 0);
    curves->SetRuns(&runs);
    Redraw(*chart);
    QCOMPARE(curves->DrawnRuns(), std::vector<std::size_t>{0});
    // The kept run's x (10 to 1000 K) and n up to 1e16 * e^-0.2: to 1e16.
    QVERIFY(test::Near(chart->xAxis->range().upper, 100, 1e-12));
    QVERIFY(test::Near(chart->xAxis->range().lower, 1, 1e-12));
    QCOMPARE(chart->yAxis->range().upper, 1e16);
    // Shown: B's 1e30 takes the top.
    runs[1].Visible = true;
    curves->RunsChanged();
    Redraw(*chart);
    QCOMPARE(curves->DrawnRuns(), (std::vector<std::size_t>{0, 1}));
    QCOMPARE(chart->yAxis->range().upper, 1e30);
    // A floor keeps n below it out of the range and out of the line.
    runs[1].Visible = false;
    curves->RunsChanged();
    chart->SetValueFloor(1e5);
    Redraw(*chart);
    QVERIFY(chart->yAxis->range().lower >= 1e5);
    const std::vector<int> drawn = curves->DrawnPoints(0);
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      const double n = runs[0].Points[static_cast<std::size_t>(drawn[k])].Shown().n;
      QCOMPARE(std::isnan(curves->DrawnValue(0, 0, static_cast<int>(k))), n < 1e5);
    }
    // On a linear axis too.
    chart->SetValueFloor(std::nullopt);
    chart->SetLeftAxisLogarithmic(false);
    Redraw(*chart);
    QVERIFY(test::Near(chart->yAxis->range().upper, 1e16 * std::exp(-0.2), 1e-9));
  }

  // ---- the legend

  void legendOnlyWithAVisibleKeptRun() {
    std::vector<Run> runs{MadeRun(500, 1e16, "Si P 1e15 (FD)", 3)};
    auto chart = ResultChart(0);
    chart->SetRunName(QStringLiteral("Si As 1e16 (MB)"));
    RunCurves* curves = AddKeptRunCurves(chart.get(), 0);
    Redraw(*chart);
    QVERIFY(!curves->LegendShown());  // no runs set: today's chart
    curves->SetRuns(&runs);
    Redraw(*chart);
    QVERIFY(curves->LegendShown());
    QCOMPARE(curves->LegendNames(), (std::vector<QString>{QStringLiteral("Si As 1e16 (MB)"), QStringLiteral("Si P 1e15 (FD)")}));
    QCOMPARE(curves->LegendColours(), (std::vector<QColor>{chart->LineColour(), RunColour(3)}));
    // A new name of the current run shows at once.
    chart->SetRunName(QStringLiteral("Ge"));
    QCOMPARE(curves->LegendNames().front(), QStringLiteral("Ge"));
    runs[0].Visible = false;
    curves->RunsChanged();
    Redraw(*chart);
    QVERIFY(!curves->LegendShown());
    // Emptied: none either.
    runs[0].Visible = true;
    curves->SetRuns(nullptr);
    Redraw(*chart);
    QVERIFY(!curves->LegendShown());
  }

  // The legend goes where it covers least: not over the run rising to the
  // top right (n against 1000/T falls to the right, so top right is free,
  // and with the run mirrored another corner is chosen).
  void legendTakesTheCornerItCoversLeast() {
    std::vector<Run> runs{MadeRun(2000, 1e16, "A", 0)};
    auto chart = ResultChart(1);  // p falls with T: rises to the right
    RunCurves* curves = AddKeptRunCurves(chart.get(), 1);
    curves->SetRuns(&runs);
    Redraw(*chart);
    QVERIFY(curves->LegendShown());
    const Qt::Alignment corner = curves->LegendCorner();
    QVERIFY2(!(corner & Qt::AlignRight && corner & Qt::AlignTop), qPrintable(QString::number(corner)));
  }

  // ---- colours

  void everySlotHasItsOwnColour() {
    std::set<QRgb> seen;
    for (int slot = 0; slot < static_cast<int>(RunStore::kMostKept); ++slot) {
      QVERIFY2(seen.insert(RunColour(slot).rgb()).second, qPrintable(QString::number(slot)));
      // Dark enough to read on a light background.
      QVERIFY(RunColour(slot).value() <= 235);
    }
    // The chosen ones stand apart from each chart's own line.
    const std::vector<QColor> own{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 128), QColor(255, 0, 255),
                                  QColor(160, 82, 45)};
    const auto apart = [](const QColor& a, const QColor& b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (int slot = 0; slot < kChosenRunColours; ++slot) {
      for (const QColor& line : own) QVERIFY2(apart(RunColour(slot), line) >= 90, qPrintable(QString::number(slot)));
      for (int other = 0; other < slot; ++other) QVERIFY(apart(RunColour(slot), RunColour(other)) >= 90);
    }
  }

  // ---- the hover text

  void hoverTextNamesTheRun() {
    Run run;
    run.Name = "Si P 1e15 (FD)";
    for (const double T : {100.0, 300.0, 1000.0})
      run.Points.emplace_back(SolverPoint(T, T == 300 ? 1.45e10 : 1e12, 1e5, 0.5, 1.1), ConductionType::NType);
    const std::vector<Run> runs{run};
    auto chart = ResultChart(0);
    RunCurves* curves = AddKeptRunCurves(chart.get(), 0);
    curves->SetRuns(&runs);
    Redraw(*chart);
    const QPointF at(chart->xAxis->coordToPixel(1000.0 / 300), chart->yAxis->coordToPixel(1.45e10));
    QCOMPARE(chart->HoverText(at), QStringLiteral("T = 300 K\nSi P 1e15 (FD): n = 1.45e+10 cm^-3"));
  }

  // ---- the ionised fractions of a kept run

  void fractionsOfEverySpeciesOfAKeptRun() {
    const std::vector<Run> runs{MadeRun(20'000, 1e16, "Si P 1e15 (MB)", 2)};
    auto chart = std::make_unique<SeriesChart>();
    SetUpIonisationChart(chart.get());
    chart->show();
    RunCurves* curves = AddKeptRunFractions(chart.get());
    curves->SetRuns(&runs);
    Redraw(*chart);
    QCOMPARE(chart->yAxis->range(), QCPRange(-0.03, 1.03));
    const std::vector<int> drawn = curves->DrawnPoints(0);
    QVERIFY(drawn.size() > 100);
    double donor[1], acceptor[1];
    for (std::size_t k = 0; k < drawn.size(); k += 11) {
      IonisedFractions(runs[0].Points[static_cast<std::size_t>(drawn[k])].Point(), runs[0].Inputs.Donors,
                       runs[0].Inputs.Acceptors, donor, acceptor);
      QCOMPARE(curves->DrawnValue(0, 0, static_cast<int>(k)), donor[0]);
      QCOMPARE(curves->DrawnValue(0, 1, static_cast<int>(k)), acceptor[0]);
    }
    // The hover text names the run and the species, at a point where the
    // donor's line lies well apart from the acceptor's.
    std::size_t k = 0;
    while (k + 1 < drawn.size() && std::fabs(chart->yAxis->coordToPixel(curves->DrawnValue(0, 0, int(k))) -
                                             chart->yAxis->coordToPixel(curves->DrawnValue(0, 1, int(k)))) < 30)
      ++k;
    const double x = 1000 / runs[0].Points[static_cast<std::size_t>(drawn[k])].T();
    const QPointF at(chart->xAxis->coordToPixel(x), chart->yAxis->coordToPixel(curves->DrawnValue(0, 0, int(k))));
    QVERIFY2(chart->HoverText(at).contains(QStringLiteral("\nSi P 1e15 (MB): P (ドナー1) = ")),
             qPrintable(chart->HoverText(at)));
    const QPointF below(at.x(), chart->yAxis->coordToPixel(curves->DrawnValue(0, 1, int(k))));
    QVERIFY2(chart->HoverText(below).contains(QStringLiteral("\nSi P 1e15 (MB): アクセプタ1 = ")),
             qPrintable(chart->HoverText(below)));
    QVERIFY(curves->LegendShown());
  }

  // The band lines of the kept runs are off at first; on, they widen the
  // range to Ev = 0 and below the donor level.
  void bandLinesOfKeptRunsOnRequest() {
    const std::vector<Run> runs{MadeRun(1000, 1e16, "A", 0)};
    auto chart = ResultChart(2);
    RunCurves* curves = AddKeptRunCurves(chart.get(), 2);
    curves->SetRuns(&runs);
    Redraw(*chart);
    QVERIFY(!curves->BandLinesShown());
    QVERIFY(chart->yAxis->range().lower > 0.4);
    curves->SetBandLinesShown(true);
    Redraw(*chart);
    QVERIFY(chart->yAxis->range().lower <= 0);
    QVERIFY(chart->yAxis->range().upper >= 1.17 - 0.0002 * 10 - 1e-9);
  }

  // ---- images

  // An image of a window's chart shows the kept runs and the legend.
  void chartImageShowsKeptRunsAndLegend() {
    const std::vector<Run> runs{MadeRun(3000, 1e16, "kept", 4)};
    auto chart = ResultChart(0);
    for (int i = 0; i < 300; ++i) chart->Append(1000.0 / (10 + 3.3 * i), 1e14 * std::exp(-200 / (10 + 3.3 * i)));
    chart->SetRunName(QStringLiteral("current"));
    RunCurves* curves = AddKeptRunCurves(chart.get(), 0);
    curves->SetRuns(&runs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("n.png"));
    QVERIFY(SaveChartImage(*chart, path, ImageFormat::Png, ImageSize{385, 345, 96}));
    const QImage image(path);
    QVERIFY(PixelsNear(image, RunColour(4)) > 100);
    QVERIFY(PixelsNear(image, QColor(255, 0, 0)) > 100);
    QVERIFY(curves->LegendShown());
    // Without kept runs: the image as before, none of the run's colour.
    curves->SetRuns(nullptr);
    QVERIFY(SaveChartImage(*chart, path, ImageFormat::Png, ImageSize{385, 345, 96}));
    QCOMPARE(PixelsNear(QImage(path), RunColour(4)), 0);
  }

  // The batch images of two runs: both colours on each chart, the legend
  // naming both, the titles naming the statistics when the runs share it.
  void batchImagesOfTwoRuns() {
    std::vector<Run> runs{MadeRun(5000, 1e16, "A", 0, Statistics::FermiDirac),
                          MadeRun(5000, 1e12, "B", 1, Statistics::FermiDirac)};
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("runs.png")).toStdString();
    std::string failed;
    QVERIFY(WriteRunCharts(runs, file, ImageFormat::Png, ImageSize{385, 345, 96}, failed));
    for (const ChartQuantity& row : kChartQuantityTable) {
      const QImage image(QString::fromStdString(ChartImageName(file, row.Name, "png")));
      QVERIFY(!image.isNull());
      QVERIFY2(PixelsNear(image, RunColour(0)) > 50, row.Name.data());
      QVERIFY2(PixelsNear(image, RunColour(1)) > 50, row.Name.data());
    }
  }

  // The titles name the model when every visible run shares it: its
  // statistics and its heavy-doping effects.
  void batchTitlesNameSharedModelOnly() {
    std::vector<Run> runs{MadeRun(10, 1, "A", 0, Statistics::FermiDirac), MadeRun(10, 1, "B", 1, Statistics::FermiDirac)};
    const RunModel fermiDirac{Statistics::FermiDirac, {}};
    QCOMPARE(SharedModel(runs), std::optional<RunModel>(fermiDirac));
    runs[1].Inputs.CarrierStatistics = Statistics::Boltzmann;
    QCOMPARE(SharedModel(runs), std::optional<RunModel>());
    runs[1].Inputs.CarrierStatistics = Statistics::FermiDirac;
    runs[1].Inputs.Doping.GapNarrowing = true;
    QCOMPARE(SharedModel(runs), std::optional<RunModel>());
    runs[1].Visible = false;  // the hidden run is not drawn
    QCOMPARE(SharedModel(runs), std::optional<RunModel>(fermiDirac));
  }
};

QTEST_MAIN(RunCurvesTest)
#include "RunCurvesTest.moc"
