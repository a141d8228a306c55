// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fit of the doping to a measured set: which set, which densities and
// levels are free (each with the value it starts from), then each fitted
// value with its standard error, the correlations, chi^2 per degree of
// freedom and the residuals against 1000/T. It asks for a fit, a cancel or
// the values written back; the window's part does them.

#include <QDialog>
#include <QString>

#include <vector>

#include "core/fit/DopingFit.h"

class QComboBox;
class QCustomPlot;
class QLabel;
class QPushButton;
class QTableWidget;

namespace olvasti {

// A row of the parameter table: its name as the window shows it, the value
// it starts from, and the parameter.
struct FitParameterRow {
  QString Name;
  double Start = 0;
  FreeParameter Parameter;
};

class FitDialog : public QDialog {
  Q_OBJECT
 public:
  enum Column { kFreeColumn, kNameColumn, kStartColumn, kValueColumn, kErrorColumn, kColumnCount };

  explicit FitDialog(QWidget* parent = nullptr);

  // The sets to fit to, by name; the first is chosen.
  void SetMeasuredSets(const std::vector<QString>& names);
  int ChosenSet() const;
  // The rows, none ticked; the results of an earlier fit go.
  void SetParameters(const std::vector<FitParameterRow>& rows);
  const std::vector<FitParameterRow>& Parameters() const { return rows_; }
  // The ticked rows' parameters, in table order.
  std::vector<FreeParameter> FreeParameters() const;
  void SetFree(int row, bool free);

  // While a fit runs: 合わせる off, 中止 on.
  void ShowRunning(bool running);
  // The values, errors, correlations, chi^2 and residuals of `result`, for
  // the parameters of `free` (the fit's own order); 入力に反映 only after a
  // converged fit.
  void ShowResult(const FitResult& result, const std::vector<FreeParameter>& free);
  // A line under the table: why nothing was fitted, or the summary.
  void ShowNote(const QString& text);

  QTableWidget* ParameterTable() const { return parameters_; }
  QTableWidget* CorrelationTable() const { return correlations_; }
  QCustomPlot* ResidualChart() const { return residuals_; }
  QPushButton* FitButton() const { return fit_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* ApplyButton() const { return apply_; }
  QString Note() const;

 signals:
  void FitRequested();
  void CancelRequested();
  void ApplyRequested();

 private:
  int RowOf(const FreeParameter& parameter) const;

  std::vector<FitParameterRow> rows_;
  QComboBox* sets_;
  QTableWidget* parameters_;
  QTableWidget* correlations_;
  QCustomPlot* residuals_;
  QLabel* note_;
  QPushButton* fit_;
  QPushButton* cancel_;
  QPushButton* apply_;
};

}  // namespace olvasti
