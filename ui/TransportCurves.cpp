// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TransportCurves.h"

#include <limits>

#include "widgets/QtText.h"

namespace olvasti {

int TransportCurves::CurveCount(const Run&) const { return quantity_->Curves; }

QString TransportCurves::CurveName(const Run&, int curve) const {
  return Q(quantity_->CurveNames[static_cast<std::size_t>(curve)]);
}

QString TransportCurves::Unit() const { return Q(quantity_->Unit); }

void TransportCurves::Values(const Run& run, std::size_t point, std::span<double> values) const {
  if (const std::optional<TransportPoint> t = RunTransportAt(run, point, hallFactor_)) {
    quantity_->Values(*t, values);
  } else {
    for (double& value : values) value = std::numeric_limits<double>::quiet_NaN();
  }
}

int TransportCurves::PointCount() const { return runs_ ? static_cast<int>(runs_->Current().Points.size()) : 0; }

double TransportCurves::Key(int point) const {
  return 1000 / runs_->Current().Points[static_cast<std::size_t>(point)].T();
}

void TransportCurves::Values(int point, std::span<double> values) const {
  Values(runs_->Current(), static_cast<std::size_t>(point), values);
}

}  // namespace olvasti
