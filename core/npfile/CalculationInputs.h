#pragma once
// The texts that Open puts into the window's fields and lists from a file
// that was read. The batch command computes from the same texts, so that it
// runs exactly what the window would.

#include <array>
#include <string>
#include <vector>

#include "core/npfile/NpFormat.h"

namespace olvasti {

// A density as Open writes it: the two-digit exponent form when that reads
// back as the same number, otherwise the shortest exponent form with more
// digits that does (1e16 -> "1.0E+16", 1.23e16 -> "1.23E+16").
std::string DensityText(double density);

struct OpenImpurityTexts {
  std::string Name;     // species list's displayed text and column 0
  std::string Density;  // DensityText
  std::string Level;    // FormatGeneral15
};

struct OpenTexts {
  std::string SampleName;
  std::vector<OpenImpurityTexts> Donors;
  std::vector<OpenImpurityTexts> Acceptors;
  std::array<std::string, 3> Range;   // Edit5..Edit7: Start, End, Step
  std::array<std::string, 6> Sample;  // Edit9..Edit14: Eg0, Alpha, Beta, MeRatio, MhRatio, Mc
};

OpenImpurityTexts MakeOpenImpurityTexts(const NpImpurity& impurity);
OpenTexts MakeOpenTexts(const NpFile& file);

}  // namespace olvasti
