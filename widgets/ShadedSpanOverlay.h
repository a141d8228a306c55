// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shaded bands over a chart's plot area, each between two x values and the
// full height of the area, drawn under the series: e.g. where a run leaves
// the Boltzmann approximation's ground. A band of one x is drawn as a line of
// the pen. Bands that meet within a pixel are drawn as one, so that a
// redraw costs one rectangle a pixel column at most, however many there are.
// Hidden until bands are given; the chart hides them with its series.

#include <QBrush>
#include <QPen>

#include <vector>

#include "widgets/SeriesChart.h"

namespace olvasti {

class ShadedSpanOverlay : public QCPAbstractItem, public ChartOverlay {
 public:
  // A band's ends in x, ascending.
  struct Span {
    double From = 0;
    double To = 0;
    friend bool operator==(const Span&, const Span&) = default;
  };

  // The chart owns it.
  ShadedSpanOverlay(SeriesChart* chart, const QBrush& fill, const QPen& edge);

  // Shades each span, its ends in either order, and shows the bands.
  void ShowSpans(std::vector<Span> spans);
  void HideSpans();
  // The bands, each with ascending ends, in the order given; meaningful while Shown().
  const std::vector<Span>& Spans() const { return spans_; }
  void SetEdge(const QPen& edge) { edge_ = edge; }

  // ChartOverlay: the bands take no part in the value range.
  void ClearPoints() override;
  bool Shown() const override { return visible(); }
  bool ValueExtent(double&, double&) const override { return false; }

  // QCPAbstractItem: never selected.
  double selectTest(const QPointF&, bool, QVariant*) const override { return -1; }

 protected:
  void draw(QCPPainter* painter) override;

 private:
  SeriesChart* chart_;
  QBrush fill_;
  QPen edge_;
  std::vector<Span> spans_;
};

}  // namespace olvasti
