// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drift mobilities of electrons and holes in the built-in materials, as
// functions of temperature and of the density of ionised impurities: lattice
// and ionised-impurity scattering, combined as each published model
// prescribes. Neutral-impurity scattering is not included.

#include "core/materials/MaterialTables.h"

namespace olvasti {

struct CarrierMobility {
  double Electrons = 0;  // cm^2/(V s)
  double Holes = 0;      // cm^2/(V s)
};

// The mobilities of `m` at T [K] with `ionisedDensityCm3` ionised impurities
// of either sign per cm^3.
//   Si: Arora, Hauser and Roulston, IEEE Trans. Electron Devices 29, 292
//       (1982), mu = mu_min + mu_0/(1 + (N/N_ref)^alpha), each parameter a
//       power of T; fitted from 250 to 500 K.
//   Ge: lattice mobility mu_L = 3900 (T/300)^-1.66 for electrons and
//       1900 (T/300)^-2.33 for holes (300 K: Prince, Phys. Rev. 92, 681
//       (1953); exponents: Jacoboni et al. 1981 and Ottaviani et al. 1973,
//       as the Ioffe NSM archive gives them), with Hilsum's doping
//       dependence, Electron. Lett. 10, 259 (1974): mu = mu_L/(1 +
//       (N/1e17)^(1/2)), fitted at 300 K; its temperature dependence here
//       is mu_L's alone.
// Outside the fitted ranges the formulas are applied as they stand (at 10 K
// they give far larger mobilities than measured, which is the models', not a
// fault here). T <= 0 (or not a number) gives 0 for both: the power laws
// have no limit there, and no carrier moves.
CarrierMobility MobilityOf(Material m, double T, double ionisedDensityCm3);

}  // namespace olvasti
