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
  double mismatch = 1e16;
  int counter = 0;

  while (mismatch > kSolverTolerance) {
    if (++counter == kMaxSolverEvaluations + 1) break;
    const Extended EF = (lower + upper) * 0.5L;
    point.EF = EF;
    point.p = HoleDensity(EF, Nv, T);
    point.n = ElectronDensity(EF, Ec, Nc1, sample.Mc, T);

    double donorSum = 0.0;
    for (const Impurity& d : donors)
      donorSum = static_cast<double>(donorSum + IonisedDonorDensity(d, Ec, EF, T));
    double acceptorSum = 0.0;
    for (const Impurity& a : acceptors)
      acceptorSum = static_cast<double>(acceptorSum + IonisedAcceptorDensity(a, EF, T));

    const double neg = static_cast<double>(
        (static_cast<Extended>(point.n) + acceptorSum) * phys::PerM3ToPerCm3);
    const double pos = static_cast<double>(
        (static_cast<Extended>(point.p) + donorSum) * phys::PerM3ToPerCm3);
    mismatch = std::fabs(neg - pos);
    if (neg >= pos)
      upper = EF;
    else
      lower = EF;

    const Extended mid = (lower + upper) * 0.5L;
    if (mid == lower || mid == upper) break;
  }
  return point;
}


namespace {

// One side of the balance has the carriers and ionised impurities of each
// sign: negative = n + sum NA-, positive = p + sum ND+.
struct Balance {
  Extended EF = 0;
  double n = 0;
  double p = 0;
  Extended Negative = 0;
  Extended Positive = 0;
  // log(Negative / Positive): near linear in EF, so interpolation on it lands
  // close to the root; infinite where one side vanishes.
  Extended Log = 0;
};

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
    b.Negative = b.n;
    for (const Impurity& a : acceptors_) b.Negative += IonisedAcceptorDensity(a, EF, T_);
    b.Positive = b.p;
    for (const Impurity& d : donors_) b.Positive += IonisedDonorDensity(d, Ec_, EF, T_);
    constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
    if (b.Negative > 0 && b.Positive > 0)
      b.Log = std::log(b.Negative / b.Positive);
    else
      b.Log = b.Negative > b.Positive ? kInf : b.Negative < b.Positive ? -kInf : 0;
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
  for (int i = 0; i < kMaxWidenings && lo.Negative > lo.Positive; ++i)
    lo = balance.At(bottom - (lowReach *= 2));
  Extended highReach = reach;
  Balance hi = balance.At(top + highReach);
  for (int i = 0; i < kMaxWidenings && hi.Negative < hi.Positive; ++i)
    hi = balance.At(top + (highReach *= 2));

  if (lo.Negative == lo.Positive) return ToPoint(point, lo);
  if (hi.Negative == hi.Positive) return ToPoint(point, hi);
  if (!(lo.Negative < lo.Positive && hi.Negative > hi.Positive))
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
    if (b.Negative == b.Positive) return ToPoint(point, b);
    if (b.Negative < b.Positive) {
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
