#pragma once
// The results of a run as the window shows them: the four charts, the band
// picture over the Fermi level, the result table, the judgement fields, the
// progress display and the status bar; and the points kept for export. It is
// the view a run's worker shows its points in.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <array>
#include <functional>
#include <vector>

#include "core/text/ResultFormat.h"
#include "runner/SweepView.h"
#include "ui/ResultRows.h"
#include "ui/StatisticsNotice.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/ChartStyles.h"
#include "widgets/Controls.h"
#include "widgets/SeriesChart.h"
#include "widgets/TextGrid.h"

namespace olvasti {

class ImpurityLists;
class SampleSelection;

struct ResultWidgets {
  QTabWidget* resultTabs = nullptr;
  // n, p, EF and Eg against 1000/T, on the first four tabs.
  std::array<SeriesChart*, kResultChartCount> charts{};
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
  ResultView(const ResultWidgets& widgets, const SampleSelection& selection,
             const ImpurityLists& lists);
  // The table outlives this view in the window: it forgets the rows it read here.
  ~ResultView() override;

  // Empties the table's first rows and columns and the charts (the clear
  // command); the kept points go with the charts.
  void ClearResults();
  // Before a run: the table's columns, the conduction type and the charts
  // emptied.
  void ClearForRun();
  // The run's inputs, for the judgement and the band picture.
  void BeginRun(const SweepInputs& inputs);

  // SweepView
  int SelectedMaterial() const override;
  void ShowPoint(SweepPoint& point) override;
  void ShowProgress(const SweepProgress& progress) override;

  // One point on the charts, in the table and among the kept points.
  void AppendPoint(const SweepPoint& point);
  void ShowBandLines(bool shown);

  // Every point shown since the charts were last emptied, for export.
  const std::vector<ResultRecord>& KeptResults() const { return rows_.Records(); }
  // The chart of the tab shown; null on the table and list tabs.
  SeriesChart* ShownChart() const;
  SeriesChart* Chart(int i) const { return w_.charts[static_cast<std::size_t>(i)]; }
  const BandLinesOverlay& FermiBandLines() const { return *w_.fermiBandLines; }
  // The statistics of the results shown, and the Boltzmann warning.
  StatisticsNotice& Notice() { return notice_; }
  const StatisticsNotice& Notice() const { return notice_; }

  // Test seam: runs on the UI thread at the end of every AppendPoint.
  std::function<void()> AfterAppendPoint;

 private:
  void ClearCharts();
  void ShowJudgement(ConductionType type);
  void PrepareForPoints();

  // The fixed texts of a run's display in the language in force, made once:
  // a run shows them at every point.
  struct Texts {
    std::array<QString, 3> PnTypes;   // Intrinsic, NType, PType
    std::array<QString, 3> Carriers;  // the same order
    std::array<QString, kResultColumns> Titles;
    QString Running;
    QString Idle;
    std::string PercentSuffix;  // UTF-8, for ProgressLabel
    std::string Complete;
  };
  static Texts MakeTexts();

  ResultWidgets w_;
  const Texts texts_;
  const SampleSelection& selection_;
  const ImpurityLists& lists_;
  // The run in progress.
  SweepInputs run_;
  int rowCounter_ = 0;  // points shown in this run
  std::vector<QString> donorTexts_;
  std::vector<QString> acceptorTexts_;
  // The numbers of the table's rows and of the export.
  ResultRows rows_;
  StatisticsNotice notice_;
};

}  // namespace olvasti
