// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Activation energy of a carrier density: the least-squares line of
// ln(density) against 1/kT over a temperature range of a run.

#include <cstddef>
#include <span>
#include <variant>

namespace olvasti {

// The line ln(density) = Intercept + Slope / kT, kT = phys::k T / phys::q in eV.
struct ActivationFit {
  double Energy = 0;     // eV, minus the slope
  double Slope = 0;      // eV
  double Intercept = 0;  // ln of the density in the unit it was given in
  std::size_t Points = 0;
  double TMin = 0;  // K, lowest temperature used
  double TMax = 0;  // K, highest temperature used
};

enum class ActivationFitError {
  TooFewPoints,  // fewer than two usable points in the range
  NoSpread,      // all usable points at one temperature
};

// Fits over the points with T1 <= T <= T2, T finite and above 0, and a
// positive, finite density (any unit). A reversed or NaN range holds no point. Throws
// std::invalid_argument when the spans differ in length.
std::variant<ActivationFit, ActivationFitError> FitActivationEnergy(
    std::span<const double> temperatures, std::span<const double> densities, double T1, double T2);

// How many of the points the fit over T1 <= T <= T2 would use: those the
// rules above take.
std::size_t UsablePointCount(std::span<const double> temperatures,
                             std::span<const double> densities, double T1, double T2);

// The fitted density at T > 0, for drawing the line.
double FittedDensity(const ActivationFit& fit, double T);

}  // namespace olvasti
