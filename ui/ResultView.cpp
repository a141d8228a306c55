// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ResultView.h"

#include <algorithm>
#include <cmath>

#include "core/text/FixedTexts.h"
#include "runner/RunController.h"
#include "ui/ImpurityLists.h"
#include "widgets/ChartMenu.h"
#include "widgets/ComputedCurves.h"
#include "widgets/QtText.h"
#include "widgets/MeasuredMarkers.h"
#include "widgets/RunCurves.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr int kFirstColumnWidth = 50;
// Room reserved at a run's first point, untouched until used; a longer run
// grows its storage step by step.
constexpr double kMostReserved = 1 << 22;

std::size_t ExpectedPoints(const SweepRange& range) {
  if (!(range.Step > 0)) return 1;  // such a run stops after its first point
  const double points = std::floor((range.End - range.Start) / range.Step) + 2;
  if (!(points > 0)) return 0;
  return static_cast<std::size_t>(std::min(points, kMostReserved));
}

void SetTextIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

ResultView::ResultView(const ResultWidgets& widgets, const ImpurityLists& lists)
    : w_(widgets),
      texts_(MakeTexts()),
      lists_(lists),
      ionisationCurves_(AddIonisationCurves(w_.ionisationChart, fractions_)),
      transport_(std::make_unique<TransportView>(w_.transport)),
      electronActivation_(
          std::make_unique<ActivationReadout>(w_.electronActivationSpan, rows_, Carrier::Electrons)),
      holeActivation_(std::make_unique<ActivationReadout>(w_.holeActivationSpan, rows_, Carrier::Holes)),
      notice_({w_.charts, w_.ionisationChart, w_.fermiValiditySpan, w_.boltzmannWarningLabel}) {
  // The current run's points belong to the charts: whatever empties them
  // empties the current run (the kept runs stay).
  SeriesChart* first = w_.charts.front();
  QObject::connect(first, &SeriesChart::Cleared, first, [this] {
    if (controller_) controller_->ClearCurrent();
  });
  w_.resultTable->SetRowSource(&rows_);
  for (int i = 0; i < kResultChartCount; ++i) {
    menus_[i] = AddResultChartMenu(w_.charts[i], i);
    keptCurves_[i] = AddKeptRunCurves(w_.charts[i], i);
  }
  for (const auto& [i, quantity] : {std::pair{0, MeasuredQuantity::ElectronDensity},
                                   std::pair{1, MeasuredQuantity::HoleDensity}}) {
    densityMarkers_[static_cast<std::size_t>(i)] = AddMeasuredMarkers(w_.charts[static_cast<std::size_t>(i)]);
    densityMarkers_[static_cast<std::size_t>(i)]->SetQuantity(quantity);
  }
  menus_[kResultChartCount] = AddIonisationChartMenu(w_.ionisationChart);
  keptCurves_[kResultChartCount] = AddKeptRunFractions(w_.ionisationChart);
  menus_[kResultChartCount + 1] = AddTransportChartMenu(w_.transport.chart);
}

ResultView::~ResultView() {
  w_.resultTable->SetRowSource(nullptr);
  ionisationCurves_->SetSource(nullptr);
  for (RunCurves* curves : keptCurves_) curves->SetRuns(nullptr);
  for (MeasuredMarkers* markers : densityMarkers_) markers->SetSets(nullptr);
}

void ResultView::KeptRunsChanged() {
  for (RunCurves* curves : keptCurves_) curves->RunsChanged();
  for (MeasuredMarkers* markers : densityMarkers_) markers->SetsChanged();
  transport_->KeptRunsChanged();
}

void ResultView::ShowCurrentRunName(const QString& name) {
  for (SeriesChart* chart : w_.charts) chart->SetRunName(name);
  w_.ionisationChart->SetRunName(name);
  w_.transport.chart->SetRunName(name);
}

ResultView::Texts ResultView::MakeTexts() {
  Texts t;
  for (ConductionType type : {ConductionType::Intrinsic, ConductionType::NType, ConductionType::PType}) {
    const auto i = static_cast<std::size_t>(type);
    t.PnTypes[i] = Tr(JudgementTexts(type).PnType);
    t.Carriers[i] = Tr(JudgementTexts(type).MajorityCarrier);
  }
  for (int c = 0; c < kResultColumns; ++c) t.Titles[c] = Tr(kResultTitles[c]);
  t.PercentSuffix = Tr(kPercentSuffix).toStdString();
  t.Complete = Tr(kCompleteLabel).toStdString();
  return t;
}

void ResultView::ClearCharts() {
  for (SeriesChart* chart : w_.charts) chart->Clear();
  w_.ionisationChart->Clear();
  w_.transport.chart->Clear();
  transport_->PointsChanged();
  transport_->ShowModel(std::nullopt);
  // The legend of the kept runs names no run that is gone.
  ShowCurrentRunName({});
}

void ResultView::ClearResults() {
  // The table's rows go with the current run's points; its title row stays.
  ClearCharts();
  notice_.Clear();
  w_.conductionTypeEdit->clear();
  w_.majorityCarrierEdit->clear();
  ClearProgress();
}

void ResultView::ClearForRun() {
  for (int i = 0; i < kResultColumns; ++i) w_.resultTable->ClearRowAndColumn(i);
  w_.conductionTypeEdit->clear();
  ClearCharts();
  notice_.Clear();
  ClearProgress();
}

void ResultView::ClearProgress() {
  w_.percentLabel->clear();
  w_.progressBar->setValue(0);
}

void ResultView::ClearForNewInputs() {
  ClearForRun();
  w_.majorityCarrierEdit->clear();
}

void ResultView::BeginRun(const SweepInputs& inputs, RunModelNotes notes) {
  run_ = inputs;
  rowCounter_ = 0;
  ShowSpecies();
  const RunModel model{inputs.CarrierStatistics, inputs.Doping};
  notice_.BeginRun(model, std::move(notes));
  transport_->ShowModel(model);
}

void ResultView::ShowSpecies() {
  std::vector<QString> curves;
  curves.reserve(run_.Donors.size() + run_.Acceptors.size());
  for (const ImpurityKind kind : {ImpurityKind::Donor, ImpurityKind::Acceptor}) {
    const bool donors = kind == ImpurityKind::Donor;
    const int rows = static_cast<int>(donors ? run_.Donors.size() : run_.Acceptors.size());
    const std::vector<QString> names = lists_.SpeciesNames(kind, rows);
    for (int i = 0; i < rows; ++i) curves.push_back(SpeciesCurveName(donors, i + 1, names[static_cast<std::size_t>(i)]));
  }
  ionisationCurves_->SetCurves(curves, IonisationCurvePens(run_.Donors.size(), run_.Acceptors.size()));
}

void ResultView::ShowRunsOf(RunController* controller) {
  controller_ = controller;
  rows_.ReadFrom(controller ? &controller->Runs() : nullptr);
  for (RunCurves* curves : keptCurves_) curves->SetRuns(controller ? &controller->Runs().Kept() : nullptr);
  for (MeasuredMarkers* markers : densityMarkers_)
    markers->SetSets(controller ? &controller->Runs().Measured() : nullptr);
  transport_->ReadFrom(controller ? &controller->Runs() : nullptr);
}

void ResultView::ShowPoint(const SweepPoint& point) {
  ShowJudgement(point.Type);
  ShowAdded(point);
}

void ResultView::AppendPoint(const SweepPoint& point) {
  if (!controller_) return;
  Run& current = controller_->Runs().Current();
  current.AddPoint(point, current.Samples.empty() ? RunSample{} : current.Samples.back());
  ShowAdded(point);
}

void ResultView::ShowJudgement(ConductionType type) {
  if (type == ConductionType::Undecided) return;  // the fields keep their texts
  const auto i = static_cast<std::size_t>(type);
  SetTextIfChanged(w_.conductionTypeEdit, texts_.PnTypes[i]);
  SetTextIfChanged(w_.majorityCarrierEdit, texts_.Carriers[i]);
}

// Each step costs O(1): the charts only mark themselves for a redraw, and
// the table grows by one row, whose texts are made when it is drawn. The
// ionised fractions are made from the run's point when they are drawn.
void ResultView::ShowAdded(const SweepPoint& point) {
  const int r = ++rowCounter_;
  if (r == 1) {
    PrepareForPoints();
    if (controller_) ShowCurrentRunName(QString::fromStdString(controller_->Runs().Current().Name));
  }
  AppendResultPoint(w_.charts, *w_.fermiBandLines, ShownUnits(point.Point));
  rows_.NoteShown(r);
  ionisationCurves_->PointsChanged();
  transport_->PointsChanged();

  TextGrid* table = w_.resultTable;
  for (int c = 0; c < kResultColumns; ++c) table->SetCells(c, 0, texts_.Titles[c]);
  // The first point of a run shrinks a table left by a longer run.
  if (table->RowCount() != r + 1) table->SetRowCount(r + 1);
  if (table->ColCount() != kResultColumns) table->SetColCount(kResultColumns);
  if (table->ColWidth(0) != kFirstColumnWidth) table->SetColWidth(0, kFirstColumnWidth);
  notice_.Add(point.Point);

  if (AfterAppendPoint) AfterAppendPoint();
}

// At a run's first point: room for the run's points, and its levels for the
// band picture.
void ResultView::PrepareForPoints() {
  const std::size_t points = ExpectedPoints(run_.Range);
  rows_.Reserve(points);
  for (SeriesChart* chart : w_.charts) chart->Reserve(static_cast<int>(points));
  w_.fermiBandLines->Reserve(static_cast<int>(points));
  SetBandLevels(*w_.fermiBandLines, run_.Donors, run_.Acceptors);
}

void ResultView::ShowProgress(const SweepProgress& p) {
  // A span raised to less than one kelvin gives 0; a Qt bar with an empty
  // range turns into a busy indicator, so it keeps a range of 1.
  w_.progressBar->setMaximum(std::max(p.BarMax, 1));
  w_.progressBar->setValue(p.BarPos);
  // "完 了" when complete; the status bar follows the run's state (RunStatus).
  w_.percentLabel->setText(QString::fromStdString(ProgressLabel(p, {texts_.PercentSuffix, texts_.Complete})));
  if (p.Complete) w_.progressBar->setValue(0);
}

void ResultView::ShowBandLines(bool shown) {
  w_.fermiBandLines->SetShown(shown);
  keptCurves_[static_cast<std::size_t>(ChartQuantityId::FermiLevel)]->SetBandLinesShown(shown);
}

SeriesChart* ResultView::ShownChart() const {
  const QWidget* page = w_.resultTabs->currentWidget();
  if (!page) return nullptr;
  for (SeriesChart* chart : w_.charts)
    if (chart->parentWidget() == page) return chart;
  if (w_.ionisationChart->parentWidget() == page) return w_.ionisationChart;
  if (w_.transport.chart->parentWidget() == page) return w_.transport.chart;
  return nullptr;
}

}  // namespace olvasti
