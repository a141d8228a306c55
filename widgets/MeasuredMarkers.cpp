// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MeasuredMarkers.h"


#include <algorithm>
#include <cmath>
#include <limits>

#include "core/sweep/ChartQuantity.h"
#include "core/sweep/TransportQuantity.h"
#include "core/text/NumberText.h"
#include "widgets/ColumnSampling.h"
#include "widgets/LegendCorner.h"
#include "widgets/NamedLegend.h"
#include "widgets/QtText.h"
#include "widgets/RunColours.h"

namespace olvasti {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMarkerPixels = 6;
constexpr double kMarkerPenWidth = 1.5;
constexpr double kErrorBarWidth = 1;
// Over the kept runs' lines and the current run's series: measured points
// are what the curves are read against.
const QString kLayerName = QStringLiteral("measured");

// How the hover text names a value of `quantity`, and its unit: the names
// of the charts' own curves, so that a marker reads like the curve beside it.
struct Caption {
  std::string_view Name;
  std::string_view Unit;
};
Caption CaptionOf(MeasuredQuantity quantity, bool negative) {
  const auto& electrons = kChartQuantityTable[static_cast<std::size_t>(ChartQuantityId::ElectronDensity)];
  const auto& holes = kChartQuantityTable[static_cast<std::size_t>(ChartQuantityId::HoleDensity)];
  const auto& rho = kTransportQuantityTable[static_cast<std::size_t>(TransportQuantityId::Resistivity)];
  const auto& hall = kTransportQuantityTable[static_cast<std::size_t>(TransportQuantityId::HallCoefficient)];
  switch (quantity) {
    case MeasuredQuantity::ElectronDensity: return {electrons.Name, electrons.Unit};
    case MeasuredQuantity::HoleDensity: return {holes.Name, holes.Unit};
    case MeasuredQuantity::Resistivity: return {rho.CurveNames[0], rho.Unit};
    case MeasuredQuantity::HallCoefficient: return {hall.CurveNames[negative ? 1 : 0], hall.Unit};
  }
  return {};
}

// A filled disc; an open circle for a negative Hall coefficient.
QCPScatterStyle MarkerStyle(const QColor& colour, bool open) {
  QCPScatterStyle style(open ? QCPScatterStyle::ssCircle : QCPScatterStyle::ssDisc, kMarkerPixels);
  style.setPen(QPen(colour, kMarkerPenWidth));
  style.setBrush(open ? QBrush(Qt::white) : QBrush(colour));
  return style;
}

bool Open(const MeasuredMarkers::Marker& marker) { return marker.Measured < 0; }

}  // namespace

// Every drawn set's markers, a plottable of the chart without points of
// its own.
class MeasuredMarkers::Points : public QCPGraph {
 public:
  Points(SeriesChart* chart, const MeasuredMarkers& owner) : QCPGraph(chart->xAxis, chart->yAxis), owner_(owner) {
    setSelectable(QCP::stNone);
  }

 protected:
  void draw(QCPPainter* painter) override {
    if (!mKeyAxis || !mValueAxis || !owner_.sets_) return;
    const QCPAxis& x = *mKeyAxis;
    const QCPAxis& y = *mValueAxis;
    const QRectF area = QRectF(owner_.chart_->axisRect()->rect()).adjusted(-kMarkerPixels, -kMarkerPixels,
                                                                           kMarkerPixels, kMarkerPixels);
    for (const std::size_t s : owner_.DrawnSets()) {
      const QColor colour = RunColour((*owner_.sets_)[s].ColourSlot);
      const std::vector<Marker>& markers = owner_.Markers(s);
      painter->setPen(QPen(colour, kErrorBarWidth));
      for (const Marker& m : markers) {
        if (!std::isfinite(m.Error) || !(m.Error > 0)) continue;
        const double px = x.coordToPixel(m.Key);
        // On a logarithmic axis a bar reaching zero or below runs off the bottom.
        const double low = m.Value - m.Error;
        const double bottom = y.scaleType() == QCPAxis::stLogarithmic && !(low > 0)
                                  ? owner_.chart_->axisRect()->bottom()
                                  : y.coordToPixel(low);
        painter->drawLine(QLineF(px, bottom, px, y.coordToPixel(m.Value + m.Error)));
      }
      const QCPScatterStyle filled = MarkerStyle(colour, false);
      const QCPScatterStyle open = MarkerStyle(colour, true);
      for (const Marker& m : markers) {
        const QPointF at(x.coordToPixel(m.Key), y.coordToPixel(m.Value));
        if (!area.contains(at)) continue;
        const QCPScatterStyle& style = Open(m) ? open : filled;
        style.applyTo(painter, style.pen());
        style.drawShape(painter, at);
      }
    }
  }

 private:
  const MeasuredMarkers& owner_;
};

// A set's name in its colour after its marker.
class MeasuredMarkers::LegendItem : public NamedLegendItem {
 public:
  using NamedLegendItem::NamedLegendItem;

 protected:
  void DrawIcon(QCPPainter* painter, const QRect& icon) const override {
    const QCPScatterStyle style = MarkerStyle(Colour(), false);
    style.applyTo(painter, style.pen());
    style.drawShape(painter, QPointF(icon.left() + icon.width() / 2.0, icon.top() + icon.height() / 2.0));
  }
};

MeasuredMarkers::MeasuredMarkers(SeriesChart* chart) : QObject(chart), chart_(chart) {
  if (!chart->layer(kLayerName)) chart->addLayer(kLayerName, chart->layer(QStringLiteral("main")), QCustomPlot::limAbove);
  points_ = new Points(chart, *this);
  points_->setLayer(kLayerName);
  legend_ = new QCPLegend;
  chart->axisRect()->insetLayout()->addElement(legend_, Qt::AlignTop | Qt::AlignLeft);
  legend_->setLayer(QStringLiteral("legend"));
  legend_->setBrush(QColor(255, 255, 255, 200));
  legend_->setIconSize(12, 8);
  legend_->setRowSpacing(0);
  legend_->setVisible(false);
  chart->AttachOverlay(this);
  connect(chart, &QCustomPlot::beforeReplot, this, &MeasuredMarkers::PlaceLegend);
}

MeasuredMarkers::~MeasuredMarkers() = default;

void MeasuredMarkers::SetSets(const std::vector<MeasuredSet>* sets) {
  sets_ = sets;
  SetsChanged();
}

void MeasuredMarkers::SetsChanged() {
  ++revision_;
  RebuildLegend();
  chart_->ScheduleRedraw();
}

void MeasuredMarkers::SetQuantity(std::optional<MeasuredQuantity> quantity) {
  if (quantity == quantity_) return;
  quantity_ = quantity;
  SetsChanged();
}

void MeasuredMarkers::SetLegendFont(const QFont& font) {
  legend_->setFont(font);
  RebuildLegend();
}

void MeasuredMarkers::Collect() const {
  const bool logarithmic = chart_->LeftAxisLogarithmic();
  const std::optional<double> floor = chart_->ValueFloor();
  if (collectedRevision_ == revision_ && collectedLogarithmic_ == logarithmic && collectedFloor_ == floor) return;
  collectedRevision_ = revision_;
  collectedLogarithmic_ = logarithmic;
  collectedFloor_ = floor;
  markers_.assign(sets_ && quantity_ ? sets_->size() : 0, {});
  for (std::size_t s = 0; s < markers_.size(); ++s) {
    const MeasuredSet& set = (*sets_)[s];
    if (!set.Visible) continue;
    const auto series = std::find_if(set.Series.begin(), set.Series.end(),
                                     [this](const MeasuredSeries& m) { return m.Quantity == *quantity_; });
    if (series == set.Series.end()) continue;
    const bool hall = *quantity_ == MeasuredQuantity::HallCoefficient;
    for (std::size_t k = 0; k < set.T.size() && k < series->Values.size(); ++k) {
      const double T = set.T[k];
      const double measured = series->Values[k];
      const double value = hall ? std::fabs(measured) : measured;
      if (!(T > 0) || !std::isfinite(T) || !std::isfinite(value)) continue;
      if (hall && measured == 0) continue;  // on neither curve, as the computed R_H
      if (logarithmic && !(value > 0)) continue;
      if (floor && value < *floor) continue;
      const double error = k < series->Errors.size() ? series->Errors[k] : kNaN;
      markers_[s].push_back({1000 / T, value, measured, error, k});
    }
  }
}

std::vector<std::size_t> MeasuredMarkers::DrawnSets() const {
  Collect();
  std::vector<std::size_t> drawn;
  for (std::size_t s = 0; s < markers_.size(); ++s)
    if (!markers_[s].empty()) drawn.push_back(s);
  return drawn;
}

const std::vector<MeasuredMarkers::Marker>& MeasuredMarkers::Markers(std::size_t set) const {
  static const std::vector<Marker> kNone;
  Collect();
  return set < markers_.size() ? markers_[set] : kNone;
}

bool MeasuredMarkers::Shown() const { return !DrawnSets().empty(); }

namespace {

template <typename Of>
bool Span(const std::vector<std::vector<MeasuredMarkers::Marker>>& sets, Of&& of, double& lower, double& upper) {
  double least = kInf, most = -kInf;
  for (const auto& markers : sets)
    for (const MeasuredMarkers::Marker& m : markers)
      if (const double v = of(m); std::isfinite(v)) {
        least = std::min(least, v);
        most = std::max(most, v);
      }
  if (!(least <= most)) return false;
  lower = least;
  upper = most;
  return true;
}

}  // namespace

bool MeasuredMarkers::ValueExtent(double& lower, double& upper) const {
  Collect();
  return Span(markers_, [](const Marker& m) { return m.Value; }, lower, upper);
}

bool MeasuredMarkers::KeyExtent(double& lower, double& upper) const {
  Collect();
  return Span(markers_, [](const Marker& m) { return m.Key; }, lower, upper);
}

bool MeasuredMarkers::PositiveValueExtent(double& lower, double& upper) const {
  Collect();
  return Span(markers_, [](const Marker& m) { return m.Value > 0 ? m.Value : kNaN; }, lower, upper);
}

QString MeasuredMarkers::NearestText(const QPointF& pixel, double radius, double& distance) const {
  Collect();
  std::optional<DrawnPointNear> best;
  std::size_t bestSet = 0;
  std::vector<double> keys, values;
  for (std::size_t s = 0; s < markers_.size(); ++s) {
    keys.clear();
    values.clear();
    for (const Marker& m : markers_[s]) {
      keys.push_back(m.Key);
      values.push_back(m.Value);
    }
    const auto near = NearestDrawnPoint(*chart_->axisRect(), keys, values, 1, pixel, radius);
    if (near && (!best || near->Distance <= best->Distance)) {
      best = near;
      bestSet = s;
    }
  }
  if (!best) return {};
  distance = best->Distance;
  const Marker& m = markers_[bestSet][best->Point];
  const Caption caption = CaptionOf(*quantity_, Open(m));
  QString text = SeriesChart::TemperatureLine(m.Key) + u'\n' + QString::fromStdString((*sets_)[bestSet].Name) +
                 QStringLiteral(": ") + Q(caption.Name) + QStringLiteral(" = ") +
                 QString::fromStdString(FormatG6(m.Value));
  if (std::isfinite(m.Error)) text += QStringLiteral(" ± ") + QString::fromStdString(FormatG6(m.Error));
  if (!caption.Unit.empty()) text += u' ' + Q(caption.Unit);
  return text;
}

void MeasuredMarkers::RebuildLegend() {
  legend_->clearItems();
  const std::vector<std::size_t> drawn = DrawnSets();
  legend_->setVisible(!drawn.empty());
  for (const std::size_t s : drawn) {
    const MeasuredSet& set = (*sets_)[s];
    legend_->addItem(new LegendItem(legend_, QString::fromStdString(set.Name), RunColour(set.ColourSlot)));
  }
}

bool MeasuredMarkers::LegendShown() const { return legend_->visible(); }

std::vector<QString> MeasuredMarkers::LegendNames() const { return LegendEntryNames(*legend_); }

std::vector<QColor> MeasuredMarkers::LegendColours() const { return LegendEntryColours(*legend_); }

Qt::Alignment MeasuredMarkers::LegendCorner() const { return InsetCorner(*chart_->axisRect(), legend_); }

// The corner covering the fewest markers and points of the series, and
// neither the chart's own legend nor another legend of the plot (the kept
// runs', placed before this one).
void MeasuredMarkers::PlaceLegend() {
  // A set hidden or changed since the last rebuild: the legend follows
  // before it is placed.
  if (legend_->visible() != Shown()) RebuildLegend();
  if (!legend_->visible()) return;
  const QRect area = chart_->axisRect()->rect();
  if (area.width() <= 0 || area.height() <= 0) return;
  const QCPAxis& x = *chart_->xAxis;
  const QCPAxis& y = *chart_->yAxis;
  std::vector<QPointF> pixels;
  for (const auto& markers : markers_)
    for (const Marker& m : markers) pixels.emplace_back(x.coordToPixel(m.Key), y.coordToPixel(m.Value));
  std::vector<int> series;
  PointsByColumn(x, area, chart_->PointCount(), [this](int i) { return chart_->XValue(i); }, series);
  for (const int i : series)
    if (chart_->PointShown(i)) pixels.emplace_back(x.coordToPixel(chart_->XValue(i)), y.coordToPixel(chart_->YValue(i)));
  std::vector<QRect> taken;
  if (chart_->legend->visible()) taken.push_back(chart_->legend->outerRect());
  QCPLayoutInset* inset = chart_->axisRect()->insetLayout();
  for (int i = 0; i < inset->elementCount(); ++i) {
    auto* other = qobject_cast<QCPLegend*>(inset->elementAt(i));
    if (other && other != legend_ && other->visible())
      taken.push_back(LegendBox(area, other->minimumOuterSizeHint(), inset->insetAlignment(i)));
  }
  const Qt::Alignment corner = LeastCoveredCorner(area, legend_->minimumOuterSizeHint(), pixels, taken);
  for (int i = 0; i < inset->elementCount(); ++i)
    if (inset->elementAt(i) == legend_) inset->setInsetAlignment(i, corner);
}

}  // namespace olvasti
