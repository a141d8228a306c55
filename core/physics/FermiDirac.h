// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The complete Fermi-Dirac integral of order 1/2, which counts the carriers of
// a parabolic band when the Boltzmann tail is not good enough.

namespace olvasti {

// F(eta) = (2/sqrt(pi)) * integral over x >= 0 of sqrt(x) / (1 + exp(x - eta)),
// normalised so that F(eta) -> exp(eta) as eta -> -inf, and
// F(eta) -> (4/(3 sqrt(pi))) eta^(3/2) as eta -> +inf.
// Relative error within a few units in the last place for |eta| <= 200 and
// beyond. F(-inf) = 0; the value becomes +inf only past eta ~ 2.6e205, where
// it leaves the double range. Not a number gives not a number.
double FermiDiracHalf(double eta);

}  // namespace olvasti
