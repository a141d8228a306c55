// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a run as the window shows them: the four charts, the band
// picture over the Fermi level, the chart of ionised fractions, the
// activation energies read off n(T) and p(T), the result table, the
// judgement fields, the progress display and the status bar. It is the view
// a run's worker shows its points in; the points themselves are the current
// run's in the run controller's store.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/text/ResultFormat.h"
#include "runner/SweepView.h"
#include "ui/ActivationReadout.h"
#include "ui/IonisedFractionSource.h"
#include "ui/ResultRows.h"
#include "ui/StatisticsNotice.h"
#include "ui/TransportView.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/ChartStyles.h"
#include "widgets/Controls.h"
#include "widgets/SeriesChart.h"
#include "widgets/TextGrid.h"

namespace olvasti {

class ChartMenu;
class ComputedCurves;
class RunCurves;
class MeasuredMarkers;
class ImpurityLists;
class SpanSelection;

struct ResultWidgets {
  QTabWidget* resultTabs = nullptr;
  // n, p, EF and Eg against 1000/T, on the first four tabs.
  std::array<SeriesChart*, kResultChartCount> charts{};
  // The ionised fraction of each species against 1000/T, on its own tab.
  SeriesChart* ionisationChart = nullptr;
  // Resistivity, conductivity, mobilities or Hall coefficient, on their tab.
  TransportWidgets transport;
  // The spans picked on n(T) and p(T) for an activation energy.
  SpanSelection* electronActivationSpan = nullptr;
  SpanSelection* holeActivationSpan = nullptr;
  BandLinesOverlay* fermiBandLines = nullptr;
  QCheckBox* bandLinesCheck = nullptr;
  // The statistics notice: the span shaded over the Fermi level, the warning.
  ShadedSpanOverlay* fermiValiditySpan = nullptr;
  QLabel* boltzmannWarningLabel = nullptr;
  TextGrid* resultTable = nullptr;
  QLineEdit* conductionTypeEdit = nullptr;
  QLineEdit* majorityCarrierEdit = nullptr;
  QLabel* percentLabel = nullptr;
  QProgressBar* progressBar = nullptr;
  PanelStatusBar* statusBar = nullptr;
};

class ResultView : public SweepView {
 public:
  ResultView(const ResultWidgets& widgets, const ImpurityLists& lists);
  // The table and the charts outlive this view in the window: they forget
  // the rows and fractions they read here.
  ~ResultView() override;

  // The clear command: empties the charts, and with them the current run's
  // points (ClearCurrent) and the table's rows (its title row stays); the
  // judgement fields and the progress display as the window starts.
  void ClearResults();
  // Before a run: the table's columns, the conduction type, the charts and
  // the progress display emptied.
  void ClearForRun();
  // Inputs replaced (Open): every result of the old ones goes, whether or
  // not a run follows: the charts with the current run's points and activation
  // readouts, the table, both judgement fields and the statistics notice.
  void ClearForNewInputs();
  // The run's inputs, for the species of the fractions and the band picture,
  // and the model's notes, said after it (StatisticsNotice).
  void BeginRun(const SweepInputs& inputs, RunModelNotes notes = {});

  // SweepView
  void ShowRunsOf(RunController* controller) override;
  void ShowPoint(const SweepPoint& point) override;
  void ShowProgress(const SweepProgress& progress) override;

  // One point added to the current run (with the sample last in force)
  // and shown on the charts and in the table; the judgement fields stay.
  void AppendPoint(const SweepPoint& point);
  // The band lines over the Fermi level, the current run's and the kept runs'.
  void ShowBandLines(bool shown);
  // The kept runs or the measured sets in the store have changed: the
  // charts and legends follow.
  void KeptRunsChanged();
  // The legend's name of the current run; empty: none.
  void ShowCurrentRunName(const QString& name);
  // The kept runs over result chart i, then over the fractions.
  const std::array<RunCurves*, kResultChartCount + 1>& KeptRunCurves() const { return keptCurves_; }
  // The measured sets' n over the electron density chart, their p over the
  // hole density chart (the transport chart's are the TransportView's).
  const std::array<MeasuredMarkers*, 2>& DensityMarkers() const { return densityMarkers_; }

  // The current run's points: every point shown since the charts were
  // last emptied, for export.
  const std::vector<ResultRecord>& KeptResults() const { return rows_.Records(); }
  // The inputs of the run whose points are kept (its lists for the
  // fractions of the export).
  const SweepInputs& RunInputs() const { return run_; }
  // The chart of the tab shown; null on the table and list tabs.
  SeriesChart* ShownChart() const;
  // The menus of the charts: n, p, EF, Eg, the ionised fractions, transport.
  static constexpr int kChartMenuCount = kResultChartCount + 2;
  const std::array<ChartMenu*, kChartMenuCount>& ChartMenus() const { return menus_; }
  const ComputedCurves& IonisationCurves() const { return *ionisationCurves_; }
  const TransportView& Transport() const { return *transport_; }
  const ActivationReadout& Activation(Carrier carrier) const {
    return carrier == Carrier::Electrons ? *electronActivation_ : *holeActivation_;
  }
  const BandLinesOverlay& FermiBandLines() const { return *w_.fermiBandLines; }
  // The statistics of the results shown, and the Boltzmann warning.
  StatisticsNotice& Notice() { return notice_; }
  // Set by the run commands from the run's state (RunStatus).
  PanelStatusBar* StatusBar() const { return w_.statusBar; }
  const StatisticsNotice& Notice() const { return notice_; }

  // Test seam: runs on the UI thread at the end of every point shown.
  std::function<void()> AfterAppendPoint;

 private:
  void ClearCharts();
  void ClearProgress();
  void ShowJudgement(ConductionType type);
  // The current run's last point on the charts and in the table.
  void ShowAdded(const SweepPoint& point);
  void PrepareForPoints();
  // The run's species on the chart of ionised fractions: "Sb (ドナー1)".
  void ShowSpecies();

  // The fixed texts of a run's display in the language in force, made once:
  // a run shows them at every point.
  struct Texts {
    std::array<QString, 3> PnTypes;   // Intrinsic, NType, PType
    std::array<QString, 3> Carriers;  // the same order
    std::array<QString, kResultColumns> Titles;
    std::string PercentSuffix;  // UTF-8, for ProgressLabel
    std::string Complete;
  };
  static Texts MakeTexts();

  ResultWidgets w_;
  const Texts texts_;
  const ImpurityLists& lists_;
  RunController* controller_ = nullptr;  // whose runs are shown
  // The run in progress.
  SweepInputs run_;
  int rowCounter_ = 0;  // points shown in this run
  // The current run's points: the numbers of the table's rows, of the
  // export, of the fractions and of the activation energies.
  ResultRows rows_;
  IonisedFractionSource fractions_{rows_, run_};
  ComputedCurves* ionisationCurves_;  // the chart's
  std::array<ChartMenu*, kChartMenuCount> menus_{};  // the charts'
  std::array<RunCurves*, kResultChartCount + 1> keptCurves_{};  // the charts'
  std::array<MeasuredMarkers*, 2> densityMarkers_{};              // the charts'
  std::unique_ptr<TransportView> transport_;
  std::unique_ptr<ActivationReadout> electronActivation_;
  std::unique_ptr<ActivationReadout> holeActivation_;
  StatisticsNotice notice_;
};

}  // namespace olvasti
