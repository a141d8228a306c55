// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/ActivationEnergy.h"

#include <cmath>
#include <stdexcept>

#include "core/physics/Model.h"

namespace olvasti {

namespace {

constexpr double kOverQ = phys::k / phys::q;  // eV/K

// 1/kT in 1/eV: the abscissa of the fit.
double InverseKT(double T) { return 1.0 / (kOverQ * T); }

bool Usable(double T, double density, double T1, double T2) {
  return T > 0 && T >= T1 && T <= T2 && std::isfinite(T) && density > 0 && std::isfinite(density);
}

}  // namespace

std::variant<ActivationFit, ActivationFitError> FitActivationEnergy(
    std::span<const double> temperatures, std::span<const double> densities, double T1, double T2) {
  if (temperatures.size() != densities.size())
    throw std::invalid_argument("FitActivationEnergy: temperatures and densities differ in length");

  ActivationFit fit;
  Extended sumX = 0, sumY = 0;
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    const double T = temperatures[i];
    if (!Usable(T, densities[i], T1, T2)) continue;
    if (fit.Points == 0 || T < fit.TMin) fit.TMin = T;
    if (fit.Points == 0 || T > fit.TMax) fit.TMax = T;
    ++fit.Points;
    sumX += InverseKT(T);
    sumY += std::log(densities[i]);
  }
  if (fit.Points < 2) return ActivationFitError::TooFewPoints;
  if (fit.TMin == fit.TMax) return ActivationFitError::NoSpread;

  // Sums about the means: 1/kT spans a narrow band far from zero, and the
  // raw sums of squares would cancel.
  const Extended meanX = sumX / fit.Points;
  const Extended meanY = sumY / fit.Points;
  Extended sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    if (!Usable(temperatures[i], densities[i], T1, T2)) continue;
    const Extended dx = InverseKT(temperatures[i]) - meanX;
    sxx += dx * dx;
    sxy += dx * (std::log(densities[i]) - meanY);
  }
  if (!(sxx > 0)) return ActivationFitError::NoSpread;

  const Extended slope = sxy / sxx;
  fit.Slope = static_cast<double>(slope);
  fit.Intercept = static_cast<double>(meanY - slope * meanX);
  fit.Energy = -fit.Slope;
  return fit;
}

std::size_t UsablePointCount(std::span<const double> temperatures,
                             std::span<const double> densities, double T1, double T2) {
  if (temperatures.size() != densities.size())
    throw std::invalid_argument("UsablePointCount: temperatures and densities differ in length");
  std::size_t count = 0;
  for (std::size_t i = 0; i < temperatures.size(); ++i)
    if (Usable(temperatures[i], densities[i], T1, T2)) ++count;
  return count;
}

double FittedDensity(const ActivationFit& fit, double T) {
  return std::exp(fit.Intercept + fit.Slope * InverseKT(T));
}

}  // namespace olvasti
