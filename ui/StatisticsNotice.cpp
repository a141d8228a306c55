#include "ui/StatisticsNotice.h"

#include "widgets/Translation.h"
#include "widgets/SeriesChart.h"
#include "widgets/ShadedSpanOverlay.h"

namespace olvasti {

StatisticsNotice::StatisticsNotice(const StatisticsNoticeWidgets& widgets) : w_(widgets) {
  w_.boltzmannWarningLabel->hide();
}

void StatisticsNotice::BeginRun(Statistics statistics) {
  Clear();
  run_ = statistics;
  ShowChartStatistics(w_.charts, run_);
  ShowIonisationChartStatistics(w_.ionisationChart, run_);
}

void StatisticsNotice::Add(const CarrierPoint& point) {
  // Fermi-Dirac holds everywhere; after a clear there is no run to judge.
  if (run_ == Statistics::Boltzmann) span_.Add(point);
}

void StatisticsNotice::EndRun() {
  if (!span_.Any()) return;
  QLabel* label = w_.boltzmannWarningLabel;
  label->setText(Tr(BoltzmannWarning(span_)));
  label->resize(label->width(), label->heightForWidth(label->width()));
  label->show();
  // On the charts' axis, 1000/T.
  w_.fermiValiditySpan->ShowSpan(1000 / span_.LowestT(), 1000 / span_.HighestT());
}

void StatisticsNotice::Clear() {
  run_.reset();
  span_ = ValiditySpan();
  w_.boltzmannWarningLabel->hide();
  w_.boltzmannWarningLabel->clear();
  w_.fermiValiditySpan->HideSpan();
  ShowChartStatistics(w_.charts, std::nullopt);
  ShowIonisationChartStatistics(w_.ionisationChart, std::nullopt);
}

bool StatisticsNotice::WarningShown() const { return !w_.boltzmannWarningLabel->isHidden(); }

}  // namespace olvasti
