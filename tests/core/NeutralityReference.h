// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// High-precision references for the solver tests (MPFR): F1/2 by quadrature
// or by its series, and charge neutrality under either statistics solved by
// bisection with the model's own constants and formulas. 50 digits serve
// ordinary samples; exact compensation needs about 250, where the imbalance
// that decides the root is 1e-90 of the sides.

#include <algorithm>
#include <boost/multiprecision/mpfr.hpp>
#include <cmath>
#include <limits>
#include <span>

#include "core/physics/Model.h"

namespace olvasti::test {

template <unsigned Digits>
using MpOf = boost::multiprecision::number<
    boost::multiprecision::mpfr_float_backend<Digits, boost::multiprecision::allocate_stack>,
    boost::multiprecision::et_off>;
using Mp = MpOf<50>;
using MpWide = MpOf<250>;

template <class Number = Mp>
const Number& MpPi() {
  static const Number pi = boost::math::constants::pi<Number>();
  return pi;
}

// F1/2(eta) = (2/sqrt(pi)) * integral over t >= 0 of 2t^2 / (1 + exp(t^2 - eta)),
// with x = t^2. The integrand is even in t and analytic in the strip
// |Im t| < d = Im sqrt(eta + i pi), so the trapezoidal rule of step h on the
// whole line errs by about exp(-2 pi d / h) (and by exp(-pi^2/h^2) from the
// Gaussian tail); h is chosen for a few digits beyond the number's own,
// eta < 0 included, where the integral itself is about exp(eta).
template <class Number = Mp>
Number ReferenceFermiDiracHalf(const Number& eta) {
  using boost::multiprecision::sqrt;
  using std::sqrt;
  const Number& pi = MpPi<Number>();
  const Number modulus = sqrt(eta * eta + pi * pi);
  const Number d = sqrt((modulus - eta) / 2);
  const Number efolds = 2.4 * std::numeric_limits<Number>::digits10;  // about 1e-digits, and some
  const Number wanted = efolds + std::max(Number(0), Number(-eta));
  const Number h = std::min(Number(pi / 11), Number(2 * pi * d / wanted));
  const Number tMax = sqrt(std::max(Number(0), eta) + efolds);
  Number sum = 0;
  for (long i = 1;; ++i) {
    const Number t = h * i;
    if (t > tMax) break;
    const Number t2 = t * t;
    sum += 2 * t2 / (1 + exp(t2 - eta));
  }
  return 2 * h * sum / sqrt(pi);
}

// F1/2(eta) = sum over k >= 1 of (-1)^(k+1) e^(k eta) / k^(3/2), for eta < 0:
// deep in the gap a few terms reach any precision.
template <class Number = Mp>
Number FermiDiracHalfSeries(const Number& eta) {
  const Number z = exp(eta);
  const Number enough = pow(Number(10), -std::numeric_limits<Number>::digits10 - 2);
  Number sum = 0, power = 1;
  for (int k = 1; k < 100000; ++k) {
    power *= z;
    const Number term = power / (Number(k) * sqrt(Number(k)));
    sum += (k % 2 == 1) ? term : Number(-term);
    if (term < sum * enough) break;
  }
  return sum;
}

// The carrier balance of the model, in high precision, from the same double
// constants: Eg(T), state densities, ionised fractions (degeneracy 2 for
// donors, 4 for acceptors), and the bands under the statistics chosen: the
// Boltzmann tail or F1/2.
template <class Number>
class ReferenceNeutralityOf {
 public:
  ReferenceNeutralityOf(double T, const SampleParams& s, std::span<const Impurity> donors,
                        std::span<const Impurity> acceptors,
                        Statistics statistics = Statistics::FermiDirac)
      : donors_(donors), acceptors_(acceptors), statistics_(statistics) {
    const Number t = T;
    q_ = Number(phys::q);
    kT_ = Number(phys::k) * t;
    Ec_ = Number(s.Eg0) * q_ -
          Number(s.Alpha) * Number(phys::AlphaScale) * t * t / (t + Number(s.Beta)) * q_;
    Nc_ = StateDensity(s.MeRatio, T) * Number(s.Mc);
    Nv_ = StateDensity(s.MhRatio, T);
  }

  Number Ec() const { return Ec_; }
  Number KT() const { return kT_; }
  Number ElectronDensity(const Number& EF) const { return Nc_ * Occupied((EF - Ec_) / kT_); }
  Number HoleDensity(const Number& EF) const { return Nv_ * Occupied(-EF / kT_); }

  // n + sum NA- - p - sum ND+, in m^-3.
  Number Excess(const Number& EF) const {
    Number excess = ElectronDensity(EF) - HoleDensity(EF);
    for (const Impurity& a : acceptors_) {
      const Number EA = Number(a.Level) * Number(phys::MeVToEV) * q_;
      excess += Number(a.Density) * Number(phys::PerCm3ToPerM3) / (4 * exp((EA - EF) / kT_) + 1);
    }
    for (const Impurity& d : donors_) {
      const Number ED = Ec_ - Number(d.Level) * Number(phys::MeVToEV) * q_;
      excess -= Number(d.Density) * Number(phys::PerCm3ToPerM3) / (2 * exp((EF - ED) / kT_) + 1);
    }
    return excess;
  }

  // Bisects [lower, upper], whose ends must have excess < 0 and > 0, until
  // the bracket is 1e-40 of the larger of |EF| and kT.
  Number Solve(Number lower, Number upper) const {
    using std::abs;
    while (upper - lower >
           Number("1e-40") * std::max({Number(abs(lower)), Number(abs(upper)), kT_})) {
      const Number mid = (lower + upper) / 2;
      (Excess(mid) < 0 ? lower : upper) = mid;
    }
    return (lower + upper) / 2;
  }

 private:
  // The band's occupation in units of its effective density of states.
  Number Occupied(const Number& eta) const {
    if (statistics_ == Statistics::Boltzmann) return exp(eta);
    return eta < -2 ? FermiDiracHalfSeries(eta) : ReferenceFermiDiracHalf(eta);
  }

  // The double state densities of the model enter exactly, as they do there.
  static Number StateDensity(double massRatio, double T) {
    const Number base = Number(phys::TwoPi) * Number(massRatio) * Number(phys::m0) *
                        Number(phys::k) * Number(T) / (Number(phys::h) * Number(phys::h));
    return 2 * pow(base, Number(1.5));
  }

  std::span<const Impurity> donors_;
  std::span<const Impurity> acceptors_;
  Statistics statistics_;
  Number q_, kT_, Ec_, Nc_, Nv_;
};

using ReferenceNeutrality = ReferenceNeutralityOf<Mp>;

}  // namespace olvasti::test
