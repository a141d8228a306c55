// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/Ionisation.h"

#include <cstddef>
#include <stdexcept>

namespace olvasti {

void IonisedFractions(const CarrierPoint& point, std::span<const Impurity> donors,
                      std::span<const Impurity> acceptors, std::span<double> donorOut,
                      std::span<double> acceptorOut) {
  if (donorOut.size() < donors.size() || acceptorOut.size() < acceptors.size())
    throw std::invalid_argument("IonisedFractions: an output span is shorter than its list");
  for (std::size_t i = 0; i < donors.size(); ++i)
    donorOut[i] = static_cast<double>(IonisedDonorFraction(donors[i], point.Eg, point.EF, point.T));
  for (std::size_t i = 0; i < acceptors.size(); ++i)
    acceptorOut[i] = static_cast<double>(IonisedAcceptorFraction(acceptors[i], point.EF, point.T));
}

}  // namespace olvasti
