// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TransportView.h"

#include <cmath>

#include "core/text/NumberText.h"
#include "widgets/ChartStyles.h"
#include "widgets/ComputedCurves.h"
#include "widgets/DialogService.h"
#include "widgets/Fonts.h"
#include "widgets/QtText.h"
#include "widgets/MeasuredMarkers.h"
#include "widgets/RunCurves.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr std::string_view kNoMobilityNote = OLVASTI_TR_NOOP(
    "Olvasti", "定数を入力した試料には移動度のモデルがないので、\n輸送の量は描けません（Si か Ge を選ぶと描けます）。");
constexpr std::string_view kHallFactorRefused =
    OLVASTI_TR_NOOP("Olvasti", "ホール因子 r_H には正の数を入れてください。");

// The measured quantity drawn over a transport quantity: ρ and R_H are
// measured; σ and the mobilities are not read from a file.
std::optional<MeasuredQuantity> MeasuredCounterpart(TransportQuantityId id) {
  switch (id) {
    case TransportQuantityId::Resistivity: return MeasuredQuantity::Resistivity;
    case TransportQuantityId::HallCoefficient: return MeasuredQuantity::HallCoefficient;
    case TransportQuantityId::Conductivity:
    case TransportQuantityId::Mobility: break;
  }
  return std::nullopt;
}

}  // namespace

TransportView::TransportView(const TransportWidgets& widgets)
    : w_(widgets),
      current_(AddTransportCurves(w_.chart, curves_)),
      kept_(AddKeptRunTransport(w_.chart, curves_)),
      measured_(AddMeasuredMarkers(w_.chart)),
      note_(new QCPItemText(w_.chart)) {
  note_->position->setType(QCPItemPosition::ptAxisRectRatio);
  note_->position->setCoords(0.5, 0.5);
  note_->setPositionAlignment(Qt::AlignCenter);
  note_->setTextAlignment(Qt::AlignCenter);
  note_->setFont(GothicFont(12));
  note_->setBrush(QColor(255, 255, 255, 220));
  note_->setPadding(QMargins(6, 4, 6, 4));
  note_->setClipToAxisRect(true);
  note_->setVisible(false);

  for (const TransportQuantity& quantity : kTransportQuantityTable) w_.quantityBox->addItem(Tr(quantity.Choice));
  w_.hallFactorEdit->setText(QString::fromStdString(FormatG6(kDefaultHallFactor)));
  connect(w_.quantityBox, &QComboBox::currentIndexChanged, this, &TransportView::ShowQuantity);
  connect(w_.hallFactorEdit, &QLineEdit::editingFinished, this, &TransportView::ReadHallFactor);
  ShowQuantity(0);
}

TransportView::~TransportView() {
  current_->SetSource(nullptr);
  kept_->SetRuns(nullptr);
  measured_->SetSets(nullptr);
}

void TransportView::ReadFrom(RunStore* runs) {
  runs_ = runs;
  curves_.ReadFrom(runs);
  kept_->SetRuns(runs ? &runs->Kept() : nullptr);
  measured_->SetSets(runs ? &runs->Measured() : nullptr);
  PointsChanged();
}

void TransportView::ShowModel(const std::optional<RunModel>& model) {
  model_ = model;
  ShowTransportQuantity(w_.chart, curves_.Quantity(), model_);
}

void TransportView::PointsChanged() {
  if (current_->CurveCount() == 0) SetCurves();
  current_->PointsChanged();
  ShowNote();
}

void TransportView::KeptRunsChanged() {
  kept_->RunsChanged();
  measured_->SetsChanged();
}

QString TransportView::Note() const { return note_->visible() ? note_->text() : QString(); }

void TransportView::ShowQuantity(int row) {
  if (row < 0 || row >= static_cast<int>(kTransportQuantityTable.size())) return;
  curves_.SetQuantity(kTransportQuantityTable[static_cast<std::size_t>(row)]);
  ShowTransportQuantity(w_.chart, curves_.Quantity(), model_);
  SetCurves();
  kept_->RunsChanged();
  measured_->SetQuantity(MeasuredCounterpart(curves_.Quantity().Id));
  // Another quantity has other values: the axes start over.
  w_.chart->ResetZoom();
}

void TransportView::ReadHallFactor() {
  double factor = 0;
  const bool read = TryStrToFloat(w_.hallFactorEdit->text().trimmed().toStdString(), factor);
  if (!read || !(factor > 0) || !std::isfinite(factor)) {
    w_.hallFactorEdit->setText(QString::fromStdString(FormatG6(curves_.HallFactor())));
    Dialogs().ShowMessage(Tr(kHallFactorRefused));
    return;
  }
  if (factor == curves_.HallFactor()) return;
  curves_.SetHallFactor(factor);
  emit HallFactorChanged(factor);
  current_->PointsChanged();
  kept_->RunsChanged();
  w_.chart->ResetZoom();
}

void TransportView::SetCurves() {
  const TransportQuantity& quantity = curves_.Quantity();
  std::vector<QString> names;
  for (int c = 0; c < quantity.Curves; ++c) names.push_back(Q(quantity.CurveNames[static_cast<std::size_t>(c)]));
  current_->SetCurves(names, TransportCurvePens(quantity));
}

void TransportView::ShowNote() {
  // Only the current run speaks for itself: a kept run of typed constants
  // simply draws nothing.
  const Run* run = runs_ ? &runs_->Current() : nullptr;
  const bool none = run && !run->Points.empty() && !HasMobilityAt(*run, run->Points.size() - 1);
  if (none && note_->text().isEmpty()) note_->setText(Tr(kNoMobilityNote));
  if (note_->visible() != none) {
    note_->setVisible(none);
    w_.chart->ScheduleRedraw();
  }
}

}  // namespace olvasti
