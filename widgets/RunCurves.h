// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept runs on a chart: each visible run of a list the chart does not
// copy (the run store's kept runs, or the runs of a batch) drawn in its
// slot's colour under the chart's own series, which stays the current
// run's. On a result chart each run's value of its chart quantity; on the
// chart of ionised fractions the fraction of every species of each run
// (donors solid, acceptors dashed); over the Fermi level, on request, each
// run's band edges and levels. A redraw computes one point a pixel column
// of each run (PointsByColumn), so ten runs of 10^5 points redraw within a
// frame. The drawn values take part in the chart's automatic range; the
// hover text names the run. While a kept run is drawn, a legend names the
// chart's own run (SeriesChart::RunName, in the line's colour) and each
// drawn run in its colour, in the corner of the plot it covers least.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

#include "core/sweep/ChartQuantity.h"
#include "core/sweep/Run.h"
#include "widgets/SeriesChart.h"

namespace olvasti {

// Curves a chart draws of each run that no row of kChartQuantityTable
// describes, computed from the run's points as they are drawn: e.g. the
// resistivity, or the electrons' and holes' mobility, of each run.
class RunCurveFamily {
 public:
  virtual ~RunCurveFamily() = default;
  virtual int CurveCount(const Run& run) const = 0;
  virtual QString CurveName(const Run& run, int curve) const = 0;
  // In the hover text after the value; may be empty.
  virtual QString Unit() const = 0;
  // The value of every curve at point `point` of `run`, one an entry of
  // `values` (CurveCount long); NaN where a curve has no value there.
  virtual void Values(const Run& run, std::size_t point, std::span<double> values) const = 0;
};

class RunCurves : public QObject, public ChartOverlay {
  Q_OBJECT
 public:
  // Over `chart`, which owns this: with `quantity` (a row of
  // kChartQuantityTable) each run's value of it; with none the ionised
  // fraction of each species of each run.
  RunCurves(SeriesChart* chart, const ChartQuantity* quantity);
  // Over `chart`, each run's curves of `family`, which outlives the chart;
  // the y range is that of the values drawn. Call RunsChanged when what
  // the family computes changes.
  RunCurves(SeriesChart* chart, const RunCurveFamily& family);
  ~RunCurves() override;

  // The runs to draw, or none; not copied: `runs` outlives the chart or is
  // taken away first. Call RunsChanged after each change of them.
  void SetRuns(const std::vector<Run>* runs);
  // The runs' points, names, colours or visibility have changed.
  void RunsChanged();
  // Each drawn run's band edges (Ec = Eg, Ev = 0) and levels, thin, in its
  // colour: off at first; meant for the Fermi-level chart.
  void SetBandLinesShown(bool shown);
  bool BandLinesShown() const { return bandLines_; }
  // For the fractions: the y range they take (e.g. a little beyond 0 to 1).
  void SetValueSpan(double lower, double upper);
  void SetLegendFont(const QFont& font);

  // The runs drawn: visible, with points, in the list's order.
  std::vector<std::size_t> DrawnRuns() const;
  // For run `run` of the list (drawn), the points a redraw at the chart's
  // present axes and size draws, and curve `curve`'s value at the k-th of
  // them (NaN: not drawn). The curves: the quantity, or the species,
  // donors first.
  std::vector<int> DrawnPoints(std::size_t run) const;
  double DrawnValue(std::size_t run, int curve, int k) const;

  // The legend: shown while a run is drawn; its names and colours, the
  // chart's own run first when it is named.
  bool LegendShown() const;
  std::vector<QString> LegendNames() const;
  std::vector<QColor> LegendColours() const;
  // Where the legend stands in the plot (a corner).
  Qt::Alignment LegendCorner() const;

  // ChartOverlay. The kept runs stay when the chart's series is emptied.
  void ClearPoints() override {}
  bool Shown() const override;
  bool ValueExtent(double& lower, double& upper) const override;
  bool KeyExtent(double& lower, double& upper) const override;
  bool PositiveValueExtent(double& lower, double& upper) const override;
  QString NearestText(const QPointF& pixel, double radius, double& distance) const override;

 private:
  class Lines;
  friend class Lines;
  class LegendItem;
  struct Sampled;
  struct Extent;

  // The ionised fractions: neither a quantity nor a family.
  bool Fractions() const { return !quantity_ && !curveFamily_; }
  int CurveCount(const Run& run) const;
  QString CurveName(const Run& run, int curve) const;
  // Samples every drawn run, unless done for the present axes, size,
  // floor and runs.
  void Sample() const;
  // The value extents of every drawn run over all its points, unless
  // worked out for the present floor and runs.
  const std::vector<Extent>& Extents() const;
  void RebuildLegend();
  void PlaceLegend();

  SeriesChart* chart_;
  const ChartQuantity* quantity_;  // null: the family, or else the ionised fractions
  const RunCurveFamily* curveFamily_ = nullptr;
  const std::vector<Run>* runs_ = nullptr;
  bool bandLines_ = false;
  double valueLower_ = 0;
  double valueUpper_ = 1;
  Lines* lines_;        // a plottable of the chart, which deletes it
  QCPLegend* legend_;   // in the chart's inset layout, which deletes it
  std::uint64_t revision_ = 0;
  mutable std::vector<Sampled> sampled_;
  mutable std::uint64_t sampledRevision_ = ~std::uint64_t{0};
  mutable QCPRange sampledKeys_;
  mutable QRect sampledArea_;
  mutable double sampledFloor_ = 0;
  mutable std::vector<Extent> extents_;
  mutable std::uint64_t extentsRevision_ = ~std::uint64_t{0};
  mutable double extentsFloor_ = 0;
};

}  // namespace olvasti
