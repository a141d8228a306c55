#include "core/physics/Solver.h"

#include <cmath>

namespace olvasti {

CarrierPoint SolveFermiLevel(double T, const SampleParams& sample,
                              std::span<const Impurity> donors,
                              std::span<const Impurity> acceptors) {
  const Extended gap = BandGap(sample, T);
  const double Ec = static_cast<double>(gap);
  CarrierPoint point;
  point.T = T;
  point.Eg = Ec;
  if (!(T > 0)) {
    point.EF = gap * 0.5L;
    return point;
  }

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

}  // namespace olvasti
