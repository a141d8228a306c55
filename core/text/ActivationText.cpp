// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ActivationText.h"

#include "core/physics/Model.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

namespace olvasti {

namespace {
constexpr int kCaptionFigures = 3;
}  // namespace

Message ActivationCaption(const ActivationFit& fit) {
  return {fit.Points == 2 ? kActivationTwoPointCaption : kActivationCaption,
          {Verbatim(FormatGeneral(fit.Energy / phys::MeVToEV, kCaptionFigures)), Verbatim(FormatG6(fit.TMin)),
           Verbatim(FormatG6(fit.TMax)), Verbatim(std::to_string(fit.Points))}};
}

Message ActivationFailureMessage(std::string_view carrier, ActivationFitError error, double T1,
                                 double T2, std::size_t usable) {
  const std::string_view text = error == ActivationFitError::NoSpread ? kActivationNoSpreadMessage
                                : usable == 0                         ? kActivationNoUsableMessage
                                                                      : kActivationOneUsableMessage;
  return {text, {Verbatim(std::string(carrier)), Verbatim(FormatG6(T1)), Verbatim(FormatG6(T2))}};
}

void AppendActivationCsvRow(std::string& line, std::string_view carrier,
                            const std::variant<ActivationFit, ActivationFitError>& result,
                            std::size_t usable) {
  line += carrier;
  line.push_back(',');
  if (const auto* fit = std::get_if<ActivationFit>(&result)) {
    line += FormatShortest(fit->Energy);
    line.push_back(',');
    line += std::to_string(fit->Points);
  } else {
    line.push_back(',');
    line += std::to_string(usable);
  }
}

}  // namespace olvasti
