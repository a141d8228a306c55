// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport tab: the resistivity, conductivity, mobilities or Hall
// coefficient of the current run and of the kept runs against 1000/T, the
// quantity chosen in its box, the measured sets' ρ or R_H over it while
// that quantity is shown, the Hall factor typed in its field, and a
// note on the chart when the run's sample has no mobility model (typed
// constants), saying why no curve is drawn.

#include <QComboBox>
#include <QLineEdit>
#include <QObject>

#include <optional>

#include "core/physics/Model.h"
#include "ui/TransportCurves.h"
#include "widgets/SeriesChart.h"

class QCPItemText;

namespace olvasti {

class ComputedCurves;
class RunCurves;
class MeasuredMarkers;

struct TransportWidgets {
  SeriesChart* chart = nullptr;
  QComboBox* quantityBox = nullptr;  // a row of kTransportQuantityTable an item, in its order
  QLineEdit* hallFactorEdit = nullptr;
};

class TransportView : public QObject {
  Q_OBJECT
 public:
  explicit TransportView(const TransportWidgets& widgets);
  ~TransportView() override;

  // The store whose current and kept runs are drawn; null: none.
  void ReadFrom(RunStore* runs);
  // A run begins with this model (the title names it); none:
  // the chart shows no run.
  void ShowModel(const std::optional<RunModel>& model);
  // The current run's points have changed (one added, or all gone).
  void PointsChanged();
  void KeptRunsChanged();

  double HallFactor() const { return curves_.HallFactor(); }
  const TransportCurves& Curves() const { return curves_; }
  const ComputedCurves& CurrentRunCurves() const { return *current_; }
  const RunCurves& KeptRunCurves() const { return *kept_; }
  const MeasuredMarkers& MeasuredPoints() const { return *measured_; }
  // The note over the chart; empty while curves can be drawn.
  QString Note() const;

 signals:
  // A new Hall factor was typed and taken: the CSV exports write R_H with it.
  void HallFactorChanged(double factor);

 private:
  void ShowQuantity(int row);
  void ReadHallFactor();
  // The chart's curves for the quantity shown, after a Clear took them.
  void SetCurves();
  void ShowNote();

  TransportWidgets w_;
  TransportCurves curves_;
  RunStore* runs_ = nullptr;
  std::optional<RunModel> model_;
  ComputedCurves* current_;  // the chart's
  RunCurves* kept_;          // the chart's
  MeasuredMarkers* measured_;  // the chart's
  QCPItemText* note_;        // the chart's
};

}  // namespace olvasti
