// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ActivationReadout.h"

#include <limits>
#include <vector>

#include "core/text/ActivationText.h"
#include "ui/ResultRows.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"
#include "widgets/SpanSelection.h"

namespace olvasti {

ActivationReadout::ActivationReadout(SpanSelection* selection, const ResultRows& rows,
                                     Carrier carrier)
    : selection_(selection), rows_(rows), carrier_(carrier) {
  connect(selection, &SpanSelection::SpanChosen, this, &ActivationReadout::Fit);
}

// The span is in x = 1000/T: its right end is the lower temperature.
void ActivationReadout::Fit(double from, double to) {
  const double T1 = 1000 / to;
  const double T2 = from > 0 ? 1000 / from : std::numeric_limits<double>::infinity();
  // Only the points of the span are copied out of the store.
  std::vector<double> temperatures, densities;
  for (const ResultRecord& record : rows_.Records()) {
    if (!(record.T() >= T1 && record.T() <= T2)) continue;
    const ShownPoint shown = record.Shown();
    temperatures.push_back(shown.T);
    densities.push_back(carrier_ == Carrier::Electrons ? shown.n : shown.p);
  }
  lastFit_ = FitActivationEnergy(temperatures, densities, T1, T2);
  if (const auto* fit = std::get_if<ActivationFit>(&*lastFit_)) {
    // Over the points used, where the line stays near the data.
    selection_->ShowLine({1000 / fit->TMax, FittedDensity(*fit, fit->TMax)},
                         {1000 / fit->TMin, FittedDensity(*fit, fit->TMin)},
                         Tr(ActivationCaption(*fit)));
  } else {
    const std::string_view name = carrier_ == Carrier::Electrons ? kElectronCarrier : kHoleCarrier;
    selection_->ShowNote(Tr(ActivationFailureMessage(name, std::get<ActivationFitError>(*lastFit_), T1,
                                                    T2, UsablePointCount(temperatures, densities, T1, T2))));
  }
}

}  // namespace olvasti
