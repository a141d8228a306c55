// SPDX-License-Identifier: GPL-3.0-or-later
// A redraw of a result chart holding a million points after a resize,
// offscreen: the chart of n(T) with the window's look, a run of 1 to
// 1000 K, resized back and forth between the window's size and a larger
// one, each resize drawn at once. Prints the median and the longest redraw
// for the chart as set up, on a linear axis, with the temperature axis and
// the floor of densities. Goal: at most 50 ms. Then the same redraw with
// kept runs: ten of 100,000 points each under a current run of 100,000.
//
//   olvasti_chart_bench [POINTS [KEPT_POINTS]]   (default 1000000 and 100000)

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/physics/Model.h"
#include "core/sweep/Run.h"
#include "widgets/ChartStyles.h"
#include "widgets/RunCurves.h"
#include "widgets/SeriesChart.h"

using namespace olvasti;

namespace {

constexpr int kRedraws = 20;

struct Case {
  const char* Name;
  bool Logarithmic;
  bool TemperatureAxis;
  bool Floor;
};

double MedianOf(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// n of a donor of 45 meV frozen out below 100 K: from about 1e-200 to 1e16.
double FrozenOutDensity(double T) {
  return 1e16 * std::exp(-0.045 / (8.617e-5 * T) + 0.045 / (8.617e-5 * 100)) / (1 + std::exp(100 / T - 1));
}

// Redraws of `chart` after resizes back and forth: the median and the longest, in ms.
void TimeResizes(SeriesChart& chart, const char* name) {
  std::vector<double> times;
  QElapsedTimer clock;
  for (int k = 0; k < kRedraws; ++k) {
    const QSize size = k % 2 ? QSize(kChartWidth, kChartHeight) : QSize(2 * kChartWidth, 2 * kChartHeight);
    clock.start();
    chart.resize(size);
    chart.replot(QCustomPlot::rpImmediateRefresh);
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  std::printf("  %-22s median %6.1f ms, longest %6.1f ms\n", name, MedianOf(times),
              *std::max_element(times.begin(), times.end()));
}

// Ten kept runs of `points` points each (their n scaled apart) under a
// current run of as many, on the n(T) chart.
void KeptRunsCase(int points) {
  constexpr int kKeptRuns = 10;
  std::vector<Run> runs(kKeptRuns);
  for (int r = 0; r < kKeptRuns; ++r) {
    runs[r].Name = "run " + std::to_string(r + 1);
    runs[r].ColourSlot = r;
    runs[r].Points.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
      CarrierPoint point;
      point.T = 1 + 999.0 * i / (points - 1);
      point.n = FrozenOutDensity(point.T) * std::pow(2.0, r) / phys::PerM3ToPerCm3;
      point.p = 1e4 / phys::PerM3ToPerCm3;
      point.Eg = 1.1 / phys::JouleToEV;
      runs[r].Points.emplace_back(point, ConductionType::NType);
    }
  }
  std::array<std::unique_ptr<SeriesChart>, kResultChartCount> owned;
  std::array<SeriesChart*, kResultChartCount> charts{};
  for (int i = 0; i < kResultChartCount; ++i) {
    owned[i] = std::make_unique<SeriesChart>();
    charts[i] = owned[i].get();
  }
  SetUpResultCharts(charts);
  SeriesChart& n = *charts[0];
  n.Reserve(points);
  for (int i = 0; i < points; ++i) {
    const double T = 1 + 999.0 * i / (points - 1);
    n.Append(1000 / T, FrozenOutDensity(T) / 2);
  }
  n.SetRunName(QStringLiteral("current"));
  RunCurves* kept = AddKeptRunCurves(&n, 0);
  kept->SetRuns(&runs);
  n.show();
  n.FlushRedraw();
  QApplication::processEvents();
  std::printf("redraw after a resize, a current run and %d kept runs of %d points each\n", kKeptRuns, points);
  TimeResizes(n, "ten kept runs (log)");
  // A change of the kept runs: their extents are worked out anew over
  // every point, once.
  QElapsedTimer clock;
  clock.start();
  kept->RunsChanged();
  n.FlushRedraw();
  n.replot(QCustomPlot::rpImmediateRefresh);
  std::printf("  %-22s %6.1f ms\n", "after the runs changed", clock.nsecsElapsed() / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int points = argc > 1 ? std::atoi(argv[1]) : 1000000;
  std::printf("redraw after a resize, %d points, %d redraws a case\n", points, kRedraws);
  for (const Case& c : {Case{"as set up (log)", true, false, false}, Case{"linear", false, false, false},
                        Case{"temperature axis", true, true, false}, Case{"floor 1 cm^-3", true, false, true}}) {
    std::array<std::unique_ptr<SeriesChart>, kResultChartCount> owned;
    std::array<SeriesChart*, kResultChartCount> charts{};
    for (int i = 0; i < kResultChartCount; ++i) {
      owned[i] = std::make_unique<SeriesChart>();
      charts[i] = owned[i].get();
    }
    SetUpResultCharts(charts);
    SeriesChart& n = *charts[0];
    n.SetLeftAxisLogarithmic(c.Logarithmic);
    n.SetTemperatureAxisShown(c.TemperatureAxis);
    if (c.Floor) n.SetValueFloor(1.0);
    n.Reserve(points);
    for (int i = 0; i < points; ++i) {
      const double T = 1 + 999.0 * i / (points - 1);
      n.Append(1000 / T, FrozenOutDensity(T));
    }
    n.show();
    n.FlushRedraw();
    QApplication::processEvents();
    TimeResizes(n, c.Name);
  }
  KeptRunsCase(argc > 2 ? std::atoi(argv[2]) : 100000);
  return 0;
}
