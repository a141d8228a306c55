#include "core/physics/BoltzmannValidity.h"

namespace olvasti {

bool OutsideBoltzmannValidity(const CarrierPoint& point) {
  if (!(point.T > 0)) return false;
  const Extended margin = kBoltzmannEdgeMargin * static_cast<Extended>(phys::k) * point.T;
  return point.EF > point.Eg - margin || point.EF < phys::Ev + margin;
}

void ValiditySpan::Add(const CarrierPoint& point) {
  if (!OutsideBoltzmannValidity(point)) return;
  if (!any_ || point.T < lowest_) lowest_ = point.T;
  if (!any_ || point.T > highest_) highest_ = point.T;
  any_ = true;
}

}  // namespace olvasti
