// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conduction type of the sample at one temperature point.

#include <algorithm>
#include <cmath>
#include <span>

#include "core/physics/Model.h"

namespace olvasti {

enum class ConductionType { Intrinsic, NType, PType, Undecided };

// Donor and acceptor totals this close (relative to the larger) count as
// equal: a compensated sample written as 1e16 against 1.0E+16, or split over
// other species, still reads as one total.
inline constexpr double kSameTotalRelative = 1e-12;

// Intrinsic when the donor and acceptor density totals (cm^-3) are equal,
// a sample without impurities included; otherwise the larger of n and p
// decides, and n == p leaves it Undecided. The totals are numbers, so the
// way a density is written never matters; a total that is not a number (a
// list cell that does not read as one) never makes the sample intrinsic.
inline ConductionType JudgeConductionType(double n, double p, double donorTotal, double acceptorTotal) {
  if (std::abs(donorTotal - acceptorTotal) <=
      kSameTotalRelative * std::max(std::abs(donorTotal), std::abs(acceptorTotal)))
    return ConductionType::Intrinsic;
  if (n > p) return ConductionType::NType;
  if (n < p) return ConductionType::PType;
  return ConductionType::Undecided;
}

// The densities of a list added in list order, as every host adds them.
inline double DensityTotal(std::span<const Impurity> list) {
  double total = 0;
  for (const Impurity& row : list) total += row.Density;
  return total;
}

}  // namespace olvasti
