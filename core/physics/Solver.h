#pragma once
// Charge neutrality n + sum NA- = p + sum ND+, solved for EF by bisection
// across the band gap.

#include <span>

#include "core/physics/Model.h"

namespace olvasti {

inline constexpr int kMaxSolverEvaluations = 34;
inline constexpr double kSolverTolerance = 1e-16;  // cm^-3

// Allocates nothing. At T <= 0 (or T not a number) there are no free
// carriers: n = p = 0, EF at mid-gap, Eg the 0 K gap.
CarrierPoint SolveFermiLevel(double T, const SampleParams& sample,
                              std::span<const Impurity> donors,
                              std::span<const Impurity> acceptors);

}  // namespace olvasti
