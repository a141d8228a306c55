// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band picture over a Fermi-level chart: the conduction-band edge Ec(T)
// and the valence-band edge Ev = 0 as solid lines, each donor level Ec - ΔED
// and each acceptor level Ev + ΔEA as a dashed line. Levels equal in value
// share one line. Their names stand right of the plot area, which gives up
// that much room while the lines are shown: Ec, Ev, and ED1, ED2, …, EA1, …
// by the rows of the lists (a line shared by rows 1 and 3 is ED1,3).
//
// Only Ec is stored per point. A donor level is Ec shifted by a constant, so
// it is drawn as Ec's polyline moved by that many pixels (the left axis is
// linear), and Ev and the acceptor levels are constant: appending a point
// costs O(1) and memory does not grow with the number of levels.

#include <vector>

#include <QPen>
#include <QString>
#include <QSharedPointer>

#include "widgets/SeriesChart.h"

namespace olvasti {

class SeriesData;

class BandLinesOverlay : public QCPGraph, public ChartOverlay {
 public:
  // Drawn over `chart` after its series; the chart owns it.
  explicit BandLinesOverlay(SeriesChart* chart);

  // The levels of a run in eV, in the order of the lists' rows: donor
  // depths below Ec, acceptor heights above Ev.
  void SetLevels(const std::vector<double>& donorDepths, const std::vector<double>& acceptorHeights);
  const std::vector<double>& DonorDepths() const { return donors_.Values; }      // ascending, distinct
  const std::vector<double>& AcceptorHeights() const { return acceptors_.Values; }  // ascending, distinct
  // The name of each line, in the order above: "ED2", "ED1,3".
  const std::vector<QString>& DonorNames() const { return donors_.Names; }
  const std::vector<QString>& AcceptorNames() const { return acceptors_.Names; }
  // The room right of the plot area that the names take while shown.
  int NameMargin() const { return nameMargin_; }

  // One point of the run: x as on the chart, Ec = Eg in eV.
  void AddPoint(double x, double ec);
  // Room for a run of `points` points (SeriesChart::Reserve).
  void Reserve(int points);
  int PointCount() const;
  double XValue(int i) const;  // ascending x
  double EcValue(int i) const;
  double EvValue() const { return 0; }
  double DonorLineValue(int line, int i) const { return EcValue(i) - donors_.Values[line]; }
  double AcceptorLineValue(int line) const { return acceptors_.Values[line]; }

  // Lines of equal levels with their names, ascending.
  struct NamedLevels {
    std::vector<double> Values;
    std::vector<QString> Names;
  };

  void SetShown(bool shown);

  // ChartOverlay
  void ClearPoints() override;
  bool Shown() const override { return visible(); }
  bool ValueExtent(double& lower, double& upper) const override;

 protected:
  void draw(QCPPainter* painter) override;
  QRect clipRect() const override;

 private:
  void ApplyMargin();

  SeriesChart* chart_;
  QSharedPointer<SeriesData> data_;
  NamedLevels donors_;
  NamedLevels acceptors_;
  int nameMargin_;
  double keyMin_, keyMax_, ecMin_, ecMax_;
  QPen edgePen_;
  QPen donorPen_;
  QPen acceptorPen_;
  QMargins baseMargins_;
};

}  // namespace olvasti
