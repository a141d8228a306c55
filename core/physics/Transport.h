// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a lab measures of a sample at one solved point: its conductivity,
// resistivity and Hall coefficient, from the carrier densities and the
// mobilities of the built-in material.

#include <optional>
#include <span>

#include "core/materials/MaterialTables.h"
#include "core/physics/Model.h"

namespace olvasti {

// r_H = 1: the Hall coefficient of a single carrier is 1/(q p) or -1/(q n).
inline constexpr double kDefaultHallFactor = 1.0;

struct TransportPoint {
  double MuN = 0;           // cm^2/(V s)
  double MuP = 0;           // cm^2/(V s)
  double Sigma = 0;         // S/cm
  double Rho = 0;           // ohm cm; +inf where Sigma is 0
  double Hall = 0;          // cm^3/C, signed (> 0: holes dominate)
  double HallMobility = 0;  // |R_H| sigma, cm^2/(V s)
  double HallDensity = 0;   // r_H/(q |R_H|), cm^-3; +inf where R_H is 0
};

// N_I = sum of ND_i f_i + sum of NA_j g_j at the point (cm^-3): each
// species' density times its ionised share (IonisedDonorFraction with the
// point's Eg as Ec, IonisedAcceptorFraction). Allocates nothing; 0 at T <= 0.
double IonisedImpurityDensity(const CarrierPoint& point, std::span<const Impurity> donors,
                              std::span<const Impurity> acceptors);

// The transport quantities at a solved point of a sample of `material`, with
// the mobilities of MobilityOf at the point's ionised impurity density:
//   sigma = q (n mu_n + p mu_p),  rho = 1/sigma,
//   R_H = r_H (p mu_p^2 - n mu_n^2) / (q (p mu_p + n mu_n)^2).
// nullopt without a material: typed constants have no mobility model.
// Where no carrier moves (n = p = 0, e.g. T <= 0, or densities below the
// double range) sigma is 0, rho +inf, and R_H, the Hall mobility and the
// Hall density are not a number: there is no Hall voltage to define them.
std::optional<TransportPoint> TransportAt(std::optional<Material> material, const CarrierPoint& point,
                                          std::span<const Impurity> donors,
                                          std::span<const Impurity> acceptors, double hallFactor);

}  // namespace olvasti
