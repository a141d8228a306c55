// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of a line to draw at one a pixel column: what the curves
// computed as they are drawn (ComputedCurves) and the kept runs' curves
// (RunCurves) sample, so that a redraw costs O(columns x log points)
// whatever the length of a run.

#include <QRect>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace olvasti {

// Widens [least, most] to the values that are positive and finite: what a
// logarithmic axis can show of a curve's drawn values.
inline void WidenToPositive(std::span<const double> values, double& least, double& most) {
  for (const double value : values)
    if (value > 0 && std::isfinite(value)) {
      least = std::min(least, value);
      most = std::max(most, value);
    }
}

// Widens [least, most] to the finite values: what a linear axis shows of
// them.
inline void WidenToFinite(std::span<const double> values, double& least, double& most) {
  for (const double value : values)
    if (std::isfinite(value)) {
      least = std::min(least, value);
      most = std::max(most, value);
    }
}

// The indices of the points in view, a pixel column at a time: the last
// point of each column (smooth curves: a polyline through one point a
// column looks the same as through all of them), and one point beyond
// each side so that the lines reach the edges. `key(i)` is point i's x,
// finite, rising or falling throughout, for i in [0, n). A column with
// many points is crossed by a search that gallops.
template <typename KeyOf>
void PointsByColumn(const QCPAxis& axis, const QRect& area, int n, KeyOf&& key, std::vector<int>& points) {
  points.clear();
  if (n <= 0 || area.width() <= 0) return;
  // The pixel column of a point, made to rise with the index.
  const double sense = axis.coordToPixel(key(n - 1)) >= axis.coordToPixel(key(0)) ? 1 : -1;
  const auto column = [&](int i) { return sense * std::floor(axis.coordToPixel(key(i))); };
  // The axis maps its range onto left .. left + width.
  const double lo = sense > 0 ? area.left() : -(area.left() + area.width());
  const double hi = sense > 0 ? area.left() + area.width() : -area.left();
  // The first index in [from, to) for which `before` no longer holds.
  const auto firstWhere = [](int from, int to, auto&& before) {
    int count = to - from;
    while (count > 0) {
      const int half = count / 2;
      if (before(from + half)) {
        from += half + 1;
        count -= half + 1;
      } else {
        count = half;
      }
    }
    return from;
  };
  const int first = firstWhere(0, n, [&](int i) { return column(i) < lo; });
  const int last = firstWhere(first, n, [&](int i) { return column(i) <= hi; });
  const int begin = std::max(first - 1, 0);
  const int end = std::min(last + 1, n);

  for (int i = begin; i < end;) {
    const double c = column(i);
    // The column's end: gallop from its first point, then search the last
    // stride.
    int inColumn = i;
    int probe = i + 1;
    for (int stride = 1; probe < end && column(probe) == c; stride *= 2) {
      inColumn = probe;
      probe = inColumn + stride;
    }
    probe = std::min(probe, end);
    const int columnEnd = firstWhere(inColumn + 1, probe, [&](int k) { return column(k) == c; });
    points.push_back(columnEnd - 1);
    i = columnEnd;
  }
}

// Of lines drawn through the points at x `keys`, with `curves` values a
// point in `values` (a row a point), the point nearest to `pixel` within
// `radius` pixels and inside the plot area; nullopt when none is that near.
struct DrawnPointNear {
  std::size_t Point = 0;
  std::size_t Curve = 0;
  double Distance = 0;  // in pixels
};
inline std::optional<DrawnPointNear> NearestDrawnPoint(const QCPAxisRect& rect, std::span<const double> keys,
                                                       std::span<const double> values, std::size_t curves,
                                                       const QPointF& pixel, double radius) {
  const QCPAxis& xAxis = *rect.axis(QCPAxis::atBottom);
  const QCPAxis& yAxis = *rect.axis(QCPAxis::atLeft);
  const QRectF area = QRectF(rect.rect()).adjusted(-1, -1, 1, 1);
  double best = radius * radius;
  std::optional<DrawnPointNear> found;
  for (std::size_t s = 0; s < keys.size(); ++s) {
    const double x = xAxis.coordToPixel(keys[s]);
    if (std::fabs(x - pixel.x()) > radius) continue;
    for (std::size_t c = 0; c < curves; ++c) {
      const double y = yAxis.coordToPixel(values[s * curves + c]);
      if (!std::isfinite(y) || !area.contains(x, y)) continue;
      const double d = (x - pixel.x()) * (x - pixel.x()) + (y - pixel.y()) * (y - pixel.y());
      if (d <= best) {
        best = d;
        found = DrawnPointNear{s, c, 0};
      }
    }
  }
  if (found) found->Distance = std::sqrt(best);
  return found;
}

}  // namespace olvasti
