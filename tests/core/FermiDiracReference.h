#pragma once
// 50-digit references for the Fermi-Dirac tests (MPFR): F1/2 by quadrature,
// and charge neutrality under Fermi-Dirac statistics solved by bisection with
// the model's own constants and formulas.

#include <algorithm>
#include <boost/multiprecision/mpfr.hpp>
#include <cmath>
#include <span>

#include "core/physics/Model.h"

namespace olvasti::test {

using Mp = boost::multiprecision::number<
    boost::multiprecision::mpfr_float_backend<50, boost::multiprecision::allocate_stack>,
    boost::multiprecision::et_off>;

inline const Mp& MpPi() {
  static const Mp pi = boost::math::constants::pi<Mp>();
  return pi;
}

// F1/2(eta) = (2/sqrt(pi)) * integral over t >= 0 of 2t^2 / (1 + exp(t^2 - eta)),
// with x = t^2. The integrand is even in t and analytic in the strip
// |Im t| < d = Im sqrt(eta + i pi), so the trapezoidal rule of step h on the
// whole line errs by about exp(-2 pi d / h) (and by exp(-pi^2/h^2) from the
// Gaussian tail); h is chosen for 1e-46 relative, eta < 0 included, where the
// integral itself is about exp(eta).
inline Mp ReferenceFermiDiracHalf(const Mp& eta) {
  using boost::multiprecision::sqrt;
  using std::sqrt;
  const Mp modulus = sqrt(eta * eta + MpPi() * MpPi());
  const Mp d = sqrt((modulus - eta) / 2);
  const Mp wanted = 120 + std::max(Mp(0), Mp(-eta));
  const Mp h = std::min(Mp(MpPi() / 11), Mp(2 * MpPi() * d / wanted));
  const Mp tMax = sqrt(std::max(Mp(0), eta) + 120);
  Mp sum = 0;
  for (long i = 1;; ++i) {
    const Mp t = h * i;
    if (t > tMax) break;
    const Mp t2 = t * t;
    sum += 2 * t2 / (1 + exp(t2 - eta));
  }
  return 2 * h * sum / sqrt(MpPi());
}

// The carrier balance of the model, in 50 digits, from the same double
// constants: Eg(T), state densities, ionised fractions (degeneracy 2 for
// donors, 4 for acceptors), F1/2 for the bands.
class ReferenceNeutrality {
 public:
  ReferenceNeutrality(double T, const SampleParams& s, std::span<const Impurity> donors,
                      std::span<const Impurity> acceptors)
      : donors_(donors), acceptors_(acceptors) {
    const Mp t = T;
    q_ = Mp(phys::q);
    kT_ = Mp(phys::k) * t;
    Ec_ = Mp(s.Eg0) * q_ - Mp(s.Alpha) * Mp(phys::AlphaScale) * t * t / (t + Mp(s.Beta)) * q_;
    Nc_ = StateDensity(s.MeRatio, T) * Mp(s.Mc);
    Nv_ = StateDensity(s.MhRatio, T);
  }

  Mp Ec() const { return Ec_; }
  Mp KT() const { return kT_; }
  Mp ElectronDensity(const Mp& EF) const { return Nc_ * ReferenceFermiDiracHalf((EF - Ec_) / kT_); }
  Mp HoleDensity(const Mp& EF) const { return Nv_ * ReferenceFermiDiracHalf(-EF / kT_); }

  // n + sum NA- - p - sum ND+, in m^-3.
  Mp Excess(const Mp& EF) const {
    Mp excess = ElectronDensity(EF) - HoleDensity(EF);
    for (const Impurity& a : acceptors_) {
      const Mp EA = Mp(a.Level) * Mp(phys::MeVToEV) * q_;
      excess += Mp(a.Density) * Mp(phys::PerCm3ToPerM3) / (4 * exp((EA - EF) / kT_) + 1);
    }
    for (const Impurity& d : donors_) {
      const Mp ED = Ec_ - Mp(d.Level) * Mp(phys::MeVToEV) * q_;
      excess -= Mp(d.Density) * Mp(phys::PerCm3ToPerM3) / (2 * exp((EF - ED) / kT_) + 1);
    }
    return excess;
  }

  // Bisects [lower, upper], whose ends must have excess < 0 and > 0, until
  // the bracket is 1e-40 of the larger of |EF| and kT.
  Mp Solve(Mp lower, Mp upper) const {
    using std::abs;
    while (upper - lower > Mp("1e-40") * std::max({Mp(abs(lower)), Mp(abs(upper)), kT_})) {
      const Mp mid = (lower + upper) / 2;
      (Excess(mid) < 0 ? lower : upper) = mid;
    }
    return (lower + upper) / 2;
  }

 private:
  // The double state densities of the model enter exactly, as they do there.
  static Mp StateDensity(double massRatio, double T) {
    const Mp base = Mp(phys::TwoPi) * Mp(massRatio) * Mp(phys::m0) * Mp(phys::k) * Mp(T) /
                    (Mp(phys::h) * Mp(phys::h));
    return 2 * pow(base, Mp(1.5));
  }

  std::span<const Impurity> donors_;
  std::span<const Impurity> acceptors_;
  Mp q_, kT_, Ec_, Nc_, Nv_;
};

}  // namespace olvasti::test
