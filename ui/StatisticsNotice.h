// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window says about the model of the results on screen: the chart
// titles (the ionised fractions' too) name its statistics and heavy-doping
// effects, and after a Boltzmann run with points whose EF lies within 3 kT
// of a band edge, a warning names the spans of such points and suggests
// Fermi-Dirac statistics, while the Fermi-level chart shades each span.
// After any run, the notes of what its model leaves out follow (a sample
// above its Mott density with fixed levels, a material without a narrowing
// law). The next run or the clear command takes the warning away.

#include <QLabel>

#include <array>
#include <optional>

#include "core/physics/BoltzmannValidity.h"
#include "core/physics/Model.h"
#include "core/sweep/HeavyDopingInputs.h"
#include "widgets/ChartStyles.h"

namespace olvasti {

class SeriesChart;
class ShadedSpanOverlay;

struct StatisticsNoticeWidgets {
  std::array<SeriesChart*, kResultChartCount> charts{};
  SeriesChart* ionisationChart = nullptr;
  ShadedSpanOverlay* fermiValiditySpan = nullptr;
  // Hidden while there is nothing to say; its height follows its text.
  QLabel* boltzmannWarningLabel = nullptr;
};

class StatisticsNotice {
 public:
  explicit StatisticsNotice(const StatisticsNoticeWidgets& widgets);

  // A run starts: the chart titles name its model, the last warning goes;
  // `notes` are said when it ends.
  void BeginRun(const RunModel& model, RunModelNotes notes);
  // One point of the run as it is shown.
  void Add(const CarrierPoint& point);
  // The run has ended (completed, aborted or stopped): warns about its
  // points outside the Boltzmann approximation, if any.
  void EndRun();
  // No results on screen: plain titles, no warning.
  void Clear();

  bool WarningShown() const;
  const ShadedSpanOverlay& Span() const { return *w_.fermiValiditySpan; }

 private:
  StatisticsNoticeWidgets w_;
  // The model of the run on screen; none after a clear.
  std::optional<RunModel> run_;
  RunModelNotes notes_;
  ValiditySpans spans_;
};

}  // namespace olvasti
