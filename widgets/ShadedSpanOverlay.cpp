// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ShadedSpanOverlay.h"

#include <algorithm>
#include <utility>

namespace olvasti {

namespace {
// Drawn after the background and the grid, before the series.
constexpr const char* kUnderSeriesLayer = "grid";
// Bands closer than this, in pixels, are drawn as one.
constexpr double kMergePixels = 1;
}  // namespace

ShadedSpanOverlay::ShadedSpanOverlay(SeriesChart* chart, const QBrush& fill, const QPen& edge)
    : QCPAbstractItem(chart), chart_(chart), fill_(fill), edge_(edge) {
  setLayer(QLatin1String(kUnderSeriesLayer));
  setSelectable(false);
  setVisible(false);
  chart->AttachOverlay(this);
}

void ShadedSpanOverlay::ShowSpans(std::vector<Span> spans) {
  for (Span& span : spans)
    if (span.From > span.To) std::swap(span.From, span.To);
  spans_ = std::move(spans);
  setVisible(true);
  chart_->ScheduleRedraw();
}

void ShadedSpanOverlay::HideSpans() {
  setVisible(false);
  spans_.clear();
  chart_->ScheduleRedraw();
}

// The chart redraws after its clear.
void ShadedSpanOverlay::ClearPoints() {
  setVisible(false);
  spans_.clear();
}

void ShadedSpanOverlay::draw(QCPPainter* painter) {
  const QCPAxis* x = chart_->xAxis;
  const QRect area = chart_->axisRect()->rect();
  const double top = area.top();
  const double bottom = area.top() + area.height();
  painter->setPen(edge_);
  painter->setBrush(fill_);
  // The runs' spans come in order of temperature, so neighbours in the list
  // are neighbours on the axis: a band is drawn once its next one is apart.
  bool open = false;
  double left = 0;
  double right = 0;
  const auto drawOpen = [&] {
    if (open && right >= area.left() && left <= area.right())
      painter->drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
  };
  for (const Span& span : spans_) {
    const double a = x->coordToPixel(span.From);
    const double b = x->coordToPixel(span.To);
    const double l = std::min(a, b);
    const double r = std::max(a, b);
    if (open && l <= right + kMergePixels && r >= left - kMergePixels) {
      left = std::min(left, l);
      right = std::max(right, r);
      continue;
    }
    drawOpen();
    open = true;
    left = l;
    right = r;
  }
  drawOpen();
}

}  // namespace olvasti
