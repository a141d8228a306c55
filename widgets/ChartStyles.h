#pragma once
// The look of the four result charts, shared by the window and the batch
// command's chart images: size, titles (and the statistics they name), footer,
// axes, label formats, lines, backgrounds, hover captions; the band picture over the Fermi-level chart and
// its shaded span where the Boltzmann approximation fails.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/physics/Model.h"

namespace olvasti {

class SeriesChart;
class BandLinesOverlay;
class ShadedSpanOverlay;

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

// The titles name the statistics the charts' points were computed with,
// "電子濃度の温度依存性（ボルツマン近似）", or nothing (charts of no run).
void ShowChartStatistics(const std::array<SeriesChart*, kResultChartCount>& charts,
                         std::optional<Statistics> statistics);

// The band edges and impurity levels over the Fermi-level chart; the chart owns them.
BandLinesOverlay* AddBandLines(SeriesChart* fermiChart);

// The levels of a run's lists (ΔED and ΔEA in meV) as lines in eV.
void SetBandLevels(BandLinesOverlay& lines, const std::vector<Impurity>& donors,
                   const std::vector<Impurity>& acceptors);

// The shaded span over the Fermi-level chart where a Boltzmann run's points
// fail the approximation; hidden until shown. The chart owns it.
ShadedSpanOverlay* AddValiditySpan(SeriesChart* fermiChart);

}  // namespace olvasti
