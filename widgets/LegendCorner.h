// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a legend of the kept runs or of the measured sets stands: the
// corner of the plot whose legend-sized box covers the fewest drawn points
// and none of the boxes already taken (another legend).

#include <QPointF>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <span>

namespace olvasti {

// The box of a legend of `size` in `corner` of `area`.
inline QRect LegendBox(const QRect& area, const QSize& size, Qt::Alignment corner) {
  const int left = corner & Qt::AlignLeft ? area.left() : area.right() - size.width();
  const int top = corner & Qt::AlignTop ? area.top() : area.bottom() - size.height();
  return QRect(left, top, size.width(), size.height());
}

// Top right first, then top left, bottom right, bottom left: the first of
// those that covers the fewest `pixels`, a box meeting one of `taken`
// counted as covering them all and one more.
inline Qt::Alignment LeastCoveredCorner(const QRect& area, const QSize& size, std::span<const QPointF> pixels,
                                        std::span<const QRect> taken) {
  constexpr std::array<Qt::Alignment::Int, 4> kCorners{Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                                       Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft};
  Qt::Alignment bestCorner = Qt::Alignment(kCorners[0]);
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  for (const Qt::Alignment::Int corner : kCorners) {
    const QRectF box = LegendBox(area, size, Qt::Alignment(corner));
    std::size_t covered = static_cast<std::size_t>(
        std::count_if(pixels.begin(), pixels.end(), [&box](const QPointF& p) { return box.contains(p); }));
    if (std::any_of(taken.begin(), taken.end(), [&box](const QRect& other) {
          return !other.isEmpty() && box.intersects(other);
        }))
      covered += pixels.size() + 1;
    if (covered < fewest) {
      fewest = covered;
      bestCorner = Qt::Alignment(corner);
    }
  }
  return bestCorner;
}

}  // namespace olvasti
