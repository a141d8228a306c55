// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carrier statistics of a semiconductor. Energies are measured from the
// valence-band edge, in joules; densities in m^-3; temperatures in K.

#include <cmath>
#include <limits>

namespace olvasti {

// The solver's stopping rule and the saturation of the exponentials depend on
// a 64-bit significand for the intermediate results.
static_assert(std::numeric_limits<long double>::digits == 64,
              "extended precision (x87 80-bit long double) is required");

using Extended = long double;

namespace phys {
inline constexpr double k = 1.381e-23;     // Boltzmann constant, J/K
inline constexpr double h = 6.626e-34;     // Planck constant, J s
inline constexpr double m0 = 9.109e-31;    // electron rest mass, kg
inline constexpr double q = 1.602e-19;     // joules per electronvolt
inline constexpr double TwoPi = 6.283185308;  // ten digits, as the model was fitted
inline constexpr double Ev = 0.0;          // valence-band edge, the energy origin
inline constexpr double AlphaScale = 0.0001;  // typed alpha -> eV/K
inline constexpr double MeVToEV = 0.001;
inline constexpr double PerCm3ToPerM3 = 1e6;
inline constexpr double PerM3ToPerCm3 = 1e-6;
inline constexpr double JouleToEV = 6.242197253433208572e18;  // 1/q
}  // namespace phys

struct SampleParams {
  double Eg0 = 0;      // eV
  double Alpha = 0;    // 1e-4 eV/K, as typed
  double Beta = 0;     // K
  double MeRatio = 0;  // me*/m0
  double MhRatio = 0;  // mh*/m0
  double Mc = 0;       // equivalent conduction-band minima
  // Band-gap narrowing [eV] of heavy doping, taken off the gap at every
  // temperature; set for a run from its doping, never typed nor saved.
  double GapNarrowing = 0;
  friend bool operator==(const SampleParams&, const SampleParams&) = default;
};

struct Impurity {
  double Density = 0;  // cm^-3
  double Level = 0;    // meV; donors below Ec, acceptors above Ev
  // The share of the species whose carriers are in the band at any level
  // (heavy doping: the impurity band merged with the band); 0 unless level
  // lowering gave it (core/physics/HeavyDoping.h). Only the rest can be neutral.
  double AlwaysIonised = 0;
  friend bool operator==(const Impurity&, const Impurity&) = default;
};

// The heavy-doping effects a run takes into account; both off by default.
struct HeavyDoping {
  bool LevelLowering = false;
  bool GapNarrowing = false;
  friend bool operator==(const HeavyDoping&, const HeavyDoping&) = default;
};

struct SweepRange {
  double Start = 0;
  double End = 0;
  double Step = 0;
  friend bool operator==(const SweepRange&, const SweepRange&) = default;
};

// How the bands are occupied: the Boltzmann tail, good while EF stays a few kT
// inside the gap, or the full Fermi-Dirac distribution, needed for degenerate
// samples.
enum class Statistics { Boltzmann = 0, FermiDirac = 1 };

// The model a run computes with, beyond the numbers of its inputs, as the
// chart titles name it.
struct RunModel {
  Statistics CarrierStatistics = Statistics::Boltzmann;
  HeavyDoping Doping;
  friend bool operator==(const RunModel&, const RunModel&) = default;
};

struct CarrierPoint {
  double T = 0;      // K
  double n = 0;      // m^-3
  double p = 0;      // m^-3
  Extended EF = 0;   // J above Ev
  double Eg = 0;     // J
};

// Eg(T) in J, less the GapNarrowing. Defined for every T; at T = 0 it is
// exactly Eg0*q without narrowing.
Extended BandGap(const SampleParams& s, double T);
// Effective density of states of one band minimum; 0 for T <= 0.
double StateDensity(double massRatio, double T);
// The densities below are 0 for T <= 0 (no thermal excitation).
double ElectronDensity(Extended EF, double Ec, double Nc1, double Mc, double T);
double HoleDensity(Extended EF, double Nv, double T);
// The same bands under Fermi-Dirac statistics: Nc1*Mc*F1/2((EF - Ec)/kT) and
// Nv*F1/2((Ev - EF)/kT). Also 0 for T <= 0, and 0 where the band has no states.
double ElectronDensityFermiDirac(Extended EF, double Ec, double Nc1, double Mc, double T);
double HoleDensityFermiDirac(Extended EF, double Nv, double T);
// Ionised share of one species: 1/(1 + 2 exp((EF - ED)/kT)) for a donor at
// ED = Ec - Level, 1/(1 + 4 exp((EA - EF)/kT)) for an acceptor at
// EA = Ev + Level (degeneracy factors 2 and 4: Sze and Ng, Physics of
// Semiconductor Devices, 3rd ed. 2007, sec. 1.5.2). 0 for T <= 0 (frozen
// out). Far in freeze-out it reaches 0 without NaN, at full ionisation
// exactly 1. Each share keeps its relative precision down to the smallest
// extended value. For T > 0, share * (Density * PerCm3ToPerM3) is the
// ionised density below, bit for bit.
Extended IonisedDonorFraction(const Impurity& d, double Ec, Extended EF, double T);
Extended IonisedAcceptorFraction(const Impurity& a, Extended EF, double T);
Extended IonisedDonorDensity(const Impurity& d, double Ec, Extended EF, double T);
Extended IonisedAcceptorDensity(const Impurity& a, Extended EF, double T);

// Both shares of a species, the ionised one as above and the neutral one
// (1 - ionised), each formed directly rather than as 1 minus the other, so
// that the smaller of the two is never a difference of nearly equal numbers.
// The charge balance needs the neutral share when a species is almost fully
// ionised: under exact compensation, or with EF deep in the gap, what decides
// the root is 1e16 * (1 - tiny), which 1 - share cannot hold. At T <= 0:
// ionised 0, neutral 1.
struct Shares {
  Extended Ionised = 0;
  Extended Neutral = 1;
};
// A species with a share `always` in the band: that share is ionised at any
// level, the rest shares as `localised` says. Both formed directly, as above.
inline Shares WithBandShare(Shares localised, double always) {
  if (!(always > 0)) return localised;
  const Extended bound = 1.0L - always;
  return {always + bound * localised.Ionised, bound * localised.Neutral};
}
// Inline: the solver forms them for every species at every step.
inline Shares DonorShares(const Impurity& d, double Ec, Extended EF, double T) {
  if (!(T > 0)) return {};
  const double ED =
      static_cast<double>(Ec - static_cast<Extended>(d.Level) * phys::MeVToEV * phys::q);
  const Extended x = std::exp((ED - EF) / (static_cast<Extended>(phys::k) * T));
  Shares s;
  s.Neutral = 1.0L / (0.5L * x + 1.0L);
  // 1 - neutral errs by up to 2^-65 absolute: above a share of about 1e-3
  // (x = 2^-9) that is within a double's last bit, and the share stays what
  // it always was; below it (x/2)/(1 + x/2) keeps the figures that 1 - neutral
  // would round away.
  s.Ionised = x >= 0x1p-9L ? 1.0L - s.Neutral : 0.5L * x * s.Neutral;
  return WithBandShare(s, d.AlwaysIonised);
}

inline Shares AcceptorShares(const Impurity& a, Extended EF, double T) {
  if (!(T > 0)) return {};
  const double EA =
      static_cast<double>(static_cast<Extended>(a.Level) * phys::MeVToEV * phys::q + phys::Ev);
  const Extended x = std::exp((EA - EF) / (static_cast<Extended>(phys::k) * T));
  Shares s;
  s.Ionised = 1.0L / (4.0L * x + 1.0L);
  // 4x/(4x + 1); 1 rather than inf * 0 where x overflows.
  s.Neutral = std::isinf(x) ? 1.0L : 4.0L * x * s.Ionised;
  return WithBandShare(s, a.AlwaysIonised);
}

}  // namespace olvasti
