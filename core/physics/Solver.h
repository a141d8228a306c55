// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Charge neutrality n + sum NA- = p + sum ND+, solved for EF: under Boltzmann
// statistics by bisection across the band gap, under Fermi-Dirac statistics by
// a bracketing search that may leave the gap.

#include <span>

#include "core/physics/Model.h"

namespace olvasti {

inline constexpr int kMaxSolverEvaluations = 34;

// Boltzmann statistics: bisection of [Ev, Ec] in kMaxSolverEvaluations
// halvings, ending early only on an exact balance (or an interval that no
// longer splits); EF is then within Eg/2^34 of the neutral level, or of the
// band edge beyond which it lies. Allocates nothing. At T <= 0 (or T not a
// number) there are no free carriers: n = p = 0, EF at mid-gap, Eg the 0 K gap.
CarrierPoint SolveFermiLevel(double T, const SampleParams& sample,
                              std::span<const Impurity> donors,
                              std::span<const Impurity> acceptors);

// Either statistics. Boltzmann is the solver above, unchanged. Fermi-Dirac
// brackets EF within [Ev - r, Ec + r], r = max(1 eV, 50 kT), doubling r on a
// side that does not yet hold the balance, and narrows the bracket to 2^-52 of
// the larger of |EF| and kT: the last bit of a double, except at Ev itself,
// where energies that small mean nothing. Allocates nothing; T <= 0 as above.
CarrierPoint SolveFermiLevel(double T, const SampleParams& sample,
                              std::span<const Impurity> donors,
                              std::span<const Impurity> acceptors, Statistics statistics);

}  // namespace olvasti
