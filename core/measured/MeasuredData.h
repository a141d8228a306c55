// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A measured data set: a text table of n(T), p(T), rho(T) or R_H(T) of a
// sample, read to be drawn beside the computed curves and to fit the doping
// to. The columns are named as the program's own CSV names them, so that
// the program's export reads back as a measured set.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/text/Message.h"

namespace olvasti {

enum class MeasuredQuantity { ElectronDensity, HoleDensity, Resistivity, HallCoefficient };

// "n_cm3", "p_cm3", "rho_ohm_cm", "hall_cm3_C": the program's CSV names
// (cm^-3, cm^-3, ohm cm, cm^3/C). The uncertainty of each is "<name>_err",
// in the same unit.
std::string_view MeasuredColumnName(MeasuredQuantity q);

// The uncertainty column's suffix.
inline constexpr std::string_view kMeasuredErrorSuffix = "_err";

struct MeasuredSeries {
  MeasuredQuantity Quantity = MeasuredQuantity::ElectronDensity;
  // One per point; NaN where the point's cell is empty.
  std::vector<double> Values;
  // Empty: no uncertainty column; else one per point, > 0 (NaN where the
  // value is missing too).
  std::vector<double> Errors;
};

struct MeasuredSet {
  std::string Name;                    // the file's base name without its extension
  std::vector<double> T;               // K, one per point, > 0, in file order
  std::vector<MeasuredSeries> Series;  // in the file's column order
  bool Visible = true;
  int ColourSlot = 0;
};

inline constexpr std::size_t kMostMeasuredPoints = 100000;
// The bounded read's limit: 100,000 rows of the program's widest CSV
// (transport columns and many ionised fractions) stay below it.
inline constexpr std::size_t kMeasuredFileLimit = std::size_t{64} << 20;  // 64 MiB

// Parses the text of a table. Separators: a comma, else a tab, else blanks,
// as the header line shows; lines starting with '#' and blank lines are
// skipped anywhere. The header names the temperature (T_K or T) and at
// least one quantity; other columns are ignored, and their cells are not
// read. Every refusal names `shownName`, the 1-based line and, where there
// is one, the column.
std::variant<MeasuredSet, Message> ParseMeasuredText(std::string_view text, std::string_view shownName);

// A bounded read of the file (kMeasuredFileLimit), then ParseMeasuredText,
// with the file named by its name without the folder.
std::variant<MeasuredSet, Message> ReadMeasuredFile(const std::string& path);

}  // namespace olvasti
