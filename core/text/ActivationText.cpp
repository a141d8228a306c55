#include "core/text/ActivationText.h"

#include "core/physics/Model.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

namespace olvasti {

namespace {
constexpr int kCaptionFigures = 3;
}  // namespace

std::string ActivationCaption(const ActivationFit& fit) {
  std::string text(kActivationCaptionHead);
  text += FormatGeneral(fit.Energy / phys::MeVToEV, kCaptionFigures);
  text += kActivationCaptionUnit;
  text += FormatG6(fit.TMin);
  text += kActivationCaptionDash;
  text += FormatG6(fit.TMax);
  text += " K, ";
  text += std::to_string(fit.Points);
  text += kActivationCaptionTail;
  return text;
}

std::string ActivationFailureMessage(std::string_view carrier, ActivationFitError error, double T1,
                                     double T2, std::size_t usable) {
  std::string text(carrier);
  text += kActivationSpanHead;
  text += FormatG6(T1);
  text += kActivationSpanSeparator;
  text += FormatG6(T2);
  if (error == ActivationFitError::NoSpread) {
    text += kActivationNoSpreadTail;
  } else {
    // Too few: none or one.
    text += kActivationUsableHead;
    text += usable == 0 ? kActivationNoUsable : kActivationOneUsable;
    text += kActivationTooFewTail;
  }
  return text;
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
