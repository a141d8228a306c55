// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Point storage of a chart line: QCustomPlot's container, kept in ascending x.

#include <algorithm>
#include <climits>

#include <qcustomplot.h>

namespace olvasti {

// A sweep of rising temperature prepends every point (x = 1000/T), so the
// room in front grows with the series instead of by the container's fixed
// steps: prepending stays amortised O(1).
class SeriesData : public QCPGraphDataContainer {
 public:
  // Room for `points` in all, taken without being written to: a run that
  // knows its length grows into it without moving its storage, and the
  // last growth step ends at that length.
  void Reserve(int points) {
    planned_ = std::max(points, 0);
    // The container adds up to this much to each growth step of its own.
    constexpr int kContainerSlack = 1 << 15;
    const qsizetype room = std::min<qsizetype>(qsizetype(planned_) + kContainerSlack, INT_MAX);
    if (room > mData.capacity()) mData.reserve(room);
  }

  void Add(double x, double y) {
    if (!isEmpty() && x < constBegin()->key && mPreallocSize < 1) {
      int grow = std::max(size(), 16);
      if (planned_ > size()) grow = std::min(grow, planned_ - size());
      preallocateGrow(grow);
    }
    add(QCPGraphData(x, y));
  }

 private:
  int planned_ = 0;
};

}  // namespace olvasti
