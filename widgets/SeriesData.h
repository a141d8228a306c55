#pragma once
// Point storage of a chart line: QCustomPlot's container, kept in ascending x.

#include <algorithm>

#include <qcustomplot.h>

namespace olvasti {

// A sweep of rising temperature prepends every point (x = 1000/T), so the
// room in front grows with the series instead of by the container's fixed
// steps: prepending stays amortised O(1).
class SeriesData : public QCPGraphDataContainer {
 public:
  void Add(double x, double y) {
    if (!isEmpty() && x < constBegin()->key && mPreallocSize < 1)
      preallocateGrow(std::max(size(), 16));
    add(QCPGraphData(x, y));
  }
};

}  // namespace olvasti
