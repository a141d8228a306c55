// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BandLinesOverlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <QFontMetrics>

#include "widgets/SeriesData.h"

namespace olvasti {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMarginFraction = 0.03;
constexpr int kLabelPixels = 10;
constexpr int kLabelHeight = kLabelPixels + 2;
constexpr int kLabelGap = 3;     // pixels between the plot area and a name
constexpr int kLeastNameMargin = 24;  // room for Ec and Ev right of the plot area
// Rows named on a line that several share; more are written as "…".
constexpr std::size_t kNamedSharingRows = 2;

// The distinct levels, ascending, each named by `prefix` and the list rows
// (from 1) that have it.
BandLinesOverlay::NamedLevels NameLevels(const std::vector<double>& levels, const QString& prefix) {
  std::vector<std::size_t> order(levels.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return levels[a] < levels[b]; });
  BandLinesOverlay::NamedLevels named;
  std::size_t sharing = 0;
  for (std::size_t i : order) {
    const QString row = QString::number(i + 1);
    if (!named.Values.empty() && levels[i] == named.Values.back()) {
      if (++sharing < kNamedSharingRows) named.Names.back() += u',' + row;
      else if (sharing == kNamedSharingRows) named.Names.back() += QStringLiteral(",…");
      continue;
    }
    named.Values.push_back(levels[i]);
    named.Names.push_back(prefix + row);
    sharing = 0;
  }
  return named;
}

QFont NameFont(QFont font) {
  font.setPixelSize(kLabelPixels);
  return font;
}

QPen LinePen(const QColor& color, double width, Qt::PenStyle style) {
  QPen pen(color, width, style);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// The polyline with every point dropped that lies within a pixel of the
// last one kept; the ends stay.
QVector<QPointF> PixelSteps(const QVector<QPointF>& line) {
  QVector<QPointF> kept;
  if (line.isEmpty()) return kept;
  kept.reserve(line.size());
  kept.push_back(line.front());
  for (qsizetype i = 1; i + 1 < line.size(); ++i) {
    const QPointF& p = line[i];
    if (std::fabs(p.x() - kept.back().x()) >= 1 || std::fabs(p.y() - kept.back().y()) >= 1)
      kept.push_back(p);
  }
  if (line.size() > 1) kept.push_back(line.back());
  return kept;
}

}  // namespace

BandLinesOverlay::BandLinesOverlay(SeriesChart* chart)
    : QCPGraph(chart->xAxis, chart->yAxis),
      chart_(chart),
      data_(new SeriesData),
      edgePen_(LinePen(QColor(64, 64, 64), 1.5, Qt::SolidLine)),
      donorPen_(LinePen(QColor(200, 0, 0), 1, Qt::DashLine)),
      acceptorPen_(LinePen(QColor(0, 0, 200), 1, Qt::DashLine)) {
  nameMargin_ = kLeastNameMargin;
  setData(data_);
  setLineStyle(QCPGraph::lsLine);
  setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
  setAdaptiveSampling(true);
  setSelectable(QCP::stNone);
  keyMin_ = ecMin_ = kInf;
  keyMax_ = ecMax_ = -kInf;
  baseMargins_ = chart->axisRect()->minimumMargins();
  ApplyMargin();
  chart->AttachOverlay(this);
}

void BandLinesOverlay::SetLevels(const std::vector<double>& donorDepths,
                                 const std::vector<double>& acceptorHeights) {
  donors_ = NameLevels(donorDepths, QStringLiteral("ED"));
  acceptors_ = NameLevels(acceptorHeights, QStringLiteral("EA"));
  const QFontMetrics metrics(NameFont(chart_->font()));
  nameMargin_ = kLeastNameMargin;
  for (const NamedLevels* levels : {&donors_, &acceptors_})
    for (const QString& name : levels->Names)
      nameMargin_ = std::max(nameMargin_, kLabelGap + metrics.horizontalAdvance(name) + 1);
  ApplyMargin();
  chart_->ScheduleRedraw();
}

void BandLinesOverlay::AddPoint(double x, double ec) {
  data_->Add(x, ec);
  if (std::isfinite(x) && std::isfinite(ec)) {
    keyMin_ = std::min(keyMin_, x);
    keyMax_ = std::max(keyMax_, x);
    ecMin_ = std::min(ecMin_, ec);
    ecMax_ = std::max(ecMax_, ec);
  }
  chart_->ScheduleRedraw();
}

void BandLinesOverlay::Reserve(int points) { data_->Reserve(points); }

int BandLinesOverlay::PointCount() const { return data_->size(); }
double BandLinesOverlay::XValue(int i) const { return data_->at(i)->key; }
double BandLinesOverlay::EcValue(int i) const { return data_->at(i)->value; }

void BandLinesOverlay::SetShown(bool shown) {
  setVisible(shown);
  ApplyMargin();
  chart_->ScheduleRedraw();
}

void BandLinesOverlay::ClearPoints() {
  data_->clear();
  keyMin_ = ecMin_ = kInf;
  keyMax_ = ecMax_ = -kInf;
}

bool BandLinesOverlay::ValueExtent(double& lower, double& upper) const {
  if (keyMin_ > keyMax_) return false;
  lower = std::min(0.0, ecMin_);  // Ev
  upper = ecMax_;
  const std::vector<double>& depths = donors_.Values;
  const std::vector<double>& heights = acceptors_.Values;
  if (!depths.empty()) {
    lower = std::min(lower, ecMin_ - depths.back());
    upper = std::max(upper, ecMax_ - depths.front());
  }
  if (!heights.empty()) {
    lower = std::min(lower, heights.front());
    upper = std::max(upper, heights.back());
  }
  if (!std::isfinite(lower) || !std::isfinite(upper)) return false;
  // A little room, so that the frame does not hide Ev or the top line.
  const double margin = (upper - lower) * kMarginFraction;
  lower -= margin;
  upper += margin;
  return true;
}

QRect BandLinesOverlay::clipRect() const {
  // The names stand in the margin right of the plot area.
  return QCPGraph::clipRect().adjusted(0, -kLabelHeight, nameMargin_, kLabelHeight);
}

void BandLinesOverlay::ApplyMargin() {
  QMargins margins = baseMargins_;
  if (visible()) margins.setRight(margins.right() + nameMargin_);
  chart_->axisRect()->setMinimumMargins(margins);
}

void BandLinesOverlay::draw(QCPPainter* painter) {
  if (!mKeyAxis || !mValueAxis || data_->isEmpty() || keyMin_ > keyMax_) return;
  QCPAxis* keyAxis = mKeyAxis.data();
  QCPAxis* valueAxis = mValueAxis.data();
  if (keyAxis->range().size() <= 0) return;
  const QRectF area = keyAxis->axisRect()->rect();

  painter->save();
  painter->setClipRect(area, Qt::IntersectClip);
  // Ec's polyline once, with the graph's adaptive sampling.
  QVector<QPointF> lines;
  getLines(&lines, QCPDataRange(0, dataCount()));
  painter->setBrush(Qt::NoBrush);
  painter->setPen(edgePen_);
  drawLinePlot(painter, lines);

  const double zero = valueAxis->coordToPixel(0);
  // Thin level lines look the same without antialiasing, and a run with
  // many levels draws them several times faster.
  painter->setAntialiasing(false);
  // The level lines need no more than a point per pixel of Ec's line, and
  // levels that fall on the same pixel row are drawn once.
  const QVector<QPointF> coarse = PixelSteps(lines);
  painter->setPen(donorPen_);
  long lastRow = std::numeric_limits<long>::min();
  for (double depth : donors_.Values) {
    const long row = std::lround(valueAxis->coordToPixel(-depth) - zero);
    if (row == lastRow) continue;
    lastRow = row;
    painter->save();
    painter->translate(0, static_cast<double>(row));
    drawLinePlot(painter, coarse);
    painter->restore();
  }

  // The constant lines span the points' x.
  const double x1 = keyAxis->coordToPixel(keyMin_);
  const double x2 = keyAxis->coordToPixel(keyMax_);
  painter->setPen(edgePen_);
  painter->drawLine(QLineF(x1, zero, x2, zero));
  painter->setPen(acceptorPen_);
  lastRow = std::numeric_limits<long>::min();
  for (double height : acceptors_.Values) {
    const double y = valueAxis->coordToPixel(height);
    const long row = std::lround(y);
    if (row == lastRow) continue;
    lastRow = row;
    painter->drawLine(QLineF(x1, y, x2, y));
  }
  painter->restore();

  // The names beside the plot area, at the height where each line meets its
  // right edge (or ends before it). Names of close lines are pushed apart,
  // downwards; one that would stray too far from its line is left out.
  if (x2 < area.left()) return;
  const double edgeKey = std::min(keyMax_, keyAxis->pixelToCoord(area.right()));
  auto at = data_->findBegin(edgeKey, false);
  if (at == data_->constEnd()) --at;
  const double ec = at->value;
  struct TName {
    double Y;
    QString Text;
    QColor Color;
  };
  std::vector<TName> names;
  names.reserve(2 + donors_.Values.size() + acceptors_.Values.size());
  auto add = [&](double value, const QString& text, const QPen& pen) {
    const double y = valueAxis->coordToPixel(value);
    if (y >= area.top() && y <= area.bottom()) names.push_back({y, text, pen.color()});
  };
  add(ec, QStringLiteral("Ec"), edgePen_);
  add(0, QStringLiteral("Ev"), edgePen_);
  for (std::size_t i = 0; i < donors_.Values.size(); ++i) add(ec - donors_.Values[i], donors_.Names[i], donorPen_);
  for (std::size_t i = 0; i < acceptors_.Values.size(); ++i)
    add(acceptors_.Values[i], acceptors_.Names[i], acceptorPen_);
  std::stable_sort(names.begin(), names.end(),
                   [](const TName& a, const TName& b) { return a.Y < b.Y; });
  painter->setFont(NameFont(chart_->font()));
  double freeFrom = -kInf;  // the first pixel row below the last name written
  for (const TName& name : names) {
    const double top = std::max(name.Y - kLabelHeight / 2.0, freeFrom);
    if (top + kLabelHeight / 2.0 - name.Y > kLabelHeight) continue;
    const QRectF box(area.right() + kLabelGap, top, nameMargin_ - kLabelGap, kLabelHeight);
    freeFrom = box.bottom();
    painter->setPen(QPen(name.Color));
    painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, name.Text);
  }
}

}  // namespace olvasti
