// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runs the tests share, without Qt: the worked case, the degenerate case
// and the temperatures of a whole run.

#include <vector>

#include "core/materials/MaterialTables.h"
#include "core/physics/Solver.h"
#include "core/sweep/Sweep.h"

namespace olvasti {

// Silicon with one antimony donor of 1e16 and one boron acceptor of 1e10.
inline const std::vector<Impurity> kWorkedDonors{{1e16, 39}};
inline const std::vector<Impurity> kWorkedAcceptors{{1e10, 45}};
// The solver's point of the worked case at T.
inline CarrierPoint WorkedPoint(double T, Material material = Material::Si) {
  return SolveFermiLevel(T, MaterialConstants(material), kWorkedDonors, kWorkedAcceptors);
}

// Silicon with phosphorus 1e19 over boron 1e17 (45 meV each): from 100 to
// 980 K EF lies within 3kT of the conduction band edge.
inline const std::vector<Impurity> kDegenerateDonors{{1e19, 45}};
inline const std::vector<Impurity> kDegenerateAcceptors{{1e17, 45}};
inline CarrierPoint DegeneratePoint(double T, Statistics statistics) {
  return SolveFermiLevel(T, MaterialConstants(Material::Si), kDegenerateDonors, kDegenerateAcceptors,
                         statistics);
}

// The temperatures of a whole run, as its cursor steps through them.
inline std::vector<double> RunTemperatures(const SweepRange& range) {
  std::vector<double> out;
  for (SweepCursor cursor(range); cursor.HasPoint(); cursor.Advance()) {
    out.push_back(cursor.Temperature());
    cursor.Progress();
  }
  return out;
}

}  // namespace olvasti
