// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ionised fraction of every species of the run on screen, made when
// asked from the current run's points (ResultRows) and its lists: what the
// chart of ionised fractions draws. Nothing is kept per species and point;
// each value is IonisedFractions of the point as the solver gave it, the
// same numbers the CSV export writes.

#include "core/sweep/Sweep.h"
#include "widgets/ComputedCurves.h"

namespace olvasti {

class ResultRows;

class IonisedFractionSource : public CurveSource {
 public:
  // `run` is the run whose points `rows` keep; both outlive this.
  IonisedFractionSource(const ResultRows& rows, const SweepInputs& run) : rows_(rows), run_(run) {}

  // CurveSource: x = 1000/T as on the other charts; the donors' fractions,
  // then the acceptors', in list order.
  int PointCount() const override;
  double Key(int point) const override;
  void Values(int point, std::span<double> values) const override;

 private:
  const ResultRows& rows_;
  const SweepInputs& run_;
};

}  // namespace olvasti
