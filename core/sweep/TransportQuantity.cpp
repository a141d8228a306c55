// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/TransportQuantity.h"

#include <limits>

namespace olvasti {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Positive(double value) { return value > 0 ? value : kNaN; }

}  // namespace

namespace transport_values {
void Resistivity(const TransportPoint& t, std::span<double> v) { v[0] = Positive(t.Rho); }
void Conductivity(const TransportPoint& t, std::span<double> v) { v[0] = Positive(t.Sigma); }
void Mobility(const TransportPoint& t, std::span<double> v) {
  v[0] = Positive(t.MuN);
  v[1] = Positive(t.MuP);
}
void HallCoefficient(const TransportPoint& t, std::span<double> v) {
  v[0] = t.Hall > 0 ? t.Hall : kNaN;
  v[1] = t.Hall < 0 ? -t.Hall : kNaN;
}
}  // namespace transport_values

std::optional<TransportPoint> RunTransportAt(const Run& run, std::size_t point, double hallFactor) {
  return TransportAt(MobilityMaterialAt(run, point), run.Points[point].Point(), run.Inputs.Donors,
                     run.Inputs.Acceptors, hallFactor);
}

bool HasMobilityAt(const Run& run, std::size_t point) {
  return point < run.Points.size() && MobilityMaterialAt(run, point).has_value();
}

}  // namespace olvasti
