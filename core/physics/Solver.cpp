// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/Solver.h"

#include <cmath>
#include <limits>

namespace olvasti {

namespace {

// A point's temperature and gap, with EF at mid-gap: the whole answer at
// T <= 0 (or not a number), where there are no free carriers.
CarrierPoint StartPoint(double T, Extended gap) {
  CarrierPoint point;
  point.T = T;
  point.Eg = static_cast<double>(gap);
  point.EF = gap * 0.5L;
  return point;
}

// The two sides of the balance at one level, negative = n + sum NA- and
// positive = p + sum ND+, and their difference. The difference is not formed
// as negative - positive: under exact compensation, or with EF far from every
// level, both sides are 1e16 * (1 - tiny) cm^-3 and the tiny parts that
// decide the root are lost in rounding. Each species gives either its ionised
// density (when that is the smaller share) or its whole density less the
// neutral part; the whole densities cancel exactly, and
//   net = (sum of whole densities + n - p) + sum of small parts
// keeps its relative precision.
struct ChargeBalance {
  Extended Negative = 0;
  Extended Positive = 0;
  Extended Net = 0;  // negative - positive
};

// The sides only when asked for: the bisection needs no more than the sign
// of the difference.
enum class Sides { Skip, Sum };

template <Sides sides>
ChargeBalance Charges(double n, double p, double Ec, Extended EF, double T,
                      std::span<const Impurity> donors, std::span<const Impurity> acceptors) {
  ChargeBalance b;
  b.Negative = n;
  b.Positive = p;
  Extended whole = 0;
  Extended small = 0;
  for (const Impurity& d : donors) {
    const Shares s = DonorShares(d, Ec, EF, T);
    const Extended density = static_cast<Extended>(d.Density) * phys::PerCm3ToPerM3;
    if constexpr (sides == Sides::Sum) b.Positive += s.Ionised * density;
    if (s.Ionised <= s.Neutral) {
      small -= s.Ionised * density;
    } else {
      whole -= density;
      small += s.Neutral * density;
    }
  }
  for (const Impurity& a : acceptors) {
    const Shares s = AcceptorShares(a, EF, T);
    const Extended density = static_cast<Extended>(a.Density) * phys::PerCm3ToPerM3;
    if constexpr (sides == Sides::Sum) b.Negative += s.Ionised * density;
    if (s.Ionised <= s.Neutral) {
      small += s.Ionised * density;
    } else {
      whole += density;
      small -= s.Neutral * density;
    }
  }
  b.Net = (whole + (static_cast<Extended>(n) - p)) + small;
  return b;
}

}  // namespace

CarrierPoint SolveFermiLevel(double T, const SampleParams& sample,
                              std::span<const Impurity> donors,
                              std::span<const Impurity> acceptors) {
  const Extended gap = BandGap(sample, T);
  const double Ec = static_cast<double>(gap);
  CarrierPoint point = StartPoint(T, gap);
  if (!(T > 0)) return point;

  Extended lower = 0.0L;
  Extended upper = gap;
  const double Nc1 = StateDensity(sample.MeRatio, T);
  const double Nv = StateDensity(sample.MhRatio, T);

  // Every point gets its evaluations unless the balance is exact: no
  // threshold on the imbalance, absolute or relative, tells how far EF still
  // is from the root (deep in freeze-out every density is below any fixed
  // one, and under exact compensation the imbalance is 1e-90 of the sides
  // while EF is still 1 meV off).
  for (int counter = 0; counter < kMaxSolverEvaluations; ++counter) {
    const Extended EF = (lower + upper) * 0.5L;
    point.EF = EF;
    point.p = HoleDensity(EF, Nv, T);
    point.n = ElectronDensity(EF, Ec, Nc1, sample.Mc, T);
    const Extended net =
        Charges<Sides::Skip>(point.n, point.p, Ec, EF, T, donors, acceptors).Net;
    if (net == 0) break;
    if (net > 0)
      upper = EF;
    else
      lower = EF;

    const Extended mid = (lower + upper) * 0.5L;
    if (mid == lower || mid == upper) break;
  }
  return point;
}


namespace {

// One evaluation of the Fermi-Dirac balance.
struct Balance {
  Extended EF = 0;
  double n = 0;
  double p = 0;
  ChargeBalance Charge;
  // log(negative / positive): near linear in EF, so interpolation on it lands
  // close to the root; infinite where one side vanishes.
  Extended Log = 0;
};

// Below this relative imbalance the log of the ratio of the sides is taken
// from the precise difference: the ratio itself is 1 + tiny there, and its
// rounding would be all of the log. Above it the ratio is exact enough, and
// the regula falsi sees the same logs as it always has.
constexpr Extended kNearBalance = 0x1p-60L;

class FermiDiracBalance {
 public:
  FermiDiracBalance(double T, const SampleParams& sample, double Ec,
                    std::span<const Impurity> donors, std::span<const Impurity> acceptors)
      : T_(T), Ec_(Ec), Nc1_(StateDensity(sample.MeRatio, T)), Mc_(sample.Mc),
        Nv_(StateDensity(sample.MhRatio, T)), donors_(donors), acceptors_(acceptors) {}

  Balance At(Extended EF) const {
    Balance b;
    b.EF = EF;
    b.n = ElectronDensityFermiDirac(EF, Ec_, Nc1_, Mc_, T_);
    b.p = HoleDensityFermiDirac(EF, Nv_, T_);
    b.Charge = Charges<Sides::Sum>(b.n, b.p, Ec_, EF, T_, donors_, acceptors_);
    const ChargeBalance& c = b.Charge;
    constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
    if (c.Negative > 0 && c.Positive > 0) {
      const Extended relative = c.Net / c.Positive;
      b.Log = std::fabs(relative) < kNearBalance ? std::log1p(relative)
                                                 : std::log(c.Negative / c.Positive);
    } else {
      b.Log = c.Net > 0 ? kInf : c.Net < 0 ? -kInf : 0;
    }
    return b;
  }

 private:
  double T_;
  double Ec_;
  double Nc1_;
  double Mc_;
  double Nv_;
  std::span<const Impurity> donors_;
  std::span<const Impurity> acceptors_;
};

// Doublings of the reach before a balance that no level can hold (densities
// not finite) is given up; a finite one is held long before.
constexpr int kMaxWidenings = 2048;

CarrierPoint ToPoint(CarrierPoint point, const Balance& b) {
  point.EF = b.EF;
  point.n = b.n;
  point.p = b.p;
  return point;
}

// Anderson-Bjorck weight of the end that stayed while the other end moved
// twice: the ratio of the two latest values on the moving side, or 1/2.
Extended StaleWeight(Extended latest, Extended previous) {
  const Extended m = 1 - latest / previous;
  return m > 0 ? m : 0.5L;
}

// Regula falsi on the logarithm of the balance, Anderson-Bjorck weighted,
// bisecting where the logarithm is infinite or the bracket fails to halve in
// three steps. The logarithm has plateaus where the impurities alone balance,
// which is what the weighting and the halving rule get it across.
CarrierPoint SolveFermiDirac(double T, const SampleParams& sample,
                             std::span<const Impurity> donors,
                             std::span<const Impurity> acceptors) {
  const Extended gap = BandGap(sample, T);
  const double Ec = static_cast<double>(gap);
  CarrierPoint point = StartPoint(T, gap);
  if (!(T > 0)) return point;

  const FermiDiracBalance balance(T, sample, Ec, donors, acceptors);
  const Extended kT = static_cast<Extended>(phys::k) * T;
  const Extended reach = std::fmax(static_cast<Extended>(phys::q), 50 * kT);
  const Extended bottom = std::fmin(static_cast<Extended>(phys::Ev), gap);
  const Extended top = std::fmax(static_cast<Extended>(phys::Ev), gap);

  Extended lowReach = reach;
  Balance lo = balance.At(bottom - lowReach);
  for (int i = 0; i < kMaxWidenings && lo.Charge.Net > 0; ++i)
    lo = balance.At(bottom - (lowReach *= 2));
  Extended highReach = reach;
  Balance hi = balance.At(top + highReach);
  for (int i = 0; i < kMaxWidenings && hi.Charge.Net < 0; ++i)
    hi = balance.At(top + (highReach *= 2));

  if (lo.Charge.Net == 0) return ToPoint(point, lo);
  if (hi.Charge.Net == 0) return ToPoint(point, hi);
  if (!(lo.Charge.Net < 0 && hi.Charge.Net > 0))
    return ToPoint(point, balance.At(gap * 0.5L));

  Extended loLog = lo.Log;
  Extended hiLog = hi.Log;
  int lastMoved = 0;  // -1 lo, +1 hi
  Extended checkpoint = hi.EF - lo.EF;
  int sinceHalved = 0;
  for (;;) {
    const Extended width = hi.EF - lo.EF;
    const Extended scale = std::fmax(std::fmax(std::fabs(lo.EF), std::fabs(hi.EF)), kT);
    const Extended resolution = std::ldexp(scale, -52);
    const Extended mid = lo.EF + width * 0.5L;
    if (width <= resolution || mid <= lo.EF || mid >= hi.EF) break;

    Extended next = mid;
    if (sinceHalved < 3 && std::isfinite(loLog) && std::isfinite(hiLog)) {
      const Extended guess = lo.EF + width * (loLog / (loLog - hiLog));
      // Keep clear of the ends, so that every step shrinks the bracket.
      const Extended margin = resolution * 0.25L;
      if (guess == guess) next = std::fmin(std::fmax(guess, lo.EF + margin), hi.EF - margin);
    }

    const Balance b = balance.At(next);
    if (b.Charge.Net == 0) return ToPoint(point, b);
    if (b.Charge.Net < 0) {
      if (lastMoved == -1) hiLog *= StaleWeight(b.Log, loLog);
      lo = b;
      loLog = b.Log;
      lastMoved = -1;
    } else {
      if (lastMoved == 1) loLog *= StaleWeight(b.Log, hiLog);
      hi = b;
      hiLog = b.Log;
      lastMoved = 1;
    }
    if (hi.EF - lo.EF <= checkpoint * 0.5L) {
      checkpoint = hi.EF - lo.EF;
      sinceHalved = 0;
    } else {
      ++sinceHalved;
    }
  }
  // Either end is within the resolution; the nearer balance reports n and p.
  return ToPoint(point, std::fabs(lo.Log) <= std::fabs(hi.Log) ? lo : hi);
}

}  // namespace

CarrierPoint SolveFermiLevel(double T, const SampleParams& sample,
                              std::span<const Impurity> donors,
                              std::span<const Impurity> acceptors, Statistics statistics) {
  if (statistics == Statistics::FermiDirac) return SolveFermiDirac(T, sample, donors, acceptors);
  return SolveFermiLevel(T, sample, donors, acceptors);
}

}  // namespace olvasti
