#pragma once
// Conduction type of the sample at one temperature point.

#include <cstddef>
#include <string_view>

namespace olvasti {

enum class TConductionType { Intrinsic, NType, PType, Undecided };

// Texts are compared as written (1e16 differs from 1E16). Works on any two
// indexable lists of comparable strings (std::string, QString, ...).
template <class Texts>
TConductionType JudgeConductionType(double n, double p, const Texts& donorDensityTexts,
                                    const Texts& acceptorDensityTexts) {
  const auto donors = static_cast<std::size_t>(std::size(donorDensityTexts));
  const auto acceptors = static_cast<std::size_t>(std::size(acceptorDensityTexts));
  if (donors == acceptors) {
    if (donors == 0) return TConductionType::Intrinsic;
    for (const auto& d : donorDensityTexts)
      for (const auto& a : acceptorDensityTexts)
        if (d == a) return TConductionType::Intrinsic;
  }
  if (n > p) return TConductionType::NType;
  if (n < p) return TConductionType::PType;
  return TConductionType::Undecided;
}

struct TJudgementTexts {
  std::string_view PnType;         // into Edit8
  std::string_view MajorityCarrier;  // into Edit19
};

// The field texts of an outcome; Undecided leaves both fields unchanged and
// has no texts (both empty).
constexpr TJudgementTexts JudgementTexts(TConductionType t) {
  switch (t) {
    case TConductionType::Intrinsic: return {"真性半導体", "電子？正孔？"};
    case TConductionType::NType: return {"n形半導体", "電子"};
    case TConductionType::PType: return {"p形半導体", "正孔"};
    case TConductionType::Undecided: break;
  }
  return {};
}

}  // namespace olvasti
