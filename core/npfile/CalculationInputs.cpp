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

OpenImpurityTexts MakeOpenImpurityTexts(const NpImpurity& impurity) {
  return {impurity.Name, DensityText(impurity.Density), FormatGeneral15(impurity.Level)};
}

OpenTexts MakeOpenTexts(const NpFile& file) {
  OpenTexts t;
  t.SampleName = file.SampleName;
  for (const NpImpurity& d : file.Donors) t.Donors.push_back(MakeOpenImpurityTexts(d));
  for (const NpImpurity& a : file.Acceptors) t.Acceptors.push_back(MakeOpenImpurityTexts(a));
  const SweepRange& r = file.Range;
  t.Range = {FormatGeneral15(r.Start), FormatGeneral15(r.End), FormatGeneral15(r.Step)};
  const SampleParams& s = file.Sample;
  t.Sample = {FormatGeneral15(s.Eg0),     FormatGeneral15(s.Alpha),   FormatGeneral15(s.Beta),
              FormatGeneral15(s.MeRatio), FormatGeneral15(s.MhRatio), FormatGeneral15(s.Mc)};
  return t;
}

}  // namespace olvasti
