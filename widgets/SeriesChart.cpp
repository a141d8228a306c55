// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SeriesChart.h"

#include "widgets/SeriesData.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/text/NumberText.h"

namespace olvasti {

namespace {

constexpr int kRedrawIntervalMs = 16;  // one redraw per screen frame at most
// Between two redraws the UI thread is left at least this many times as
// long as the last redraw took, for the points and the user.
constexpr int kRedrawIdleShare = 4;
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

// The decades a logarithmic axis can show. QCustomPlot takes a range only
// while its upper end stays below 1e250 (QCPRange::maxRange), its span above
// 1e-280 (minRange) and upper / lower finite; a span of at most 300 decades
// keeps clear of all three.
constexpr int kHighestTopDecade = 249;
constexpr int kLowestTopDecade = -279;
constexpr int kMostDecades = 300;

double Pow10(double exponent) { return std::pow(10.0, exponent); }

// The whole step nearest to `exact` among 1, 2, 5, 10, 20, 50, ... (nearest
// by ratio), so that about as many ticks as asked for are made.
double RoundStep(double exact) {
  if (!(exact > 1)) return 1;
  const double magnitude = Pow10(std::floor(std::log10(exact)));
  double best = magnitude;
  for (double m : {2.0, 5.0, 10.0})
    if (std::fabs(std::log(m * magnitude / exact)) < std::fabs(std::log(best / exact))) best = m * magnitude;
  return best;
}

// The smallest tick step of at least `step` (m * 10^k, m one of 1, 2, 2.5,
// 5) whose multiples a pattern with `decimals` decimals writes exactly, so
// that no two labels read the same.
double LabelledStep(double step, int decimals) {
  const double unit = Pow10(-decimals);
  if (!(step > unit)) return unit;
  for (int k = int(std::floor(std::log10(step)));; ++k)
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
      const double candidate = m * Pow10(k);
      const bool whole = m != 2.5 || k > -decimals;  // 0.25 is two decimals, 0.025 three
      if (whole && candidate >= step * (1 - 1e-9)) return candidate;
    }
}

// The labels of the left axis, written by the chart's pattern. On a linear
// axis the ticks are spaced so that the pattern's decimals tell them apart.
class PatternTicker : public QCPAxisTicker {
 public:
  explicit PatternTicker(const QString& pattern)
      : pattern_(pattern), decimals_(SeriesChart::PatternDecimals(pattern)) {}

 protected:
  double getTickStep(const QCPRange& range) override {
    const double step = QCPAxisTicker::getTickStep(range);
    return decimals_ < 0 ? step : LabelledStep(step, decimals_);
  }
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override {
    if (pattern_.isEmpty()) return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
    return SeriesChart::FormatLabel(pattern_, tick);
  }

 private:
  QString pattern_;
  int decimals_;
};

// Ticks of a logarithmic axis at whole decades, a round number of decades
// apart, so that about five are labelled whatever the span. (QCustomPlot's
// own log ticker multiplies up from a power that underflows to 0 over a few
// hundred decades, and then makes no tick at all.)
class DecadeTicker : public QCPAxisTickerLog {
 public:
  explicit DecadeTicker(const QString& pattern) : pattern_(pattern) {}

 protected:
  QVector<double> createTickVector(double tickStep, const QCPRange& range) override {
    const double low = std::log10(range.lower);
    const double high = std::log10(range.upper);
    decadeStep_ = 0;
    // Within less than about two decades: QCustomPlot's ticks inside a decade.
    if (!std::isfinite(low) || !std::isfinite(high) || high - low < 1.6)
      return QCPAxisTickerLog::createTickVector(tickStep, range);
    decadeStep_ = RoundStep((high - low) / tickCount());
    QVector<double> ticks;
    for (double k = std::floor(low / decadeStep_) * decadeStep_; k <= high + decadeStep_;
         k += decadeStep_)
      ticks << Pow10(k);
    return ticks;
  }
  int getSubTickCount(double tickStep) override {
    if (decadeStep_ == 0 || decadeStep_ == 1) return QCPAxisTickerLog::getSubTickCount(tickStep);
    return decadeStep_ <= 10 ? int(decadeStep_) - 1 : 0;
  }
  // Between ticks a few decades apart, a sub tick at each decade; between
  // decades, QCustomPlot's 2 to 9.
  QVector<double> createSubTickVector(int subTickCount, const QVector<double>& ticks) override {
    if (decadeStep_ == 0 || decadeStep_ == 1)
      return QCPAxisTickerLog::createSubTickVector(subTickCount, ticks);
    QVector<double> subTicks;
    for (qsizetype i = 0; subTickCount > 0 && i + 1 < ticks.size(); ++i) {
      const double from = std::round(std::log10(ticks[i]));
      for (int j = 1; j <= subTickCount; ++j) subTicks << Pow10(from + j);
    }
    return subTicks;
  }
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override {
    if (pattern_.isEmpty()) return QCPAxisTickerLog::getTickLabel(tick, locale, formatChar, precision);
    return SeriesChart::FormatLabel(pattern_, tick);
  }

 private:
  QString pattern_;
  double decadeStep_ = 0;  // of the last ticks made; 0 for QCustomPlot's own
};

// The automatic range of a logarithmic axis over positive values from
// `least` to `most`: whole decades, so that the decade labels are in view.
// Over more decades than the axis can show, the least values lie below the
// bottom edge.
QCPRange LogarithmicRange(double least, double most) {
  double bottom = std::floor(std::log10(least));
  double top = std::max(std::ceil(std::log10(most)), bottom + 1);
  top = std::clamp(top, double(kLowestTopDecade), double(kHighestTopDecade));
  bottom = std::clamp(bottom, top - kMostDecades, top - 1);
  return QCPRange(Pow10(bottom), Pow10(top));
}

// The tick labels of the top axis at least this many pixels apart, centre
// to centre: half of "1000" and of "500" in the axis font, and a gap.
constexpr double kTemperatureLabelPixels = 32;
// The decades of temperatures the top axis may mark.
constexpr int kLowestTemperatureDecade = -3;
constexpr int kHighestTemperatureDecade = 7;

// Round temperatures where x = 1000/T: the ticks of the top axis.
class TemperatureTicker : public QCPAxisTicker {
 public:
  explicit TemperatureTicker(const QCPAxis* axis) : axis_(axis) {}

 protected:
  QVector<double> createTickVector(double, const QCPRange& range) override {
    QVector<double> ticks;
    // The ticks are made before the layout: a chart drawn at another size
    // (an image) has its new width only in the viewport, less the margins.
    const QCPAxisRect* area = axis_->axisRect();
    const double pixels = axis_->parentPlot()->viewport().width() - (area->outerRect().width() - area->width());
    for (double T : SeriesChart::TemperatureTicks(range.lower, range.upper, pixels))
      ticks.prepend(1000 / T);
    return ticks;
  }
  int getSubTickCount(double) override { return 0; }
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    return QString::number(1000 / tick, 'g', 6);
  }

 private:
  const QCPAxis* axis_;
};

}  // namespace

// The series' line, without the values below the chart's floor: they are
// gaps in the line, as values that are not numbers are.
class SeriesChart::Series : public QCPGraph {
 public:
  Series(QCPAxis* keys, QCPAxis* values) : QCPGraph(keys, values) {}
  std::optional<double> Floor;

 protected:
  void getOptimizedLineData(QVector<QCPGraphData>* lineData, const QCPGraphDataContainer::const_iterator& begin,
                            const QCPGraphDataContainer::const_iterator& end) const override {
    QCPGraph::getOptimizedLineData(lineData, begin, end);
    if (!Floor) return;
    for (QCPGraphData& point : *lineData)
      if (point.value < *Floor) point.value = std::numeric_limits<double>::quiet_NaN();
  }
};

SeriesChart::SeriesChart(QWidget* parent) : QCustomPlot(parent), data_(new SeriesData) {
  // A legend, where a chart shows one, names the lines an overlay puts there.
  setAutoAddPlottableToLegend(false);
  series_ = new Series(xAxis, yAxis);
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
  connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
          &SeriesChart::KeepKeysAboveFloor);
  connect(yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
          &SeriesChart::OnAxisRangeChanged);
  // The top axis, hidden until asked for, follows the bottom one.
  xAxis2->setTicker(QSharedPointer<QCPAxisTicker>(new TemperatureTicker(xAxis2)));
  xAxis2->setLabel(QStringLiteral("T  [K]"));
  connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), xAxis2,
          qOverload<const QCPRange&>(&QCPAxis::setRange));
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
  xAxis2->setLabelFont(font);
  xAxis2->setLabelColor(color);
  for (QCPAxis* axis : {xAxis, yAxis, xAxis2}) {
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
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new DecadeTicker(labelFormat_)));
  } else {
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new PatternTicker(labelFormat_)));
  }
}

QString SeriesChart::FormatLeftLabel(double value) const { return FormatLabel(labelFormat_, value); }

int SeriesChart::PatternDecimals(const QString& pattern) {
  if (pattern.isEmpty() || pattern.contains(u'e', Qt::CaseInsensitive)) return -1;
  const qsizetype dot = pattern.indexOf(u'.');
  if (dot < 0) return 0;
  return int(pattern.mid(dot + 1).count(u'0') + pattern.mid(dot + 1).count(u'#'));
}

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

QColor SeriesChart::LineColour() const { return series_->pen().color(); }

void SeriesChart::SetRunName(const QString& name) {
  if (name == runName_) return;
  runName_ = name;
  emit RunNameChanged();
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

void SeriesChart::SetUserRange(const QCPRange& keys, const QCPRange& values) {
  redrawTimer_.stop();
  xAxis->setRange(keys);
  yAxis->setRange(values);
  userZoom_ = true;
  Redraw();
}

void SeriesChart::SetValueFloor(std::optional<double> floor) {
  series_->Floor = floor;
  ScheduleRedraw();
}

std::optional<double> SeriesChart::ValueFloor() const { return series_->Floor; }

bool SeriesChart::PointShown(int i) const {
  const double x = XValue(i), y = YValue(i);
  return std::isfinite(x) && std::isfinite(y) && !(series_->Floor && y < *series_->Floor);
}

void SeriesChart::SetTemperatureAxisShown(bool shown) {
  xAxis2->setRange(xAxis->range());
  xAxis2->setVisible(shown);
  ScheduleRedraw();
}

bool SeriesChart::TemperatureAxisShown() const { return xAxis2->visible(); }

std::vector<double> SeriesChart::TemperatureTicks(double lower, double upper, double pixels) {
  std::vector<double> chosen;
  if (!(upper > lower) || !(upper > 0) || !(pixels > 0)) return chosen;
  const double least = 1000 / upper;
  const double most = lower > 0 ? 1000 / lower : kInf;
  const double gap = (upper - lower) * kTemperatureLabelPixels / pixels;  // in x
  const int firstDecade = std::max(int(std::floor(std::log10(least))), kLowestTemperatureDecade);
  const int lastDecade = std::isfinite(most) ? std::min(int(std::ceil(std::log10(most))), kHighestTemperatureDecade)
                                             : kHighestTemperatureDecade;
  // Whole decades first, then the halves, fifths and thirds between them;
  // within each, the lowest temperatures first: 1000/T spreads them widest.
  for (double m : {1.0, 5.0, 2.0, 3.0})
    for (int k = firstDecade; k <= lastDecade; ++k) {
      const double T = m * Pow10(k);
      if (T < least || T > most) continue;
      const double x = 1000 / T;
      const bool clear = std::all_of(chosen.begin(), chosen.end(),
                                     [&](double other) { return std::fabs(1000 / other - x) >= gap; });
      if (clear) chosen.push_back(T);
    }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

void SeriesChart::OnAxisRangeChanged() {
  if (userInput_) userZoom_ = true;
}

void SeriesChart::SetKeyFloor(double floor) {
  keyFloor_ = floor;
  KeepKeysAboveFloor(xAxis->range());
}

void SeriesChart::KeepKeysAboveFloor(const QCPRange& keys) {
  // Moved, not cut: a zoom keeps its scale.
  if (keys.lower < keyFloor_) xAxis->setRange(keyFloor_, keyFloor_ + keys.size());
}

void SeriesChart::wheelEvent(QWheelEvent* event) {
  userInput_ = true;
  QCustomPlot::wheelEvent(event);
  userInput_ = false;
}

void SeriesChart::mousePressEvent(QMouseEvent* event) {
  // Ctrl+drag draws the rectangle to zoom to; a plain drag pans.
  const bool box = event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ControlModifier);
  setSelectionRectMode(box ? QCP::srmZoom : QCP::srmNone);
  QCustomPlot::mousePressEvent(event);
}

void SeriesChart::mouseReleaseEvent(QMouseEvent* event) {
  // The rectangle's zoom comes with the release.
  userInput_ = true;
  QCustomPlot::mouseReleaseEvent(event);
  userInput_ = false;
}

void SeriesChart::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_.isEmpty()) return;
  menu_.popup(event->globalPos());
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
  const std::optional<double> floor = series_->Floor;
  for (auto it = begin; it != end; ++it) {
    if (!std::isfinite(it->key) || !std::isfinite(it->value) || (floor && it->value < *floor)) continue;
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

QString SeriesChart::TemperatureLine(double x) {
  return QStringLiteral("T = ") + QString::fromStdString(FormatG6(1000 / x)) + QStringLiteral(" K");
}

QString SeriesChart::HoverText(const QPointF& pixel) const {
  QString text;
  double nearest = kInf;
  if (const int i = NearestPoint(pixel, kHoverRadius); i >= 0) {
    const QPointF at(xAxis->coordToPixel(XValue(i)), yAxis->coordToPixel(YValue(i)));
    nearest = std::hypot(at.x() - pixel.x(), at.y() - pixel.y());
    text = TemperatureLine(XValue(i)) + u'\n' + valueName_ + QStringLiteral(" = ") +
           QString::fromStdString(FormatG6(YValue(i)));
    if (!valueUnit_.isEmpty()) text += u' ' + valueUnit_;
  }
  for (const ChartOverlay* overlay : overlays_) {
    if (!overlay->Shown()) continue;
    double distance = kInf;
    QString overlayText = overlay->NearestText(pixel, kHoverRadius, distance);
    if (!overlayText.isEmpty() && distance < nearest) {
      nearest = distance;
      text = std::move(overlayText);
    }
  }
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
  QElapsedTimer clock;
  clock.start();
  stale_ = false;
  // The user's range stays while points arrive.
  if (!userZoom_) SetAutomaticRange();
  replot(QCustomPlot::rpQueuedRefresh);
  ++redraws_;
  // A chart slow to draw (e.g. many curves) is drawn less often.
  redrawTimer_.setInterval(
      std::max(kRedrawIntervalMs, static_cast<int>(clock.elapsed()) * kRedrawIdleShare));
}

namespace {

// The data's [lower, upper] widened to the extents `extent` gives of the
// overlays shown; a single value padded by 5 % (1 at zero) so that the axis
// has a span; nullopt when there is nothing.
template <typename Extent>
std::optional<QCPRange> RangeWithOverlays(double lower, double upper,
                                          const std::vector<ChartOverlay*>& overlays, Extent extent) {
  for (const ChartOverlay* overlay : overlays) {
    double l, u;
    if (overlay->Shown() && extent(*overlay, l, u)) {
      lower = std::min(lower, l);
      upper = std::max(upper, u);
    }
  }
  if (!(lower <= upper)) return std::nullopt;
  if (lower != upper) return QCPRange(lower, upper);
  const double d = lower != 0 ? std::fabs(lower) * 0.05 : 1;
  return QCPRange(lower - d, upper + d);
}

}  // namespace

void SeriesChart::SetAutomaticRange() {
  if (const auto keys = RangeWithOverlays(keyMin_, keyMax_, overlays_,
                                          [](const ChartOverlay& o, double& l, double& u) { return o.KeyExtent(l, u); }))
    xAxis->setRange(*keys);
  // Values below the floor are not drawn; the least drawn lies at or above it.
  const double floor = series_->Floor.value_or(-kInf);
  if (LeftAxisLogarithmic()) {
    double least = std::max(positiveMin_, floor), most = positiveMax_;
    for (const ChartOverlay* overlay : overlays_) {
      double l, u;
      if (overlay->Shown() && overlay->PositiveValueExtent(l, u)) {
        least = std::min(least, l);
        most = std::max(most, u);
      }
    }
    if (least <= most) yAxis->setRange(LogarithmicRange(least, most));
  } else {
    std::optional<QCPRange> range = RangeWithOverlays(
        std::max(valueMin_, floor), valueMax_, overlays_,
        [](const ChartOverlay& o, double& l, double& u) { return o.ValueExtent(l, u); });
    if (range) {
      QCPRange& values = *range;
      // At least two ticks the labels can tell apart: a range narrower than
      // that widens to the labels' units around it.
      if (const int decimals = PatternDecimals(labelFormat_); decimals >= 0) {
        const double unit = Pow10(-decimals);
        if (std::floor(values.upper / unit) - std::ceil(values.lower / unit) < 1) {
          values.lower = std::floor(values.lower / unit) * unit;
          values.upper = std::max(std::ceil(values.upper / unit) * unit, values.lower + unit);
        }
      }
      yAxis->setRange(values);
    }
  }
}

}  // namespace olvasti
