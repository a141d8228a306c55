#pragma once
// The ionised fraction of every species of the run on screen, made when
// asked from the kept points (ResultRows) and the run's lists: what the
// chart of ionised fractions draws. Nothing is kept per species and point;
// each value is IonisedFractions of the point as the solver gave it, the
// same numbers the CSV export writes.

#include <vector>

#include "core/physics/Model.h"
#include "widgets/ComputedCurves.h"

namespace olvasti {

class ResultRows;

class IonisedFractionSource : public CurveSource {
 public:
  explicit IonisedFractionSource(const ResultRows& rows) : rows_(rows) {}

  // The lists of the run whose points the rows keep.
  void SetLists(std::vector<Impurity> donors, std::vector<Impurity> acceptors);
  int SpeciesCount() const { return static_cast<int>(donors_.size() + acceptors_.size()); }

  // CurveSource: x = 1000/T as on the other charts; the donors' fractions,
  // then the acceptors', in list order.
  int PointCount() const override;
  double Key(int point) const override;
  void Values(int point, std::span<double> values) const override;

 private:
  const ResultRows& rows_;
  std::vector<Impurity> donors_;
  std::vector<Impurity> acceptors_;
};

}  // namespace olvasti
