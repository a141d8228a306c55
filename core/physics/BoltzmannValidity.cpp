#include "core/physics/BoltzmannValidity.h"

#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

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

Message BoltzmannWarning(const ValiditySpan& span) {
  if (!span.Any()) return {};
  // Six digits, as the charts' hover text names a point's temperature.
  if (span.HighestT() == span.LowestT()) return {kBoltzmannWarningPoint, {Verbatim(FormatG6(span.LowestT()))}};
  return {kBoltzmannWarningSpan, {Verbatim(FormatG6(span.LowestT())), Verbatim(FormatG6(span.HighestT()))}};
}

}  // namespace olvasti
