// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ComputedCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/NumberText.h"
#include "widgets/ColumnSampling.h"

namespace olvasti {

// One curve as the chart knows it: a graph without points of its own, so
// that the legend shows its name and pen; it draws what the family sampled.
class ComputedCurves::Curve : public QCPGraph {
 public:
  Curve(SeriesChart* chart, const ComputedCurves& family, int index)
      : QCPGraph(chart->xAxis, chart->yAxis), family_(family), index_(index) {
    setSelectable(QCP::stNone);
  }

 protected:
  void draw(QCPPainter* painter) override {
    if (!mKeyAxis || !mValueAxis) return;
    painter->setPen(mPen);
    painter->setBrush(Qt::NoBrush);
    drawLinePlot(painter, family_.Line(index_));
  }

 private:
  const ComputedCurves& family_;
  int index_;
};

ComputedCurves::ComputedCurves(SeriesChart* chart, const CurveSource& source)
    : QObject(chart), chart_(chart), source_(&source) {
  chart->AttachOverlay(this);
}

void ComputedCurves::SetCurves(const std::vector<QString>& names, const std::vector<QPen>& pens) {
  for (Curve* curve : curves_) chart_->removePlottable(curve);
  curves_.clear();
  chart_->legend->clearItems();
  const bool legend = static_cast<int>(names.size()) <= kMostLegendCurves;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* curve = new Curve(chart_, *this, static_cast<int>(i));
    curve->setName(names[i]);
    curve->setPen(i < pens.size() ? pens[i] : QPen());
    // Beyond a legend's worth, lines told apart by the hover text look the
    // same without antialiasing and draw in half the time.
    curve->setAntialiased(legend);
    if (legend) curve->addToLegend();
    curves_.push_back(curve);
  }
  chart_->legend->setVisible(legend && !curves_.empty());
  PointsChanged();
}

QString ComputedCurves::CurveName(int curve) const { return curves_.at(curve)->name(); }
QPen ComputedCurves::CurvePen(int curve) const { return curves_.at(curve)->pen(); }
bool ComputedCurves::LegendShown() const { return chart_->legend->visible(); }

void ComputedCurves::SetDrawnValueSpan() {
  drawnSpan_ = true;
  chart_->ScheduleRedraw();
}

void ComputedCurves::SetValueSpan(double lower, double upper) {
  drawnSpan_ = false;
  valueLower_ = lower;
  valueUpper_ = upper;
  chart_->ScheduleRedraw();
}

void ComputedCurves::SetSource(const CurveSource* source) {
  source_ = source;
  PointsChanged();
}

int ComputedCurves::PointCount() const { return source_ ? source_->PointCount() : 0; }

void ComputedCurves::PointsChanged() {
  ++revision_;
  chart_->ScheduleRedraw();
}

void ComputedCurves::ClearPoints() { SetCurves({}, {}); }

bool ComputedCurves::ValueExtent(double& lower, double& upper) const {
  if (PointCount() == 0) return false;
  if (drawnSpan_) {
    Sample();
    double least = std::numeric_limits<double>::infinity(), most = -least;
    WidenToFinite(values_, least, most);
    if (!(least <= most)) return false;
    lower = least;
    upper = most;
    return true;
  }
  lower = valueLower_;
  upper = valueUpper_;
  return true;
}

bool ComputedCurves::KeyExtent(double& lower, double& upper) const {
  const int n = PointCount();
  if (n == 0) return false;
  lower = std::min(source_->Key(0), source_->Key(n - 1));
  upper = std::max(source_->Key(0), source_->Key(n - 1));
  return true;
}

bool ComputedCurves::PositiveValueExtent(double& lower, double& upper) const {
  Sample();
  double least = std::numeric_limits<double>::infinity(), most = -least;
  WidenToPositive(values_, least, most);
  if (!(least <= most)) return false;
  lower = least;
  upper = most;
  return true;
}

const std::vector<int>& ComputedCurves::DrawnPoints() const {
  Sample();
  return points_;
}

double ComputedCurves::DrawnValue(int curve, int drawnPoint) const {
  Sample();
  return values_.at(static_cast<std::size_t>(drawnPoint) * curves_.size() + curve);
}

// The points in view at one a pixel column (PointsByColumn), and their
// values.
void ComputedCurves::Sample() const {
  const QCPRange keys = chart_->xAxis->range();
  const QRect area = chart_->axisRect()->rect();
  if (sampledRevision_ == revision_ && sampledKeys_ == keys && sampledArea_ == area) return;
  sampledRevision_ = revision_;
  sampledKeys_ = keys;
  sampledArea_ = area;
  points_.clear();
  keys_.clear();
  values_.clear();
  if (curves_.empty()) return;
  PointsByColumn(*chart_->xAxis, area, PointCount(), [this](int i) { return source_->Key(i); }, points_);

  const std::size_t count = curves_.size();
  keys_.resize(points_.size());
  values_.resize(points_.size() * count);
  for (std::size_t s = 0; s < points_.size(); ++s) {
    keys_[s] = source_->Key(points_[s]);
    source_->Values(points_[s], std::span<double>(values_.data() + s * count, count));
  }
}

QVector<QPointF> ComputedCurves::Line(int curve) const {
  Sample();
  QVector<QPointF> line;
  line.reserve(static_cast<qsizetype>(points_.size()));
  const std::size_t count = curves_.size();
  for (std::size_t s = 0; s < points_.size(); ++s)
    line.push_back(QPointF(chart_->xAxis->coordToPixel(keys_[s]),
                           chart_->yAxis->coordToPixel(values_[s * count + curve])));
  return line;
}

QString ComputedCurves::NearestText(const QPointF& pixel, double radius, double& distance) const {
  Sample();
  const std::size_t count = curves_.size();
  const auto near = NearestDrawnPoint(*chart_->axisRect(), keys_, values_, count, pixel, radius);
  if (!near) return {};
  distance = near->Distance;
  QString text = SeriesChart::TemperatureLine(keys_[near->Point]) + u'\n' + curves_[near->Curve]->name() +
                 QStringLiteral(" = ") + QString::fromStdString(FormatG6(values_[near->Point * count + near->Curve]));
  if (!chart_->ValueUnit().isEmpty()) text += u' ' + chart_->ValueUnit();
  return text;
}

}  // namespace olvasti
