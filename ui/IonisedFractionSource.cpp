// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IonisedFractionSource.h"

#include "core/physics/Ionisation.h"
#include "ui/ResultRows.h"

namespace olvasti {

int IonisedFractionSource::PointCount() const { return rows_.RowCount(); }

double IonisedFractionSource::Key(int point) const {
  return 1000 / rows_.Records()[static_cast<std::size_t>(point)].T();
}

void IonisedFractionSource::Values(int point, std::span<double> values) const {
  IonisedFractions(rows_.Records()[static_cast<std::size_t>(point)].Point(), run_.Donors, run_.Acceptors,
                   values.first(run_.Donors.size()), values.subspan(run_.Donors.size()));
}

}  // namespace olvasti
