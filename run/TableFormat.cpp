/*
 * Converts a computed point to the table's units (densities per cubic centimetre, energies in
 * electronvolts) and formats each column as text.
 */
#include "run/TableFormat.h"

#include "toolkit/NumberText.h"

namespace olvasti {

TShownPoint ShownUnits(const TCarrierPoint& point) {
  TShownPoint s;
  s.T = point.T;
  s.n = point.n * phys::PerM3ToPerCm3;
  s.p = point.p * phys::PerM3ToPerCm3;
  // EF is scaled in Extended and only then narrowed to double.
  s.EF = static_cast<double>(point.EF * static_cast<Extended>(phys::JouleToEV));
  s.Eg = point.Eg * phys::JouleToEV;
  return s;
}

std::array<std::string, kResultColumns> ResultRowTexts(const TCarrierPoint& point) {
  const TShownPoint s = ShownUnits(point);
  return {FormatGeneral8(s.T), FormatExponent8(s.n), FormatExponent8(s.p), FormatGeneral8(s.EF),
          FormatGeneral8(s.Eg)};
}

}  // namespace olvasti
