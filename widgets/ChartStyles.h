#pragma once
// The look of the four result charts, shared by the window and the batch
// command's chart images: size, titles, footer, axes, label formats, lines,
// backgrounds, hover captions; and the band picture over the Fermi-level chart.

#include <array>
#include <string_view>
#include <vector>

#include "core/physics/Model.h"

namespace olvasti {

class SeriesChart;
class BandLinesOverlay;

inline constexpr int kChartWidth = 385;
inline constexpr int kChartHeight = 345;
inline constexpr int kResultChartCount = 4;

// y of the four result charts (n, p, EF, Eg), as the hover text and the batch command's image
// names give it, and its unit.
inline constexpr std::array<std::string_view, kResultChartCount> kChartQuantities{"n", "p", "EF",
                                                                                  "Eg"};
inline constexpr std::array<std::string_view, kResultChartCount> kChartUnits{"cm^-3", "cm^-3",
                                                                             "eV", "eV"};

// The four result charts: n, p, EF, Eg against 1000/T.
void SetUpResultCharts(const std::array<SeriesChart*, kResultChartCount>& charts);

// The band edges and impurity levels over the Fermi-level chart; the chart owns them.
BandLinesOverlay* AddBandLines(SeriesChart* fermiChart);

// The levels of a run's lists (ΔED and ΔEA in meV) as lines in eV.
void SetBandLevels(BandLinesOverlay& lines, const std::vector<Impurity>& donors,
                   const std::vector<Impurity>& acceptors);

}  // namespace olvasti
