// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measured data sets on a chart: each visible set's values of the chart's
// quantity as markers without lines, in the set's slot's colour
// (RunColour, shared with the kept runs), with an error bar where the set
// gives the value's uncertainty. The Hall coefficient is drawn as |R_H|,
// filled where R_H > 0 and open where R_H < 0 (the two curves of the
// transport chart). The points take part in the chart's automatic range;
// the hover text names the set, T and the value; a legend names each set
// drawn by its name, in the corner of the plot that covers the fewest
// points and leaves the kept runs' legend alone.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/measured/MeasuredData.h"
#include "widgets/SeriesChart.h"

namespace olvasti {

class MeasuredMarkers : public QObject, public ChartOverlay {
  Q_OBJECT
 public:
  // Over `chart`, which owns this; draws nothing until given sets and a
  // quantity.
  explicit MeasuredMarkers(SeriesChart* chart);
  ~MeasuredMarkers() override;

  // The sets to draw, or none; not copied: `sets` outlives the chart or is
  // taken away first. Call SetsChanged after each change of them.
  void SetSets(const std::vector<MeasuredSet>* sets);
  void SetsChanged();
  // The quantity the chart shows; none: the chart has no measured
  // counterpart (the transport chart's mobilities, say).
  void SetQuantity(std::optional<MeasuredQuantity> quantity);
  std::optional<MeasuredQuantity> Quantity() const { return quantity_; }
  void SetLegendFont(const QFont& font);

  // A marker as drawn: x = 1000/T, the value on the axis (|R_H| for the
  // Hall coefficient), the value as measured, its uncertainty (NaN: none)
  // and the row of the set it comes from.
  struct Marker {
    double Key = 0;
    double Value = 0;
    double Measured = 0;
    double Error = 0;
    std::size_t Point = 0;
  };
  // The sets drawn: visible, with at least one value of the quantity the
  // chart can show (finite, positive on a logarithmic axis, not below the
  // value floor), in the list's order.
  std::vector<std::size_t> DrawnSets() const;
  // The markers of set `set` of the list; empty when it is not drawn.
  const std::vector<Marker>& Markers(std::size_t set) const;

  bool LegendShown() const;
  std::vector<QString> LegendNames() const;
  std::vector<QColor> LegendColours() const;
  Qt::Alignment LegendCorner() const;

  // ChartOverlay. The sets stay when the chart's series is emptied.
  void ClearPoints() override {}
  bool Shown() const override;
  bool ValueExtent(double& lower, double& upper) const override;
  bool KeyExtent(double& lower, double& upper) const override;
  bool PositiveValueExtent(double& lower, double& upper) const override;
  QString NearestText(const QPointF& pixel, double radius, double& distance) const override;

 private:
  class Points;
  friend class Points;
  class LegendItem;

  // The markers of every set again, unless made for the present sets,
  // quantity, axis scale and floor.
  void Collect() const;
  void RebuildLegend();
  void PlaceLegend();

  SeriesChart* chart_;
  const std::vector<MeasuredSet>* sets_ = nullptr;
  std::optional<MeasuredQuantity> quantity_;
  Points* points_;     // a plottable of the chart, which deletes it
  QCPLegend* legend_;  // in the chart's inset layout, which deletes it
  std::uint64_t revision_ = 0;
  mutable std::vector<std::vector<Marker>> markers_;  // a list a set
  mutable std::uint64_t collectedRevision_ = ~std::uint64_t{0};
  mutable bool collectedLogarithmic_ = false;
  mutable std::optional<double> collectedFloor_;
};

}  // namespace olvasti
