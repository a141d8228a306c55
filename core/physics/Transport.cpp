// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/Transport.h"

#include <cmath>
#include <limits>

#include "core/physics/Mobility.h"

namespace olvasti {

double IonisedImpurityDensity(const CarrierPoint& point, std::span<const Impurity> donors,
                              std::span<const Impurity> acceptors) {
  Extended total = 0;
  for (const Impurity& d : donors)
    total += static_cast<Extended>(d.Density) * IonisedDonorFraction(d, point.Eg, point.EF, point.T);
  for (const Impurity& a : acceptors)
    total += static_cast<Extended>(a.Density) * IonisedAcceptorFraction(a, point.EF, point.T);
  return static_cast<double>(total);
}

std::optional<TransportPoint> TransportAt(std::optional<Material> material, const CarrierPoint& point,
                                          std::span<const Impurity> donors,
                                          std::span<const Impurity> acceptors, double hallFactor) {
  if (!material) return std::nullopt;
  const CarrierMobility mu = MobilityOf(*material, point.T, IonisedImpurityDensity(point, donors, acceptors));
  TransportPoint t;
  t.MuN = mu.Electrons;
  t.MuP = mu.Holes;
  const double n = point.n * phys::PerM3ToPerCm3;
  const double p = point.p * phys::PerM3ToPerCm3;
  // s = n mu_n + p mu_p; R_H is formed from the shares of s, so that densities
  // near the bottom of the double range do not underflow when squared.
  const double s = n * mu.Electrons + p * mu.Holes;
  t.Sigma = phys::q * s;
  if (!(s > 0)) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    t.Rho = std::numeric_limits<double>::infinity();
    t.Hall = t.HallMobility = t.HallDensity = kNaN;
    return t;
  }
  t.Rho = 1 / t.Sigma;
  const double weighted = (p * mu.Holes / s) * mu.Holes - (n * mu.Electrons / s) * mu.Electrons;
  t.Hall = hallFactor * weighted / phys::q / s;
  // |R_H| sigma and r_H/(q |R_H|) with q s cancelled: finite where R_H alone
  // would overflow.
  t.HallMobility = hallFactor * std::fabs(weighted);
  t.HallDensity = s / std::fabs(weighted);
  return t;
}

}  // namespace olvasti
