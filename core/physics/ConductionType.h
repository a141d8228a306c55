#pragma once
// Conduction type of the sample at one temperature point.

#include <cstddef>
#include <string_view>

namespace olvasti {

enum class ConductionType { Intrinsic, NType, PType, Undecided };

// Texts are compared as written (1e16 differs from 1E16). Works on any two
// indexable lists of comparable strings (std::string, QString, ...).
template <class Texts>
ConductionType JudgeConductionType(double n, double p, const Texts& donorDensityTexts,
                                    const Texts& acceptorDensityTexts) {
  const auto donors = static_cast<std::size_t>(std::size(donorDensityTexts));
  const auto acceptors = static_cast<std::size_t>(std::size(acceptorDensityTexts));
  if (donors == acceptors) {
    if (donors == 0) return ConductionType::Intrinsic;
    for (const auto& d : donorDensityTexts)
      for (const auto& a : acceptorDensityTexts)
        if (d == a) return ConductionType::Intrinsic;
  }
  if (n > p) return ConductionType::NType;
  if (n < p) return ConductionType::PType;
  return ConductionType::Undecided;
}

struct JudgementFieldTexts {
  std::string_view PnType;         // into Edit8
  std::string_view MajorityCarrier;  // into Edit19
};

// The field texts of an outcome; Undecided leaves both fields unchanged and
// has no texts (both empty).
constexpr JudgementFieldTexts JudgementTexts(ConductionType t) {
  switch (t) {
    case ConductionType::Intrinsic: return {"真性半導体", "電子？正孔？"};
    case ConductionType::NType: return {"n形半導体", "電子"};
    case ConductionType::PType: return {"p形半導体", "正孔"};
    case ConductionType::Undecided: break;
  }
  return {};
}

}  // namespace olvasti
