// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a Boltzmann run leaves the approximation's ground: the Boltzmann tail
// stands in for the Fermi-Dirac occupation only while EF keeps a few kT away
// from both band edges.

#include <cstddef>
#include <vector>

#include "core/physics/Model.h"
#include "core/text/Message.h"

namespace olvasti {

inline constexpr double kBoltzmannEdgeMargin = 3;  // in kT

// True when EF lies within 3 kT of a band edge or beyond it: EF > Ec - 3kT or
// EF < Ev + 3kT, with Ec = point.Eg. False for points without carriers
// (T <= 0 or not a number).
bool OutsideBoltzmannValidity(const CarrierPoint& point);

// A stretch of consecutive points of a run outside the Boltzmann ground, by
// the temperatures of its first and last point.
struct FailingSpan {
  double FirstT = 0;
  double LastT = 0;
  friend bool operator==(const FailingSpan&, const FailingSpan&) = default;
};

// The spans of a run's consecutive points outside the Boltzmann ground, fed
// point by point in the run's order: a point that holds ends the span
// before it. Memory grows with the spans, not with the points.
class ValiditySpans {
 public:
  void Add(const CarrierPoint& point);
  bool Any() const { return !spans_.empty(); }
  const std::vector<FailingSpan>& Spans() const { return spans_; }

 private:
  std::vector<FailingSpan> spans_;
  bool inSpan_ = false;  // the last point added failed
};

// The spans the warning names; "…" stands for any after them.
inline constexpr std::size_t kNamedFailingSpans = 5;

// The user's warning for a Boltzmann run with points outside its ground,
// naming the spans: "T = 30〜180 K, 790〜1000 K で EF が…" (one temperature
// for a span of one point). Empty when no point failed. `heavy`: the sample
// has a species above its Mott density and was computed with fixed levels,
// and the warning names level lowering beside Fermi-Dirac statistics.
Message BoltzmannWarning(const ValiditySpans& spans, bool heavy = false);

}  // namespace olvasti
