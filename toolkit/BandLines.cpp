#include "toolkit/BandLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/SeriesData.h"

namespace olvasti {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMarginFraction = 0.05;
constexpr int kLabelPixels = 10;
constexpr double kLabelWidth = 2.2 * kLabelPixels;
constexpr double kLabelHeight = kLabelPixels + 3;
const QColor kLabelGround(255, 255, 255, 150);
constexpr double kLabelGap = 2;  // pixels between a line and its name

std::vector<double> Distinct(std::vector<double> levels) {
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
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

TBandLines::TBandLines(TChart* chart)
    : QCPGraph(chart->xAxis, chart->yAxis),
      chart_(chart),
      data_(new TSeriesData),
      edgePen_(LinePen(QColor(64, 64, 64), 1.5, Qt::SolidLine)),
      donorPen_(LinePen(QColor(200, 0, 0), 1, Qt::DashLine)),
      acceptorPen_(LinePen(QColor(0, 0, 200), 1, Qt::DashLine)) {
  setData(data_);
  setLineStyle(QCPGraph::lsLine);
  setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
  setAdaptiveSampling(true);
  setSelectable(QCP::stNone);
  keyMin_ = ecMin_ = kInf;
  keyMax_ = ecMax_ = -kInf;
  chart->AttachOverlay(this);
}

void TBandLines::SetLevels(std::vector<double> donorDepths, std::vector<double> acceptorHeights) {
  donorDepths_ = Distinct(std::move(donorDepths));
  acceptorHeights_ = Distinct(std::move(acceptorHeights));
  chart_->ScheduleRedraw();
}

void TBandLines::AddPoint(double x, double ec) {
  data_->Add(x, ec);
  if (std::isfinite(x) && std::isfinite(ec)) {
    keyMin_ = std::min(keyMin_, x);
    keyMax_ = std::max(keyMax_, x);
    ecMin_ = std::min(ecMin_, ec);
    ecMax_ = std::max(ecMax_, ec);
  }
  chart_->ScheduleRedraw();
}

int TBandLines::PointCount() const { return data_->size(); }
double TBandLines::XValue(int i) const { return data_->at(i)->key; }
double TBandLines::EcValue(int i) const { return data_->at(i)->value; }

void TBandLines::SetShown(bool shown) {
  setVisible(shown);
  chart_->ScheduleRedraw();
}

void TBandLines::ClearPoints() {
  data_->clear();
  keyMin_ = ecMin_ = kInf;
  keyMax_ = ecMax_ = -kInf;
}

bool TBandLines::ValueExtent(double& lower, double& upper) const {
  if (keyMin_ > keyMax_) return false;
  lower = std::min(0.0, ecMin_);  // Ev
  upper = ecMax_;
  if (!donorDepths_.empty()) {
    lower = std::min(lower, ecMin_ - donorDepths_.back());
    upper = std::max(upper, ecMax_ - donorDepths_.front());
  }
  if (!acceptorHeights_.empty()) {
    lower = std::min(lower, acceptorHeights_.front());
    upper = std::max(upper, acceptorHeights_.back());
  }
  if (!std::isfinite(lower) || !std::isfinite(upper)) return false;
  // Room for the frame not to hide Ev, and for the names above the lines.
  const double margin = (upper - lower) * kMarginFraction;
  lower -= margin;
  upper += margin;
  return true;
}

void TBandLines::draw(QCPPainter* painter) {
  if (!mKeyAxis || !mValueAxis || data_->isEmpty() || keyMin_ > keyMax_) return;
  QCPAxis* keyAxis = mKeyAxis.data();
  QCPAxis* valueAxis = mValueAxis.data();
  if (keyAxis->range().size() <= 0) return;

  // Ec's polyline once, with the graph's adaptive sampling.
  QVector<QPointF> lines;
  getLines(&lines, QCPDataRange(0, dataCount()));
  painter->setBrush(Qt::NoBrush);
  painter->setPen(edgePen_);
  drawLinePlot(painter, lines);

  const double zero = valueAxis->coordToPixel(0);
  // Thin level lines look the same without antialiasing, and a run with
  // many levels draws them several times faster.
  const bool antialiased = painter->antialiasing();
  painter->setAntialiasing(false);
  // The level lines need no more than a point per pixel of Ec's line, and
  // levels that fall on the same pixel row are drawn once.
  const QVector<QPointF> coarse = PixelSteps(lines);
  painter->setPen(donorPen_);
  long lastRow = std::numeric_limits<long>::min();
  for (double depth : donorDepths_) {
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
  for (double height : acceptorHeights_) {
    const double y = valueAxis->coordToPixel(height);
    const long row = std::lround(y);
    if (row == lastRow) continue;
    lastRow = row;
    painter->drawLine(QLineF(x1, y, x2, y));
  }
  painter->setAntialiasing(antialiased);

  // Names at the low-temperature end, where the lines run flat; a name that
  // would run into one already written is left out.
  struct TName {
    double Y;
    const char* Text;
    const QPen* Pen;
  };
  const double ecAtEnd = (data_->constEnd() - 1)->value;  // the largest x
  std::vector<TName> names;
  names.reserve(2 + donorDepths_.size() + acceptorHeights_.size());
  names.push_back({valueAxis->coordToPixel(ecAtEnd), "Ec", &edgePen_});
  names.push_back({zero, "Ev", &edgePen_});
  for (double depth : donorDepths_)
    names.push_back({valueAxis->coordToPixel(ecAtEnd - depth), "ED", &donorPen_});
  for (double height : acceptorHeights_)
    names.push_back({valueAxis->coordToPixel(height), "EA", &acceptorPen_});
  QFont font = painter->font();
  font.setPixelSize(kLabelPixels);
  painter->setFont(font);
  const QRectF area = mKeyAxis->axisRect()->rect();
  const double right = std::min(x2, area.right()) - kLabelGap;
  std::vector<QRectF> taken;
  taken.reserve(names.size());
  auto free = [&](const QRectF& box) {
    return area.contains(box) &&
           std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(box); });
  };
  for (const TName& name : names) {
    // Above the line, else below it.
    QRectF box(right - kLabelWidth, name.Y - kLabelGap - kLabelHeight, kLabelWidth, kLabelHeight);
    if (!free(box)) box.moveTop(name.Y + kLabelGap);
    if (!free(box)) continue;
    taken.push_back(box);
    // On a pale ground, so that a line running through stays readable.
    painter->fillRect(box, kLabelGround);
    painter->setPen(QPen(name.Pen->color()));
    painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(name.Text));
  }
}

}  // namespace olvasti
