// SPDX-License-Identifier: GPL-3.0-or-later
// A long run through the window, offscreen: opens a .n_p file as the menu
// does (Open runs it) and prints the wall time to the end of the run, the
// longest gap between the ticks of a 5 ms timer on the UI thread during the
// run (how long the window stalls), and the peak resident memory.
// bench/window-bench.sh sets it beside olvasti-sweep on the same file.
//
//   olvasti_window_bench FILE.n_p [chart|table|input|ionisation] [KEPT]
//       the tab shown during the run (default: the n(T) chart); KEPT runs
//       of the same file kept beside it before the run (default none), and
//       the resident memory they add, in bytes a kept point

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "core/npfile/BoundedRead.h"
#include "core/npfile/NpFormat.h"
#include "core/sweep/FileRun.h"
#include "ui/FileCommands.h"
#include "ui/MainWindow.h"
#include "ui/ResultView.h"
#include "ui/RunCommands.h"
#include "widgets/DialogService.h"
#include "widgets/SeriesChart.h"

using namespace olvasti;

namespace {

constexpr int kTickMs = 5;

// A control of the window by its role (object name).
template <class W = QWidget>
W* Control(const MainWindow& window, const char* name) {
  W* w = window.findChild<W*>(QLatin1String(name));
  if (!w) qFatal("no control named %s", name);
  return w;
}

// CPU time of the calling thread in ms.
double ThreadCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A line of /proc/self/status in MB: "VmHWM:" the peak resident set,
// "VmRSS:" the present one.
double StatusMb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(length)) / 1024.0;
  }
  return -1;
}
double PeakRssMb() { return StatusMb("VmHWM:"); }

// `count` copies of the file's run among the window's kept runs, computed
// as the comparison computes them; the kept points.
std::size_t KeepRunsOf(const QString& file, int count, MainWindow& window) {
  const auto bytes = ReadBoundedFile(QFile::encodeName(file).toStdString());
  const auto read = ReadNpFile(std::get<std::string>(bytes));
  std::variant<Run, Message> prepared = PrepareRun(OpenedInputs(std::get<NpFile>(read)), "kept");
  Run& run = std::get<Run>(prepared);
  const std::atomic<bool> cancel{false};
  ComputeRun(run, cancel, {}, 0);
  RunStore& store = window.Runs().Controller().Runs();
  for (int i = 0; i < count; ++i) store.AddKept(run);
  window.Results().KeptRunsChanged();
  return store.KeptPoints();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: olvasti_window_bench FILE.n_p [chart|table|input|ionisation]\n");
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  const char* tab = argc > 2 ? argv[2] : "chart";
  const int keptRuns = argc > 3 ? std::atoi(argv[3]) : 0;

  // Names the file to Open and answers the question a step below 1 K asks.
  ScriptedDialogs dialogs;
  dialogs.FileNames.push_back(file);
  SetDialogService(&dialogs);

  // A window as at a first start: the statistics, size and splitter the
  // user saved would make runs of different machines differ.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  MainWindow window;
  window.show();
  auto* tabs = Control<QTabWidget>(window, "resultTabs");
  if (std::strcmp(tab, "table") == 0)
    tabs->setCurrentWidget(Control(window, "resultTablePage"));
  else if (std::strcmp(tab, "chart") == 0)
    tabs->setCurrentWidget(Control(window, "electronDensityPage"));
  else if (std::strcmp(tab, "ionisation") == 0)
    tabs->setCurrentWidget(Control(window, "ionisationPage"));
  const SeriesChart* electronChart = Control<SeriesChart>(window, "electronDensityChart");
  std::size_t keptPoints = 0;
  double keptBytesPerPoint = 0;
  if (keptRuns > 0) {
    const double before = StatusMb("VmRSS:");
    keptPoints = KeepRunsOf(file, keptRuns, window);
    keptBytesPerPoint = (StatusMb("VmRSS:") - before) * 1024 * 1024 / static_cast<double>(keptPoints);
  }

  QElapsedTimer wall;
  QElapsedTimer sinceTick;
  qint64 longestGap = 0;
  qint64 longestGapAt = 0;  // when it ended, from the start of the run
  qint64 ticks = 0;
  QTimer ticker;
  ticker.setInterval(kTickMs);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (sinceTick.nsecsElapsed() > longestGap) {
      longestGap = sinceTick.nsecsElapsed();
      longestGapAt = wall.nsecsElapsed();
    }
    sinceTick.restart();
    ++ticks;
    if (window.Runs().Controller().Worker() == nullptr) app.quit();
  });

  double uiCpuAtStart = 0;
  QTimer::singleShot(0, [&] {
    uiCpuAtStart = ThreadCpuMs();
    wall.start();
    sinceTick.start();
    ticker.start();
    window.Files().OpenInputs();
  });
  app.exec();
  const double seconds = wall.nsecsElapsed() / 1e9;
  const double uiCpu = ThreadCpuMs() - uiCpuAtStart;

  std::printf("tab shown:              %s\n", tab);
  std::printf("points:                 %d\n", electronChart->PointCount());
  std::printf("window run:             %.0f ms wall\n", seconds * 1000);
  std::printf("UI thread CPU:          %.0f ms\n", uiCpu);
  std::printf("longest UI stall:       %.1f ms, ending %.0f ms into the run (timer ticks: %lld)\n",
              longestGap / 1e6, longestGapAt / 1e6, static_cast<long long>(ticks));
  std::printf("peak memory (VmHWM):    %.0f MB\n", PeakRssMb());
  if (keptRuns > 0)
    std::printf("kept runs:              %d, %zu points, %.0f bytes a kept point\n", keptRuns, keptPoints,
                keptBytesPerPoint);
  for (const QString& message : dialogs.Texts()) std::printf("message:                %s\n", qPrintable(message));
  SetDialogService(nullptr);
  return electronChart->PointCount() > 0 ? 0 : 1;
}
