// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FitDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/NumberText.h"
#include "widgets/Fonts.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr std::string_view kTitle = OLVASTI_TR_NOOP("Olvasti", "ドーピングを測定値に合わせる");
constexpr std::string_view kSetLabel = OLVASTI_TR_NOOP("Olvasti", "測定データ");
constexpr std::array<std::string_view, FitDialog::kColumnCount> kColumnTitles{
    OLVASTI_TR_NOOP("Olvasti", "自由"), OLVASTI_TR_NOOP("Olvasti", "パラメータ"),
    OLVASTI_TR_NOOP("Olvasti", "初期値"), OLVASTI_TR_NOOP("Olvasti", "結果"),
    OLVASTI_TR_NOOP("Olvasti", "標準誤差")};
constexpr std::string_view kFitText = OLVASTI_TR_NOOP("Olvasti", "合わせる");
constexpr std::string_view kCancelText = OLVASTI_TR_NOOP("Olvasti", "中止");
constexpr std::string_view kApplyText = OLVASTI_TR_NOOP("Olvasti", "入力に反映");
constexpr std::string_view kCorrelationLabel = OLVASTI_TR_NOOP("Olvasti", "相関");
// The residual as the fit weighs it: (model - data) / uncertainty.
constexpr std::string_view kResidualAxis = OLVASTI_TR_NOOP("Olvasti", "残差 / 不確かさ");
constexpr std::string_view kUnconstrained = OLVASTI_TR_NOOP("Olvasti", "決まらない");
// %1 chi^2 per degree of freedom, %2 the values fitted, %3 the starts.
constexpr std::string_view kSummary =
    OLVASTI_TR_NOOP("Olvasti", "χ²/自由度 = %1（%2 個の測定値、%3 通りの初期値から）");
constexpr std::string_view kRunning = OLVASTI_TR_NOOP("Olvasti", "合わせています…");

// The residuals' markers: n and p as on their charts, ρ and R_H as on the transport chart.
struct ResidualLook {
  MeasuredQuantity Quantity;
  const char* Name;
  QColor Colour;
  QCPScatterStyle::ScatterShape Shape;
};
const std::array<ResidualLook, 4> kResidualLooks{{
    {MeasuredQuantity::ElectronDensity, "n", QColor(255, 0, 0), QCPScatterStyle::ssCircle},
    {MeasuredQuantity::HoleDensity, "p", QColor(0, 0, 255), QCPScatterStyle::ssSquare},
    {MeasuredQuantity::Resistivity, "ρ", QColor(0, 128, 128), QCPScatterStyle::ssDiamond},
    {MeasuredQuantity::HallCoefficient, "R_H", QColor(128, 0, 128), QCPScatterStyle::ssTriangle},
}};

QTableWidgetItem* TextItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

QString Number(double value) { return QString::fromStdString(FormatG6(value)); }

}  // namespace

FitDialog::FitDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr(kTitle));
  setFont(GothicFont(12));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);

  auto* setRow = new QHBoxLayout;
  setRow->addWidget(new QLabel(Tr(kSetLabel)));
  sets_ = new QComboBox;
  sets_->setObjectName(QStringLiteral("fitSetBox"));
  setRow->addWidget(sets_, 1);
  layout->addLayout(setRow);

  parameters_ = new QTableWidget(0, kColumnCount);
  parameters_->setObjectName(QStringLiteral("fitParameterTable"));
  QStringList titles;
  for (std::string_view t : kColumnTitles) titles << Tr(t);
  parameters_->setHorizontalHeaderLabels(titles);
  parameters_->verticalHeader()->hide();
  parameters_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  layout->addWidget(parameters_, 2);

  note_ = new QLabel;
  note_->setObjectName(QStringLiteral("fitNote"));
  note_->setWordWrap(true);
  layout->addWidget(note_);

  layout->addWidget(new QLabel(Tr(kCorrelationLabel)));
  correlations_ = new QTableWidget(0, 0);
  correlations_->setObjectName(QStringLiteral("fitCorrelationTable"));
  correlations_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(correlations_, 1);

  residuals_ = new QCustomPlot;
  residuals_->setObjectName(QStringLiteral("fitResidualChart"));
  residuals_->setMinimumHeight(160);
  residuals_->xAxis->setLabel(QStringLiteral("1000/T  [1000/K]"));
  residuals_->yAxis->setLabel(Tr(kResidualAxis));
  residuals_->legend->setVisible(false);  // until a fit has residuals
  residuals_->legend->setFont(GothicFont(11));
  for (const ResidualLook& look : kResidualLooks) {
    QCPGraph* graph = residuals_->addGraph();
    graph->setName(QString::fromUtf8(look.Name));
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setScatterStyle(QCPScatterStyle(look.Shape, look.Colour, 6));
    graph->removeFromLegend();
  }
  layout->addWidget(residuals_, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  fit_ = buttons->addButton(Tr(kFitText), QDialogButtonBox::ActionRole);
  cancel_ = buttons->addButton(Tr(kCancelText), QDialogButtonBox::ActionRole);
  apply_ = buttons->addButton(Tr(kApplyText), QDialogButtonBox::ActionRole);
  cancel_->setEnabled(false);
  apply_->setEnabled(false);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(fit_, &QPushButton::clicked, this, &FitDialog::FitRequested);
  connect(cancel_, &QPushButton::clicked, this, &FitDialog::CancelRequested);
  connect(apply_, &QPushButton::clicked, this, &FitDialog::ApplyRequested);
  resize(560, 620);
}

void FitDialog::SetMeasuredSets(const std::vector<QString>& names) {
  sets_->clear();
  for (const QString& name : names) sets_->addItem(name);
}

int FitDialog::ChosenSet() const { return sets_->currentIndex(); }

void FitDialog::SetParameters(const std::vector<FitParameterRow>& rows) {
  rows_ = rows;
  parameters_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const FitParameterRow& row = rows[static_cast<std::size_t>(r)];
    auto* free = new QTableWidgetItem;
    free->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    free->setCheckState(Qt::Unchecked);
    parameters_->setItem(r, kFreeColumn, free);
    parameters_->setItem(r, kNameColumn, TextItem(row.Name));
    parameters_->setItem(r, kStartColumn, TextItem(Number(row.Start)));
    parameters_->setItem(r, kValueColumn, TextItem({}));
    parameters_->setItem(r, kErrorColumn, TextItem({}));
  }
  parameters_->resizeColumnToContents(kFreeColumn);
  correlations_->setRowCount(0);
  correlations_->setColumnCount(0);
  for (int g = 0; g < residuals_->graphCount(); ++g) residuals_->graph(g)->data()->clear();
  residuals_->legend->setVisible(false);
  residuals_->replot();
  apply_->setEnabled(false);
  note_->clear();
}

std::vector<FreeParameter> FitDialog::FreeParameters() const {
  std::vector<FreeParameter> free;
  for (int r = 0; r < parameters_->rowCount(); ++r)
    if (parameters_->item(r, kFreeColumn)->checkState() == Qt::Checked) free.push_back(rows_[static_cast<std::size_t>(r)].Parameter);
  return free;
}

void FitDialog::SetFree(int row, bool free) {
  parameters_->item(row, kFreeColumn)->setCheckState(free ? Qt::Checked : Qt::Unchecked);
}

void FitDialog::ShowRunning(bool running) {
  fit_->setEnabled(!running);
  cancel_->setEnabled(running);
  if (running) {
    apply_->setEnabled(false);
    note_->setText(Tr(kRunning));
  }
}

int FitDialog::RowOf(const FreeParameter& parameter) const {
  for (std::size_t r = 0; r < rows_.size(); ++r)
    if (rows_[r].Parameter == parameter) return static_cast<int>(r);
  return -1;
}

void FitDialog::ShowResult(const FitResult& result, const std::vector<FreeParameter>& free) {
  for (int r = 0; r < parameters_->rowCount(); ++r) {
    parameters_->item(r, kValueColumn)->setText({});
    parameters_->item(r, kErrorColumn)->setText({});
  }
  const bool values = result.Values.size() == free.size();
  QStringList names;
  for (std::size_t i = 0; i < free.size(); ++i) {
    const int r = RowOf(free[i]);
    names << QString::fromStdString(FreeParameterName(free[i]));
    if (r < 0 || !values) continue;
    parameters_->item(r, kValueColumn)->setText(Number(result.Values[i]));
    const bool unconstrained = std::find(result.UnconstrainedParameters.begin(), result.UnconstrainedParameters.end(),
                                         i) != result.UnconstrainedParameters.end();
    parameters_->item(r, kErrorColumn)
        ->setText(unconstrained ? Tr(kUnconstrained) : Number(result.StdErrors.at(i)));
  }
  const int n = static_cast<int>(result.Correlation.size());
  correlations_->setRowCount(n);
  correlations_->setColumnCount(n);
  correlations_->setHorizontalHeaderLabels(names);
  correlations_->setVerticalHeaderLabels(names);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double c = result.Correlation[static_cast<std::size_t>(i)].at(static_cast<std::size_t>(j));
      correlations_->setItem(i, j, TextItem(std::isfinite(c) ? QString::number(c, 'f', 3) : QString()));
    }
  correlations_->resizeColumnsToContents();

  for (std::size_t g = 0; g < kResidualLooks.size(); ++g) {
    QCPGraph* graph = residuals_->graph(static_cast<int>(g));
    graph->data()->clear();
    for (const FitResult::Residual& r : result.Residuals)
      if (r.Quantity == kResidualLooks[g].Quantity && r.T > 0) graph->addData(1000 / r.T, r.Value);
    if (graph->dataCount() > 0) graph->addToLegend();
    else graph->removeFromLegend();
  }
  bool any = false;
  for (int g = 0; g < residuals_->graphCount(); ++g) any = any || residuals_->graph(g)->dataCount() > 0;
  residuals_->legend->setVisible(any);
  residuals_->rescaleAxes();
  // Room around the outermost markers, which the frame would cut.
  residuals_->xAxis->scaleRange(1.08);
  residuals_->yAxis->scaleRange(1.15);
  residuals_->replot();

  const bool converged = result.Outcome == FitResult::Status::Converged;
  apply_->setEnabled(converged && values);
  QString note = Tr(Message{kSummary, {Verbatim(FormatG6(result.ChiSquarePerDof)),
                                       Verbatim(std::to_string(result.Points)), Verbatim(std::to_string(result.Starts))}});
  if (!converged && !result.Reason.Template.empty()) note = Tr(result.Reason) + u'\n' + note;
  note_->setText(note);
}

void FitDialog::ShowNote(const QString& text) { note_->setText(text); }

QString FitDialog::Note() const { return note_->text(); }

}  // namespace olvasti
