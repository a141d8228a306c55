// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/BoltzmannValidity.h"

#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

namespace olvasti {

bool OutsideBoltzmannValidity(const CarrierPoint& point) {
  if (!(point.T > 0)) return false;
  const Extended margin = kBoltzmannEdgeMargin * static_cast<Extended>(phys::k) * point.T;
  return point.EF > point.Eg - margin || point.EF < phys::Ev + margin;
}

void ValiditySpans::Add(const CarrierPoint& point) {
  if (!OutsideBoltzmannValidity(point)) {
    inSpan_ = false;
    return;
  }
  if (inSpan_) spans_.back().LastT = point.T;
  else spans_.push_back({point.T, point.T});
  inSpan_ = true;
}

namespace {
// Six digits, as the charts' hover text names a point's temperature.
Message SpanText(const FailingSpan& span) {
  if (span.FirstT == span.LastT) return {kFailingPointText, {Verbatim(FormatG6(span.FirstT))}};
  return {kFailingSpanText, {Verbatim(FormatG6(span.FirstT)), Verbatim(FormatG6(span.LastT))}};
}
}  // namespace

Message BoltzmannWarning(const ValiditySpans& spans, bool heavy) {
  if (!spans.Any()) return {};
  std::vector<Message> named;
  for (const FailingSpan& span : spans.Spans()) {
    if (named.size() == kNamedFailingSpans) {
      named.push_back({kMoreSpansText, {}});
      break;
    }
    named.push_back(SpanText(span));
  }
  return {heavy ? kBoltzmannHeavyWarning : kBoltzmannWarning, {Listed(std::move(named), kSpanSeparator)}};
}

}  // namespace olvasti
