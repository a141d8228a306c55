// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A family of curves over a chart that share their points' x and whose
// values are computed as they are drawn, from a source the chart does not
// copy: e.g. the ionised fraction of every species of a run, made from the
// run's stored points. Appending a point costs O(1) and keeps nothing per
// point here; a redraw computes each curve at one point a pixel column,
// however many points lie under it, and the hover text names the curve and
// the value at the point nearest to the pointer among those. A legend names
// the curves while there are at most kMostLegendCurves of them.

#include <QObject>
#include <QPen>
#include <QString>

#include <span>
#include <vector>

#include "widgets/SeriesChart.h"

namespace olvasti {

// The points the curves are drawn from.
class CurveSource {
 public:
  virtual ~CurveSource() = default;
  // The points in order of x, rising or falling throughout; x finite.
  virtual int PointCount() const = 0;
  virtual double Key(int point) const = 0;
  // The value of every curve at `point`, one an entry of `values`, which is
  // as long as the curves set on the chart.
  virtual void Values(int point, std::span<double> values) const = 0;
};

class ComputedCurves : public QObject, public ChartOverlay {
  Q_OBJECT
 public:
  static constexpr int kMostLegendCurves = 12;

  // Drawn over `chart` from `source`, which must outlive the chart or be
  // taken away first (SetSource); the chart owns this.
  ComputedCurves(SeriesChart* chart, const CurveSource& source);

  // The curves, one a name and pen; none takes them away.
  void SetCurves(const std::vector<QString>& names, const std::vector<QPen>& pens);
  int CurveCount() const { return static_cast<int>(curves_.size()); }
  QString CurveName(int curve) const;
  QPen CurvePen(int curve) const;
  bool LegendShown() const;
  // The value range of every curve (e.g. 0 to 1), the chart's y range.
  void SetValueSpan(double lower, double upper);
  // Instead, the range of the values drawn (on a logarithmic axis it is
  // always theirs), for curves of no set range.
  void SetDrawnValueSpan();

  // The source has changed (points added or emptied): drawn at the next redraw.
  void PointsChanged();
  // Another source, or none (nothing to draw), e.g. before the source goes
  // while the chart stays.
  void SetSource(const CurveSource* source);

  // The source's points a redraw at the chart's present axes and size
  // draws, in order, and each curve's value at them.
  const std::vector<int>& DrawnPoints() const;
  double DrawnValue(int curve, int drawnPoint) const;

  // ChartOverlay: the curves go with the chart's Clear, until set again.
  void ClearPoints() override;
  bool Shown() const override { return !curves_.empty(); }
  bool ValueExtent(double& lower, double& upper) const override;
  bool KeyExtent(double& lower, double& upper) const override;
  // Over the values drawn: the least positive fraction sets a logarithmic
  // axis' bottom.
  bool PositiveValueExtent(double& lower, double& upper) const override;
  QString NearestText(const QPointF& pixel, double radius, double& distance) const override;

 private:
  class Curve;
  friend class Curve;
  // Picks the drawn points and computes their values, unless done for the
  // present axes, size and points.
  void Sample() const;
  // The curve's polyline in pixels.
  QVector<QPointF> Line(int curve) const;
  int PointCount() const;

  SeriesChart* chart_;
  const CurveSource* source_;  // null: nothing to draw
  std::vector<Curve*> curves_;  // plottables of the chart, which deletes them
  bool drawnSpan_ = false;
  double valueLower_ = 0;
  double valueUpper_ = 1;
  // What Sample() last worked from, and what it made.
  mutable unsigned revision_ = 0;
  mutable unsigned sampledRevision_ = ~0u;
  mutable QCPRange sampledKeys_;
  mutable QRect sampledArea_;
  mutable std::vector<int> points_;
  mutable std::vector<double> keys_;
  mutable std::vector<double> values_;  // a row of CurveCount() values per drawn point
};

}  // namespace olvasti
