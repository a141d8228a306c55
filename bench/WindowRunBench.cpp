// A long run through the window, offscreen: 1 to 1000 K in steps of 0.01 K
// (99,901 points) with five donors and five acceptors, the case of
// bench/cli-bench.sh. Prints the wall time to completion, the longest gap
// between the ticks of a 5 ms timer on the UI thread during the run (how
// long the window stalls), and the peak resident memory. bench/window-bench.sh
// sets it beside olvasti-sweep.
//
//   olvasti_window_bench [chart|table|input]   the tab shown during the run
//                                              (default: the n(T) chart)

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <QLineEdit>
#include <QTabWidget>

#include "core/materials/MaterialTables.h"
#include "ui/ImpurityLists.h"
#include "ui/MainWindow.h"
#include "ui/RunCommands.h"
#include "ui/SampleSelection.h"
#include "widgets/Controls.h"
#include "widgets/DialogService.h"
#include "widgets/SeriesChart.h"
#include "widgets/TextGrid.h"

using namespace olvasti;

namespace {

constexpr int kTickMs = 5;

struct ListRow {
  const char* Name;
  const char* Density;
  const char* Level;
};
constexpr ListRow kDonors[] = {{"Sb", "1e16", "39"}, {"Li", "2e15", "33"}, {"P", "3e15", "45"},
                               {"As", "4e15", "54"}, {"Bi", "5e15", "69"}};
constexpr ListRow kAcceptors[] = {{"B", "1e15", "45"}, {"Al", "2e14", "67"}, {"Ga", "3e14", "72"},
                                  {"In", "4e14", "300"}, {"Tl", "5e14", "160"}};

void Fill(TextGrid* grid, const ListRow (&rows)[5]) {
  int r = 1;
  for (const ListRow& row : rows) {
    grid->SetCells(0, r, QString::fromUtf8(row.Name));
    grid->SetCells(1, r, QString::fromUtf8(row.Density));
    grid->SetCells(2, r, QString::fromUtf8(row.Level));
    ++r;
  }
}

// A control of the window by its role (object name).
template <class W = QWidget>
W* Control(const MainWindow& window, const char* name) {
  W* w = window.findChild<W*>(QLatin1String(name));
  if (!w) qFatal("no control named %s", name);
  return w;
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
  const char* tab = argc > 1 ? argv[1] : "chart";

  // Answers the question a step below 1 K asks.
  ScriptedDialogs dialogs;
  SetDialogService(&dialogs);

  MainWindow window;
  window.show();
  Control<EditableCombo>(window, "sampleCombo")->SetItemIndex(int(Material::Si));
  window.Selection().OnSampleChosen();
  Fill(Control<TextGrid>(window, "donorList"), kDonors);
  Fill(Control<TextGrid>(window, "acceptorList"), kAcceptors);
  window.Lists().SetRowCounts(5, 5);
  Control<QLineEdit>(window, "startTemperatureEdit")->setText("1");
  Control<QLineEdit>(window, "endTemperatureEdit")->setText("1000");
  Control<QLineEdit>(window, "temperatureStepEdit")->setText("0.01");
  auto* tabs = Control<QTabWidget>(window, "resultTabs");
  if (std::strcmp(tab, "table") == 0)
    tabs->setCurrentWidget(Control(window, "resultTablePage"));
  else if (std::strcmp(tab, "chart") == 0)
    tabs->setCurrentWidget(Control(window, "electronDensityPage"));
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

  QTimer::singleShot(0, [&] {
    wall.start();
    sinceTick.start();
    ticker.start();
    window.Runs().RequestRun();
  });
  app.exec();
  const double seconds = wall.nsecsElapsed() / 1e9;

  std::printf("tab shown:              %s\n", tab);
  std::printf("points:                 %d\n", electronChart->PointCount());
  std::printf("window run:             %.0f ms wall\n", seconds * 1000);
  std::printf("longest UI stall:       %.1f ms, ending %.0f ms into the run (timer ticks: %lld)\n",
              longestGap / 1e6, longestGapAt / 1e6, static_cast<long long>(ticks));
  std::printf("peak memory (VmHWM):    %.0f MB\n", PeakRssMb());
  SetDialogService(nullptr);
  return electronChart->PointCount() > 0 ? 0 : 1;
}
