// SPDX-License-Identifier: GPL-3.0-or-later
// A long run through the window, offscreen: opens a .n_p file as the menu
// does (Open runs it) and prints the wall time to the end of the run, the
// longest gap between the ticks of a 5 ms timer on the UI thread during the
// run (how long the window stalls), and the peak resident memory.
// bench/window-bench.sh sets it beside olvasti-sweep on the same file.
//
//   olvasti_window_bench FILE.n_p [chart|table|input|ionisation]
//       the tab shown during the run (default: the n(T) chart)

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "ui/FileCommands.h"
#include "ui/MainWindow.h"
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

// Peak resident set size in MB (VmHWM).
double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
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
  for (const QString& message : dialogs.Texts()) std::printf("message:                %s\n", qPrintable(message));
  SetDialogService(nullptr);
  return electronChart->PointCount() > 0 ? 0 : 1;
}
