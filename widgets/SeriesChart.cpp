#include "widgets/SeriesChart.h"

#include "widgets/SeriesData.h"

#include <QLinearGradient>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/NumberText.h"

namespace olvasti {

namespace {

constexpr int kRedrawIntervalMs = 16;  // one redraw per screen frame at most
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kHoverRadius = 12;  // pixels from the pointer to a point it names

// Removes trailing zero decimals down to `minDecimals`, and the point when no
// decimals are left.
QString TrimDecimals(QString digits, int minDecimals) {
  const qsizetype dot = digits.indexOf(u'.');
  if (dot < 0) return digits;
  qsizetype end = digits.size();
  while (end > dot + 1 + minDecimals && digits[end - 1] == u'0') --end;
  if (end == dot + 1) end = dot;
  digits.truncate(end);
  return digits;
}

bool AllZero(const QString& digits) {
  return std::all_of(digits.begin(), digits.end(),
                     [](QChar c) { return c == u'0' || c == u'.'; });
}

// The labels of the left axis, written by the chart's pattern.
template <class Base>
class PatternTicker : public Base {
 public:
  explicit PatternTicker(const QString& pattern) : pattern_(pattern) {}

 protected:
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override {
    if (pattern_.isEmpty()) return Base::getTickLabel(tick, locale, formatChar, precision);
    return SeriesChart::FormatLabel(pattern_, tick);
  }

 private:
  QString pattern_;
};

}  // namespace

SeriesChart::SeriesChart(QWidget* parent) : QCustomPlot(parent), data_(new SeriesData) {
  series_ = addGraph();
  series_->setData(data_);
  series_->setLineStyle(QCPGraph::lsLine);
  series_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
  series_->setAdaptiveSampling(true);
  legend->setVisible(false);
  setPlottingHint(QCP::phFastPolylines, true);
  // The back wall lets the background gradient show through.
  axisRect()->setBackground(Qt::NoBrush);
  keyMin_ = valueMin_ = positiveMin_ = kInf;
  keyMax_ = valueMax_ = positiveMax_ = -kInf;
  redrawTimer_.setSingleShot(true);
  redrawTimer_.setInterval(kRedrawIntervalMs);
  connect(&redrawTimer_, &QTimer::timeout, this, &SeriesChart::OnRedrawTimer);
  InstallLeftTicker();
  setInteractions(QCP::iRangeZoom | QCP::iRangeDrag);
  axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
  axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
  // Only a change that the user's own wheel or drag makes sets the flag.
  connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
          &SeriesChart::OnAxisRangeChanged);
  connect(yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
          &SeriesChart::OnAxisRangeChanged);
  setMouseTracking(true);
}

void SeriesChart::Append(double x, double y) {
  data_->Add(x, y);
  if (std::isfinite(x) && std::isfinite(y)) {
    keyMin_ = std::min(keyMin_, x);
    keyMax_ = std::max(keyMax_, x);
    valueMin_ = std::min(valueMin_, y);
    valueMax_ = std::max(valueMax_, y);
    if (y > 0) {
      positiveMin_ = std::min(positiveMin_, y);
      positiveMax_ = std::max(positiveMax_, y);
    }
  }
  ScheduleRedraw();
}

void SeriesChart::Clear() {
  data_->clear();
  for (ChartOverlay* overlay : overlays_) overlay->ClearPoints();
  keyMin_ = valueMin_ = positiveMin_ = kInf;
  keyMax_ = valueMax_ = positiveMax_ = -kInf;
  userZoom_ = false;  // a new run starts in the automatic range
  ScheduleRedraw();
  emit Cleared();
}

void SeriesChart::Reserve(int points) { data_->Reserve(points); }

int SeriesChart::PointCount() const { return data_->size(); }
double SeriesChart::XValue(int i) const { return data_->at(i)->key; }
double SeriesChart::YValue(int i) const { return data_->at(i)->value; }

void SeriesChart::SetTitle(const QString& text, const QFont& font, const QColor& color) {
  if (!title_) {
    plotLayout()->insertRow(0);
    title_ = new QCPTextElement(this, text, font);
    plotLayout()->addElement(0, 0, title_);
  }
  title_->setText(text);
  title_->setFont(font);
  title_->setTextColor(color);
  ScheduleRedraw();
}

QString SeriesChart::Title() const { return title_ ? title_->text() : QString(); }

void SeriesChart::SetFooter(const QString& text, const QFont& font, const QColor& color) {
  xAxis->setLabel(text);
  xAxis->setLabelFont(font);
  xAxis->setLabelColor(color);
  ScheduleRedraw();
}

QString SeriesChart::Footer() const { return xAxis->label(); }

void SeriesChart::SetLeftAxisTitle(const QString& text, const QFont& font, const QColor& color) {
  yAxis->setLabel(text);
  yAxis->setLabelFont(font);
  yAxis->setLabelColor(color);
  ScheduleRedraw();
}

void SeriesChart::SetAxisLabelFont(const QFont& font, const QColor& color) {
  for (QCPAxis* axis : {xAxis, yAxis}) {
    axis->setTickLabelFont(font);
    axis->setTickLabelColor(color);
  }
  ScheduleRedraw();
}

void SeriesChart::SetLeftAxisLogarithmic(bool logarithmic) {
  yAxis->setScaleType(logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  InstallLeftTicker();
  ScheduleRedraw();
}

bool SeriesChart::LeftAxisLogarithmic() const { return yAxis->scaleType() == QCPAxis::stLogarithmic; }

void SeriesChart::SetLeftAxisLabelFormat(const QString& pattern) {
  labelFormat_ = pattern;
  InstallLeftTicker();
  ScheduleRedraw();
}

void SeriesChart::InstallLeftTicker() {
  // Labels written by a pattern are shown as written, not typeset as powers of ten.
  yAxis->setNumberFormat(labelFormat_.isEmpty() ? QStringLiteral("gbd") : QStringLiteral("g"));
  if (LeftAxisLogarithmic()) {
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new PatternTicker<QCPAxisTickerLog>(labelFormat_)));
  } else {
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new PatternTicker<QCPAxisTicker>(labelFormat_)));
  }
}

QString SeriesChart::FormatLeftLabel(double value) const { return FormatLabel(labelFormat_, value); }

// A small part of the number patterns: digit placeholders '0' (always
// written) and '#' (written when needed), one decimal point, and an exponent
// "e-"/"e+" ('-': sign only when negative) followed by '0's giving the
// least number of exponent digits.
QString SeriesChart::FormatLabel(const QString& pattern, double value) {
  if (pattern.isEmpty() || !std::isfinite(value)) return QString::number(value, 'g', 6);
  static const QRegularExpression exponentMark(QStringLiteral("[eE][+-]"));
  const QRegularExpressionMatch exponent = exponentMark.match(pattern);
  const QString mantissa = exponent.hasMatch() ? pattern.left(exponent.capturedStart()) : pattern;
  const qsizetype dot = mantissa.indexOf(u'.');
  const QString intPart = dot < 0 ? mantissa : mantissa.left(dot);
  const QString fracPart = dot < 0 ? QString() : mantissa.mid(dot + 1);
  const int minInt = int(intPart.count(u'0'));
  const int minFrac = int(fracPart.count(u'0'));
  const int maxFrac = minFrac + int(fracPart.count(u'#'));
  const bool negative = value < 0;

  QString digits;
  QString suffix;
  if (exponent.hasMatch()) {
    // One digit before the point; the rounding may carry into the exponent,
    // which the conversion already takes care of.
    const QString text = QString::number(std::fabs(value), 'e', maxFrac);
    const qsizetype e = text.indexOf(u'e');
    digits = TrimDecimals(text.left(e), minFrac);
    int power = value == 0 ? 0 : text.mid(e + 1).toInt();
    const QString tail = pattern.mid(exponent.capturedEnd());
    const int minExpDigits = int(tail.count(u'0'));
    const bool alwaysSign = exponent.captured(0)[1] == u'+';
    suffix = exponent.captured(0).left(1);
    if (power < 0) suffix += u'-';
    else if (alwaysSign) suffix += u'+';
    suffix += QString::number(std::abs(power)).rightJustified(minExpDigits, u'0');
  } else {
    digits = TrimDecimals(QString::number(std::fabs(value), 'f', maxFrac), minFrac);
    QString whole = digits.left(digits.indexOf(u'.') < 0 ? digits.size() : digits.indexOf(u'.'));
    const QString rest = digits.mid(whole.size());
    if (whole == QLatin1String("0") && minInt == 0 && !rest.isEmpty()) whole.clear();
    digits = whole.rightJustified(minInt, u'0') + rest;
    if (digits.isEmpty()) digits = QStringLiteral("0");
  }
  // A value that rounds to zero has no sign.
  const QString sign = negative && !AllZero(digits) ? QStringLiteral("-") : QString();
  return sign + digits + suffix;
}

void SeriesChart::SetLine(const QColor& color, int width) {
  QPen pen(color);
  pen.setWidth(width);
  series_->setPen(pen);
  ScheduleRedraw();
}

void SeriesChart::SetGradient(const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(0, 0, 0, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  setBackground(QBrush(gradient));
  ScheduleRedraw();
}

void SeriesChart::AttachOverlay(ChartOverlay* overlay) {
  overlays_.push_back(overlay);
  ScheduleRedraw();
}

void SeriesChart::ResetZoom() {
  userZoom_ = false;
  redrawTimer_.stop();
  Redraw();
}

void SeriesChart::OnAxisRangeChanged() {
  if (userInput_) userZoom_ = true;
}

void SeriesChart::wheelEvent(QWheelEvent* event) {
  userInput_ = true;
  QCustomPlot::wheelEvent(event);
  userInput_ = false;
}

void SeriesChart::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::NoButton) {
    QToolTip::hideText();
    userInput_ = true;
    QCustomPlot::mouseMoveEvent(event);
    userInput_ = false;
    return;
  }
  QCustomPlot::mouseMoveEvent(event);
  const QString text = HoverText(event->position());
  if (text.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

void SeriesChart::mouseDoubleClickEvent(QMouseEvent* event) {
  QCustomPlot::mouseDoubleClickEvent(event);
  ResetZoom();
}

void SeriesChart::leaveEvent(QEvent* event) {
  QToolTip::hideText();
  QCustomPlot::leaveEvent(event);
}

void SeriesChart::SetValueCaption(const QString& name, const QString& unit) {
  valueName_ = name;
  valueUnit_ = unit;
}

// The points are in ascending x: only those within the radius across are
// looked at, found by binary search. A point outside the plot area (zoomed
// out of view) is not named.
int SeriesChart::NearestPoint(const QPointF& pixel, double radius) const {
  if (data_->isEmpty()) return -1;
  const QRectF area = QRectF(axisRect()->rect()).adjusted(-1, -1, 1, 1);
  double from = xAxis->pixelToCoord(pixel.x() - radius);
  double to = xAxis->pixelToCoord(pixel.x() + radius);
  if (from > to) std::swap(from, to);
  const auto begin = data_->findBegin(from, false);
  const auto end = data_->findEnd(to, false);
  int best = -1;
  double bestDistance = radius * radius;
  for (auto it = begin; it != end; ++it) {
    if (!std::isfinite(it->key) || !std::isfinite(it->value)) continue;
    const QPointF at(xAxis->coordToPixel(it->key), yAxis->coordToPixel(it->value));
    if (!area.contains(at)) continue;
    const double dx = at.x() - pixel.x();
    const double dy = at.y() - pixel.y();
    const double distance = dx * dx + dy * dy;
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = int(it - data_->constBegin());
    }
  }
  return best;
}

QString SeriesChart::HoverText(const QPointF& pixel) const {
  const int i = NearestPoint(pixel, kHoverRadius);
  if (i < 0) return {};
  const double x = XValue(i);
  QString text = QStringLiteral("T = ") + QString::fromStdString(FormatG6(1000 / x)) +
                 QStringLiteral(" K\n") + valueName_ + QStringLiteral(" = ") +
                 QString::fromStdString(FormatG6(YValue(i)));
  if (!valueUnit_.isEmpty()) text += u' ' + valueUnit_;
  return text;
}

void SeriesChart::ScheduleRedraw() {
  // Not restarted: a steady stream of points still redraws once per frame.
  if (!redrawTimer_.isActive()) redrawTimer_.start();
}

void SeriesChart::OnRedrawTimer() {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  Redraw();
}

void SeriesChart::FlushRedraw() {
  redrawTimer_.stop();
  Redraw();
}

void SeriesChart::showEvent(QShowEvent* event) {
  if (stale_) {
    redrawTimer_.stop();
    Redraw();
  }
  QCustomPlot::showEvent(event);
}

void SeriesChart::Redraw() {
  stale_ = false;
  // The user's range stays while points arrive.
  if (userZoom_) {
    replot(QCustomPlot::rpQueuedRefresh);
    ++redraws_;
    return;
  }
  if (keyMin_ <= keyMax_) {
    QCPRange keys(keyMin_, keyMax_);
    if (keyMin_ == keyMax_) {
      const double d = keyMin_ != 0 ? std::fabs(keyMin_) * 0.05 : 1;
      keys = QCPRange(keyMin_ - d, keyMax_ + d);
    }
    xAxis->setRange(keys);
  }
  if (LeftAxisLogarithmic()) {
    // Whole decades, so that the decade labels are always in view.
    if (positiveMin_ <= positiveMax_) {
      double lower = std::pow(10.0, std::floor(std::log10(positiveMin_)));
      double upper = std::pow(10.0, std::ceil(std::log10(positiveMax_)));
      if (lower == upper) upper *= 10;
      if (std::isfinite(lower) && std::isfinite(upper) && lower > 0) yAxis->setRange(lower, upper);
    }
  } else {
    double lower = valueMin_, upper = valueMax_;
    for (const ChartOverlay* overlay : overlays_) {
      double l, u;
      if (overlay->Shown() && overlay->ValueExtent(l, u)) {
        lower = std::min(lower, l);
        upper = std::max(upper, u);
      }
    }
    if (lower <= upper) {
      QCPRange values(lower, upper);
      if (lower == upper) {
        const double d = lower != 0 ? std::fabs(lower) * 0.05 : 1;
        values = QCPRange(lower - d, upper + d);
      }
      yAxis->setRange(values);
    }
  }
  replot(QCustomPlot::rpQueuedRefresh);
  ++redraws_;
}

}  // namespace olvasti
