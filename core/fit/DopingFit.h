// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doping of a sample fitted to measured data: the densities and levels
// the user sets free are moved, the others stay as given, until the model's
// n, p, rho or R_H at the measured temperatures match the data in weighted
// least squares. The window runs it on a worker thread, the batch command
// on its own (--fit).

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/materials/MaterialTables.h"
#include "core/measured/MeasuredData.h"
#include "core/physics/Model.h"
#include "core/physics/Transport.h"
#include "core/text/Message.h"

namespace olvasti {

// One free parameter: the density (cm^-3) or the level (meV) of a list row.
struct FreeParameter {
  bool Donor = true;
  std::size_t Row = 0;  // 0-based list row
  enum class Kind { Density, Level } What = Kind::Density;
  friend bool operator==(const FreeParameter&, const FreeParameter&) = default;
};

// "donor1.density", "acceptor2.level" (rows numbered from 1, as the lists
// show them); nullopt for anything else.
std::optional<FreeParameter> ParseFreeParameter(std::string_view name);
std::string FreeParameterName(const FreeParameter& parameter);

// The first free parameter without a list row, or named twice, as its
// refusal; nullopt when each names a row once.
std::optional<Message> CheckFreeParameters(const std::vector<FreeParameter>& free, std::size_t donors,
                                           std::size_t acceptors);

struct FitRequest {
  SampleParams Sample;
  // The mobility model of the sample; needed for rho and R_H data.
  std::optional<Material> MobilityMaterial;
  std::vector<Impurity> Donors, Acceptors;  // the starting values
  Statistics CarrierStatistics = Statistics::Boltzmann;
  double HallFactor = kDefaultHallFactor;
  std::vector<FreeParameter> Free;
};

struct FitResult {
  enum class Status { Converged, NotConverged, Unconstrained, Cancelled, Refused };
  Status Outcome = Status::Refused;
  // Why the fit is not Converged; empty (no template) when it is.
  Message Reason;
  // One per free parameter, in the request's order: densities in cm^-3,
  // levels in meV.
  std::vector<double> Values, StdErrors;
  // Between the free parameters (densities taken in log space); NaN in the
  // rows of an unconstrained parameter.
  std::vector<std::vector<double>> Correlation;
  double ChiSquarePerDof = 0;
  std::size_t Points = 0;  // values fitted (a point counts once a quantity)
  std::size_t Starts = 0;  // the starts tried
  std::size_t Iterations = 0;  // of the start that gave the result
  std::vector<Impurity> Donors, Acceptors;  // the request's, with the fitted values
  struct Residual {
    MeasuredQuantity Quantity;
    double T;
    double Value;  // (model - data) / uncertainty, on the fitted scale
  };
  std::vector<Residual> Residuals;
  // Indices into Values of the parameters the data do not constrain.
  std::vector<std::size_t> UnconstrainedParameters;
};

// Weighted least squares of ln n, ln p, ln rho or ln |R_H| (of R_H itself,
// scaled, when the data's R_H changes sign), by Levenberg-Marquardt from
// the request's values and from a few other levels. Densities stay
// positive, levels inside the gap at the data's highest temperature.
// `cancel`, when set, ends the fit at the next evaluation (Cancelled).
FitResult FitDoping(const FitRequest& request, const MeasuredSet& data, const std::atomic<bool>* cancel = nullptr);

}  // namespace olvasti
