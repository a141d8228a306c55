#pragma once
// A shaded band over a chart's plot area between two x values, the full
// height of the area, drawn under the series: e.g. where a run leaves the
// Boltzmann approximation's ground. A span of one x is drawn as a line of the
// pen. Hidden until a span is given; the chart hides it with its series.

#include <QBrush>
#include <QPen>

#include "widgets/SeriesChart.h"

namespace olvasti {

class ShadedSpanOverlay : public QCPItemRect, public ChartOverlay {
 public:
  // The chart owns it.
  ShadedSpanOverlay(SeriesChart* chart, const QBrush& fill, const QPen& edge);

  // Shades x from `from` to `to`, in either order, and shows the band.
  void ShowSpan(double from, double to);
  void HideSpan();
  // The span's ends, ascending; meaningful while Shown().
  double From() const { return topLeft->key(); }
  double To() const { return bottomRight->key(); }

  // ChartOverlay: the band takes no part in the value range.
  void ClearPoints() override;
  bool Shown() const override { return visible(); }
  bool ValueExtent(double&, double&) const override { return false; }

 private:
  SeriesChart* chart_;
};

}  // namespace olvasti
