#pragma once
// The look of the four result charts, shared by the window and the batch
// command's chart images: size, titles, footer, axes, label formats, lines,
// backgrounds, hover captions; and the band picture over the Fermi-level chart.

#include <array>
#include <string_view>
#include <vector>

#include "core/physics/Model.h"

namespace olvasti {

class TChart;
class TBandLines;

inline constexpr int kChartWidth = 385;
inline constexpr int kChartHeight = 345;
inline constexpr int kResultChartCount = 4;

// y of Chart1 to Chart4, as the hover text and the batch command's image
// names give it, and its unit.
inline constexpr std::array<std::string_view, kResultChartCount> kChartQuantities{"n", "p", "EF",
                                                                                  "Eg"};
inline constexpr std::array<std::string_view, kResultChartCount> kChartUnits{"cm^-3", "cm^-3",
                                                                             "eV", "eV"};

// Chart1 to Chart4: n, p, EF, Eg against 1000/T.
void SetUpResultCharts(const std::array<TChart*, kResultChartCount>& charts);

// The band edges and impurity levels over the Fermi-level chart; the chart owns them.
TBandLines* AddBandLines(TChart* fermiChart);

// The levels of a run's lists (ΔED and ΔEA in meV) as lines in eV.
void SetBandLevels(TBandLines& lines, const std::vector<TImpurity>& donors,
                   const std::vector<TImpurity>& acceptors);

}  // namespace olvasti
