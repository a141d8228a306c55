// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activation energy of n or p over a span of 1000/T picked on its
// chart: the least-squares line of ln(density) against 1/kT through the
// current run's points in the span (their T and density as the table shows them),
// drawn over those points with the energy beside it, or the reason there is
// none. A new pick replaces it; the chart's Clear takes it away.

#include <QObject>

#include <optional>
#include <variant>

#include "core/physics/ActivationEnergy.h"

namespace olvasti {

class ResultRows;
class SpanSelection;

enum class Carrier { Electrons, Holes };

class ActivationReadout : public QObject {
  Q_OBJECT
 public:
  ActivationReadout(SpanSelection* selection, const ResultRows& rows, Carrier carrier);

  // The fit of the last span picked, as it was when picked.
  const std::optional<std::variant<ActivationFit, ActivationFitError>>& LastFit() const {
    return lastFit_;
  }

 private:
  void Fit(double from, double to);

  SpanSelection* selection_;
  const ResultRows& rows_;
  Carrier carrier_;
  std::optional<std::variant<ActivationFit, ActivationFitError>> lastFit_;
};

}  // namespace olvasti
