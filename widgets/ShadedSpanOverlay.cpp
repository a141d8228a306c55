#include "widgets/ShadedSpanOverlay.h"

#include <algorithm>

namespace olvasti {

namespace {
// Drawn after the background and the grid, before the series.
constexpr const char* kUnderSeriesLayer = "grid";
}  // namespace

ShadedSpanOverlay::ShadedSpanOverlay(SeriesChart* chart, const QBrush& fill, const QPen& edge)
    : QCPItemRect(chart), chart_(chart) {
  setLayer(QLatin1String(kUnderSeriesLayer));
  setSelectable(false);
  setBrush(fill);
  setPen(edge);
  // x in the chart's units, y from the top (0) to the bottom (1) of the plot area.
  for (QCPItemPosition* corner : {topLeft, bottomRight}) {
    corner->setTypeX(QCPItemPosition::ptPlotCoords);
    corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
  }
  topLeft->setCoords(0, 0);
  bottomRight->setCoords(0, 1);
  setVisible(false);
  chart->AttachOverlay(this);
}

void ShadedSpanOverlay::ShowSpan(double from, double to) {
  topLeft->setCoords(std::min(from, to), 0);
  bottomRight->setCoords(std::max(from, to), 1);
  setVisible(true);
  chart_->ScheduleRedraw();
}

void ShadedSpanOverlay::HideSpan() {
  setVisible(false);
  chart_->ScheduleRedraw();
}

// The chart redraws after its clear.
void ShadedSpanOverlay::ClearPoints() { setVisible(false); }

}  // namespace olvasti
