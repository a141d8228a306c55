// Showing each computed point on the charts and in the result table.
#include <array>

#include "ui/MainWindow.h"
#include "runner/SweepWorker.h"
#include "core/text/ResultFormat.h"

namespace olvasti {

namespace {
constexpr int kFirstColumnWidth = 50;
}  // namespace

// On the UI thread while the worker waits. Each step costs O(1): the charts
// only mark themselves for a redraw, and the table grows by one row.
void MainWindow::AppendPoint(SweepWorker& worker) {
  static const std::array<QString, kResultColumns> titles = [] {
    std::array<QString, kResultColumns> t;
    for (int c = 0; c < kResultColumns; ++c)
      t[c] = QString::fromUtf8(kResultTitles[c].data(), static_cast<qsizetype>(kResultTitles[c].size()));
    return t;
  }();

  const ShownPoint shown = ShownUnits(worker.Point);
  const double x = 1000 / shown.T;
  Chart1->AddXY(x, shown.n);
  Chart2->AddXY(x, shown.p);
  Chart3->AddXY(x, shown.EF);
  Chart4->AddXY(x, shown.Eg);

  for (int c = 0; c < kResultColumns; ++c) StringGrid1->SetCells(c, 0, titles[c]);
  const int r = ++worker.RowCounter;
  const auto cells = ResultRowTexts(worker.Point);
  for (int c = 0; c < kResultColumns; ++c) StringGrid1->SetCells(c, r, QString::fromStdString(cells[c]));
  // The first point of a run shrinks a table left by a longer run.
  if (StringGrid1->RowCount() != r + 1) StringGrid1->SetRowCount(r + 1);
  if (StringGrid1->ColCount() != kResultColumns) StringGrid1->SetColCount(kResultColumns);
  if (StringGrid1->ColWidth(0) != kFirstColumnWidth) StringGrid1->SetColWidth(0, kFirstColumnWidth);
  KeepPoint(worker, shown, x);

  if (AfterAppendPoint) AfterAppendPoint();
}

}  // namespace olvasti
