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

}  // namespace olvasti
