// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/Model.h"

#include <cmath>

#include "core/physics/FermiDirac.h"

namespace olvasti {

using namespace phys;

namespace {
// k*T kept in extended precision for the exponents.
inline Extended kT(double T) { return static_cast<Extended>(k) * T; }
}  // namespace

Extended BandGap(const SampleParams& s, double T) {
  // At and below 0 K the gap keeps its 0 K value.
  Extended gap = static_cast<Extended>(s.Eg0) * q;
  if (T > 0) {
    const Extended t = T;
    const Extended shrink = (static_cast<Extended>(s.Alpha) * AlphaScale * t * t) / (t + s.Beta);
    gap -= shrink * q;
  }
  // Only with narrowing: without it the gap keeps its bits.
  if (s.GapNarrowing != 0) gap -= static_cast<Extended>(s.GapNarrowing) * q;
  return gap;
}

double StateDensity(double massRatio, double T) {
  if (!(T > 0)) return 0.0;
  const double base = static_cast<double>(static_cast<Extended>(TwoPi) * massRatio * m0 * k * T /
                                          (static_cast<Extended>(h) * h));
  return static_cast<double>(2.0L * std::pow(base, 1.5));
}

double ElectronDensity(Extended EF, double Ec, double Nc1, double Mc, double T) {
  if (!(T > 0)) return 0.0;
  const double exponent = static_cast<double>(-(Ec - EF) / kT(T));
  return static_cast<double>(static_cast<Extended>(std::exp(exponent)) *
                             (static_cast<Extended>(Nc1) * Mc));
}

double HoleDensity(Extended EF, double Nv, double T) {
  if (!(T > 0)) return 0.0;
  const double exponent = static_cast<double>(-(EF - Ev) / kT(T));
  return static_cast<double>(static_cast<Extended>(std::exp(exponent)) * Nv);
}

double ElectronDensityFermiDirac(Extended EF, double Ec, double Nc1, double Mc, double T) {
  const Extended states = static_cast<Extended>(Nc1) * Mc;
  // No states: no carriers, even where F1/2 itself overflows.
  if (!(T > 0) || states == 0) return 0.0;
  const double eta = static_cast<double>((EF - Ec) / kT(T));
  return static_cast<double>(static_cast<Extended>(FermiDiracHalf(eta)) * states);
}

double HoleDensityFermiDirac(Extended EF, double Nv, double T) {
  if (!(T > 0) || Nv == 0) return 0.0;
  const double eta = static_cast<double>((Ev - EF) / kT(T));
  return static_cast<double>(static_cast<Extended>(FermiDiracHalf(eta)) * Nv);
}

Extended IonisedDonorFraction(const Impurity& d, double Ec, Extended EF, double T) {
  return DonorShares(d, Ec, EF, T).Ionised;
}

Extended IonisedAcceptorFraction(const Impurity& a, Extended EF, double T) {
  return AcceptorShares(a, EF, T).Ionised;
}

// The early returns stay: 0 * density would give -0 or NaN for a negative
// or unbounded density.
Extended IonisedDonorDensity(const Impurity& d, double Ec, Extended EF, double T) {
  if (!(T > 0)) return 0.0L;
  return IonisedDonorFraction(d, Ec, EF, T) * (static_cast<Extended>(d.Density) * PerCm3ToPerM3);
}

Extended IonisedAcceptorDensity(const Impurity& a, Extended EF, double T) {
  if (!(T > 0)) return 0.0L;
  return IonisedAcceptorFraction(a, EF, T) * (static_cast<Extended>(a.Density) * PerCm3ToPerM3);
}

}  // namespace olvasti
