// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs of one calculation: what Save writes into a .n_p file, what Open
// restores into the window, and what the batch command runs. The lists are
// kept as the texts their rows show; the range and the sample constants as
// the numbers the file holds.

#include <array>
#include <string>
#include <vector>

#include "core/physics/Model.h"

namespace olvasti {

// One list row as shown: species name, density [cm^-3], level [meV].
struct ImpurityTexts {
  std::string Name;
  std::string Density;
  std::string Level;
  friend bool operator==(const ImpurityTexts&, const ImpurityTexts&) = default;
};

struct CalculationInputs {
  std::string SampleName;  // UTF-8, as the sample list shows it
  std::vector<ImpurityTexts> Donors;
  std::vector<ImpurityTexts> Acceptors;
  SweepRange Range;
  SampleParams Sample;
  Statistics CarrierStatistics = Statistics::Boltzmann;
  HeavyDoping Doping;
};

// A density as Open writes it: the two-digit exponent form when that reads
// back as the same number, otherwise the shortest exponent form with more
// digits that does (1e16 -> "1.0E+16", 1.23e16 -> "1.23E+16").
std::string DensityText(double density);

// The texts Open writes into the range fields (start, end, step) and the
// sample detail fields (Eg0, alpha, beta, me*/m0, mh*/m0, Mc): FieldText,
// which reads back as the number. A run reads these texts back, not the numbers.
std::array<std::string, 3> RangeFieldTexts(const SweepRange& range);
std::array<std::string, 6> SampleFieldTexts(const SampleParams& sample);

}  // namespace olvasti
