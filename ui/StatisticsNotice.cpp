// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatisticsNotice.h"

#include <QStringList>

#include <utility>
#include <vector>

#include "widgets/Translation.h"
#include "widgets/SeriesChart.h"
#include "widgets/ShadedSpanOverlay.h"

namespace olvasti {

StatisticsNotice::StatisticsNotice(const StatisticsNoticeWidgets& widgets) : w_(widgets) {
  w_.boltzmannWarningLabel->hide();
}

void StatisticsNotice::BeginRun(const RunModel& model, RunModelNotes notes) {
  Clear();
  run_ = model;
  notes_ = std::move(notes);
  ShowChartStatistics(w_.charts, run_);
  ShowIonisationChartStatistics(w_.ionisationChart, run_);
}

void StatisticsNotice::Add(const CarrierPoint& point) {
  // Fermi-Dirac holds everywhere; after a clear there is no run to judge.
  if (run_ && run_->CarrierStatistics == Statistics::Boltzmann) spans_.Add(point);
}

void StatisticsNotice::EndRun() {
  if (!spans_.Any() && notes_.Notes.empty()) return;
  QStringList said;
  if (spans_.Any()) said << Tr(BoltzmannWarning(spans_, notes_.AboveMott));
  for (const Message& note : notes_.Notes) said << Tr(note);
  QLabel* label = w_.boltzmannWarningLabel;
  label->setText(said.join(u'\n'));
  label->resize(label->width(), label->heightForWidth(label->width()));
  label->show();
  if (!spans_.Any()) return;
  // On the charts' axis, 1000/T.
  std::vector<ShadedSpanOverlay::Span> shaded;
  shaded.reserve(spans_.Spans().size());
  for (const FailingSpan& span : spans_.Spans()) shaded.push_back({1000 / span.FirstT, 1000 / span.LastT});
  w_.fermiValiditySpan->ShowSpans(std::move(shaded));
}

void StatisticsNotice::Clear() {
  run_.reset();
  notes_ = {};
  spans_ = ValiditySpans();
  w_.boltzmannWarningLabel->hide();
  w_.boltzmannWarningLabel->clear();
  w_.fermiValiditySpan->HideSpans();
  ShowChartStatistics(w_.charts, std::nullopt);
  ShowIonisationChartStatistics(w_.ionisationChart, std::nullopt);
}

bool StatisticsNotice::WarningShown() const { return !w_.boltzmannWarningLabel->isHidden(); }

}  // namespace olvasti
