// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/npfile/CalculationInputs.h"

#include "core/text/NumberText.h"

namespace olvasti {

namespace {
constexpr int kDensityDigits = 2;
}  // namespace

std::string DensityText(double density) { return FormatReadingBack(density, FormatExponent, kDensityDigits); }

std::array<std::string, 3> RangeFieldTexts(const SweepRange& r) {
  return {FieldText(r.Start), FieldText(r.End), FieldText(r.Step)};
}

std::array<std::string, 6> SampleFieldTexts(const SampleParams& s) {
  return {FieldText(s.Eg0),     FieldText(s.Alpha),   FieldText(s.Beta),
          FieldText(s.MeRatio), FieldText(s.MhRatio), FieldText(s.Mc)};
}

}  // namespace olvasti
