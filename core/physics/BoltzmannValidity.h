#pragma once
// Where a Boltzmann run leaves the approximation's ground: the Boltzmann tail
// stands in for the Fermi-Dirac occupation only while EF keeps a few kT away
// from both band edges.

#include <limits>
#include <string>

#include "core/physics/Model.h"
#include "core/text/Message.h"

namespace olvasti {

inline constexpr double kBoltzmannEdgeMargin = 3;  // in kT

// True when EF lies within 3 kT of a band edge or beyond it: EF > Ec - 3kT or
// EF < Ev + 3kT, with Ec = point.Eg. False for points without carriers
// (T <= 0 or not a number).
bool OutsideBoltzmannValidity(const CarrierPoint& point);

// The temperatures of a run's points outside the Boltzmann ground, fed point
// by point, so that a run can say between which temperatures it fails.
class ValiditySpan {
 public:
  void Add(const CarrierPoint& point);
  bool Any() const { return any_; }
  // Lowest and highest T of the points outside; not a number while Any() is false.
  double LowestT() const { return any_ ? lowest_ : std::numeric_limits<double>::quiet_NaN(); }
  double HighestT() const { return any_ ? highest_ : std::numeric_limits<double>::quiet_NaN(); }

 private:
  bool any_ = false;
  double lowest_ = 0;
  double highest_ = 0;
};

// The user's warning for a Boltzmann run whose points in `span` fail, with
// the span's temperatures: "T = 120〜1000 K で EF が…" (one temperature when
// the span is a single point). Empty when no point failed.
Message BoltzmannWarning(const ValiditySpan& span);

}  // namespace olvasti
