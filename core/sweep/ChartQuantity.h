// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quantities the result charts draw against 1000/T, one row each: the
// one home of a quantity's name, unit, scale and the value it takes from a
// point. The window's charts, the batch command's images and the kept runs'
// curves all read this table; a new chart quantity is a new row here (and
// its look in widgets/ChartStyles).

#include <array>
#include <string_view>

#include "core/text/ResultFormat.h"

namespace olvasti {

enum class ChartQuantityId { ElectronDensity, HoleDensity, FermiLevel, BandGap };

struct ChartQuantity {
  ChartQuantityId Id;
  std::string_view Name;  // in the hover text and the images' file names: "n"
  std::string_view Unit;  // "cm^-3"
  bool Logarithmic;       // the y axis as the chart starts
  double (*Value)(const ShownPoint& point);
};

inline constexpr std::array<ChartQuantity, 4> kChartQuantityTable{{
    {ChartQuantityId::ElectronDensity, "n", "cm^-3", true, [](const ShownPoint& s) { return s.n; }},
    {ChartQuantityId::HoleDensity, "p", "cm^-3", true, [](const ShownPoint& s) { return s.p; }},
    {ChartQuantityId::FermiLevel, "EF", "eV", false, [](const ShownPoint& s) { return s.EF; }},
    {ChartQuantityId::BandGap, "Eg", "eV", false, [](const ShownPoint& s) { return s.Eg; }},
}};

// x of every result chart: 1000/T [1000/K].
constexpr double ChartKey(const ShownPoint& point) { return 1000 / point.T; }

}  // namespace olvasti
