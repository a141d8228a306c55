#include "ui/IonisedFractionSource.h"

#include "core/physics/Ionisation.h"
#include "ui/ResultRows.h"

namespace olvasti {

void IonisedFractionSource::SetLists(std::vector<Impurity> donors, std::vector<Impurity> acceptors) {
  donors_ = std::move(donors);
  acceptors_ = std::move(acceptors);
}

int IonisedFractionSource::PointCount() const { return rows_.RowCount(); }

double IonisedFractionSource::Key(int point) const {
  return 1000 / rows_.Records()[static_cast<std::size_t>(point)].T();
}

void IonisedFractionSource::Values(int point, std::span<double> values) const {
  IonisedFractions(rows_.Records()[static_cast<std::size_t>(point)].Point(), donors_, acceptors_,
                   values.first(donors_.size()), values.subspan(donors_.size()));
}

}  // namespace olvasti
