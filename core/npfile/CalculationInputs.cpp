// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/npfile/CalculationInputs.h"

#include "core/text/NumberText.h"

namespace olvasti {

namespace {
constexpr int kDensityDigits = 2;
constexpr int kMaxDensityDigits = 17;  // enough for every double
}  // namespace

std::string DensityText(double density) {
  std::string text;
  for (int digits = kDensityDigits; digits <= kMaxDensityDigits; ++digits) {
    text = FormatExponent(density, digits);
    double back = 0;
    if (TryStrToFloat(text, back) && back == density) return text;
  }
  return text;
}

std::array<std::string, 3> RangeFieldTexts(const SweepRange& r) {
  return {FormatGeneral15(r.Start), FormatGeneral15(r.End), FormatGeneral15(r.Step)};
}

std::array<std::string, 6> SampleFieldTexts(const SampleParams& s) {
  return {FormatGeneral15(s.Eg0),     FormatGeneral15(s.Alpha),   FormatGeneral15(s.Beta),
          FormatGeneral15(s.MeRatio), FormatGeneral15(s.MhRatio), FormatGeneral15(s.Mc)};
}

}  // namespace olvasti
