// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of the four result charts, shared by the window and the batch
// command's chart images: size, titles (and the statistics they name), footer,
// axes, label formats, lines, backgrounds, hover captions; the band picture over the Fermi-level chart and
// its shaded span where the Boltzmann approximation fails; the window's
// chart of ionised fractions and the span picked for an activation energy.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <QPen>
#include <QString>

#include "core/physics/Model.h"
#include "core/sweep/ChartQuantity.h"
#include "core/sweep/TransportQuantity.h"
#include "core/text/ChartSize.h"
#include "core/text/ResultFormat.h"

namespace olvasti {

class SeriesChart;
class ChartMenu;
class BandLinesOverlay;
class ComputedCurves;
class RunCurves;
class MeasuredMarkers;
class RunCurveFamily;
class CurveSource;
class ShadedSpanOverlay;
class SpanSelection;

// One result chart a row of kChartQuantityTable, in its order: the name,
// unit and value of each chart's y come from there, its look from here.
inline constexpr int kResultChartCount = static_cast<int>(kChartQuantityTable.size());

// The four result charts: n, p, EF, Eg against 1000/T.
void SetUpResultCharts(const std::array<SeriesChart*, kResultChartCount>& charts);

// The titles name the statistics and heavy-doping effects the charts' points
// were computed with, "電子濃度の温度依存性（ボルツマン近似）" or
// "…（フェルミ・ディラック統計）\n準位低下", or nothing (charts of no run).
void ShowChartStatistics(const std::array<SeriesChart*, kResultChartCount>& charts,
                         const std::optional<RunModel>& model);

// One point of a run on the four result charts (x = 1000/T) and the band
// lines over the Fermi-level chart, as the window and the images draw it.
void AppendResultPoint(const std::array<SeriesChart*, kResultChartCount>& charts, BandLinesOverlay& bandLines,
                       const ShownPoint& point);

// The band edges and impurity levels over the Fermi-level chart; the chart owns them.
BandLinesOverlay* AddBandLines(SeriesChart* fermiChart);

// The levels of a run's lists (ΔED and ΔEA in meV) as lines in eV.
void SetBandLevels(BandLinesOverlay& lines, const std::vector<Impurity>& donors,
                   const std::vector<Impurity>& acceptors);

// The chart of the ionised fractions against 1000/T, in the look of the
// others, and its curves drawn from `source`; the chart owns them.
void SetUpIonisationChart(SeriesChart* chart);
ComputedCurves* AddIonisationCurves(SeriesChart* chart, const CurveSource& source);
// The title names the statistics, as ShowChartStatistics does.
void ShowIonisationChartStatistics(SeriesChart* chart, const std::optional<RunModel>& model);
// The pens of a run's curves, donors first, then acceptors: colours in
// turn, donors solid, acceptors dashed.
std::vector<QPen> IonisationCurvePens(std::size_t donors, std::size_t acceptors);

// A species' name on the chart of ionised fractions: "Sb (ドナー1)", or
// "ドナー1" for a row without a name; `row` counts from 1.
QString SpeciesCurveName(bool donor, int row, const QString& name);

// The kept runs under result chart `index` (its quantity a run's value)
// and under the chart of ionised fractions; the chart owns them.
RunCurves* AddKeptRunCurves(SeriesChart* chart, int index);
RunCurves* AddKeptRunFractions(SeriesChart* chart);

// The transport chart against 1000/T, in the look of the others, on a
// logarithmic axis: its title, axis and hover caption are those of the
// quantity shown (a row of kTransportQuantityTable), the title naming the
// statistics as ShowChartStatistics does. Its curves of the current run
// are drawn from `source`, the kept runs' from `family`; the chart owns
// them.
void SetUpTransportChart(SeriesChart* chart);
void ShowTransportQuantity(SeriesChart* chart, const TransportQuantity& quantity,
                           const std::optional<RunModel>& model);
ComputedCurves* AddTransportCurves(SeriesChart* chart, const CurveSource& source);
// The pens of a quantity's curves: electrons red and holes blue, as on the
// density charts (μn, μp; R_H < 0 where electrons rule, R_H > 0 holes).
std::vector<QPen> TransportCurvePens(const TransportQuantity& quantity);
RunCurves* AddKeptRunTransport(SeriesChart* chart, const RunCurveFamily& family);

// The measured sets over a chart, with the legend font of the kept runs';
// the chart owns them.
MeasuredMarkers* AddMeasuredMarkers(SeriesChart* chart);

// The menus of the window's charts (result chart `index`, the chart of
// ionised fractions); the chart owns its menu. Densities and fractions
// offer a logarithmic or a linear y axis; EF and Eg stay linear: EF may be
// zero or negative and its band picture draws on a linear axis, and Eg
// changes by a few per cent over a run. Densities offer a floor.
ChartMenu* AddResultChartMenu(SeriesChart* chart, int index);
ChartMenu* AddIonisationChartMenu(SeriesChart* chart);
ChartMenu* AddTransportChartMenu(SeriesChart* chart);

// The span picked on a density chart to read an activation energy off; the
// chart owns it.
SpanSelection* AddActivationSpan(SeriesChart* densityChart);

// The shaded span over the Fermi-level chart where a Boltzmann run's points
// fail the approximation; hidden until shown. The chart owns it.
ShadedSpanOverlay* AddValiditySpan(SeriesChart* fermiChart);

}  // namespace olvasti
