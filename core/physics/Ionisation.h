// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ionised shares of every donor and acceptor species at one solved point.

#include <span>

#include "core/physics/Model.h"

namespace olvasti {

// Writes IonisedDonorFraction of donors[i] to donorOut[i] and
// IonisedAcceptorFraction of acceptors[i] to acceptorOut[i], with the point's
// EF, T and Eg as Ec, the values the solver used. Allocates nothing; all 0
// at T <= 0. Each output span must be at least as long as its list (entries
// beyond it are left alone), else std::invalid_argument is thrown and nothing
// is written.
void IonisedFractions(const CarrierPoint& point, std::span<const Impurity> donors,
                      std::span<const Impurity> acceptors, std::span<double> donorOut,
                      std::span<double> acceptorOut);

}  // namespace olvasti
