// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SpanSelection.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace olvasti {

namespace {

// A press and release closer than this is a click, not a pick.
constexpr double kLeastPickPixels = 3;
// Caption text has a fixed pixel size, not the chart font's size, so CaptionRect and draw measure
// and paint the same box whatever the chart's font is.
constexpr int kCaptionPixels = 12;
constexpr double kCaptionGap = 6;  // pixels between the line and its caption
constexpr double kCaptionPadding = 3;
// The pick being dragged is shaded more strongly than a span already picked (alpha 70 against 40),
// so the two can be told apart.
const QColor kPickShade(255, 170, 0, 70);
const QColor kSpanShade(255, 170, 0, 40);
const QColor kLineColor(0, 0, 0);
constexpr double kLineWidth = 1.5;
// Pieces of the line on a linear axis, where it is a curve.
constexpr int kCurvePieces = 64;
const QColor kCaptionBackground(255, 255, 255, 225);
const QColor kCaptionFrame(120, 120, 120);

}  // namespace

SpanSelection::SpanSelection(SeriesChart* chart, const QString& menuText)
    : QCPLayerable(chart), chart_(chart), armAction_(chart->ContextMenu()->addAction(menuText)) {
  // The menu item only arms the selection; the span itself comes from the next left drag in the
  // plot area.
  connect(armAction_, &QAction::triggered, this, &SpanSelection::Arm);
  // The filter sees the chart's mouse and key events before the chart does, so a press it takes
  // for a pick does not also start the chart's own panning.
  chart->installEventFilter(this);
  chart->AttachOverlay(this);
}

void SpanSelection::Arm() {
  armed_ = true;
  // The cursor is the only sign on screen that the selection is armed; EndPick restores it.
  chart_->setCursor(Qt::SplitHCursor);
}

void SpanSelection::EndPick() {
  armed_ = false;
  picking_ = false;
  chart_->unsetCursor();
  chart_->ScheduleRedraw();
}

// Any line, caption or note from an earlier span is dropped, because it was read off that span and
// not this one.
void SpanSelection::Select(double from, double to) {
  hasSpan_ = true;
  from_ = std::min(from, to);
  to_ = std::max(from, to);
  lineShown_ = false;
  caption_.clear();
  chart_->ScheduleRedraw();
  emit SpanChosen(from_, to_);
}

bool SpanSelection::Span(double& from, double& to) const {
  if (!hasSpan_) return false;
  from = from_;
  to = to_;
  return true;
}

void SpanSelection::ShowLine(const QPointF& from, const QPointF& to, const QString& caption) {
  lineShown_ = true;
  lineFrom_ = from;
  lineTo_ = to;
  caption_ = caption;
  chart_->ScheduleRedraw();
}

void SpanSelection::ShowNote(const QString& note) {
  lineShown_ = false;
  caption_ = note;
  chart_->ScheduleRedraw();
}

void SpanSelection::ClearPoints() {
  hasSpan_ = false;
  lineShown_ = false;
  caption_.clear();
  // EndPick is called only when a pick or an arm is pending, so a plain clear does not reset the
  // cursor.
  if (picking_ || armed_) EndPick();
}

double SpanSelection::KeyAt(double pixelX) const {
  const QCPRange range = chart_->xAxis->range();
  // Clamped to the visible range, so a drag past the plot's edge stops at the axis' end and does
  // not run on beyond it.
  return std::clamp(chart_->xAxis->pixelToCoord(pixelX), range.lower, range.upper);
}

bool SpanSelection::eventFilter(QObject* watched, QEvent* event) {
  if (watched != chart_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const bool shift = mouse->modifiers().testFlag(Qt::ShiftModifier);
      // A press starts a pick only with the left button, Shift or an armed selection, and inside
      // the axis rectangle; any other press goes on to the chart.
      if (mouse->button() != Qt::LeftButton || !(shift || armed_) ||
          !chart_->axisRect()->rect().contains(mouse->position().toPoint()))
        return false;
      picking_ = true;
      anchorPixel_ = mouse->position().x();
      anchor_ = current_ = KeyAt(anchorPixel_);
      chart_->ScheduleRedraw();
      return true;
    }
    case QEvent::MouseMove: {
      if (!picking_) return false;
      current_ = KeyAt(static_cast<QMouseEvent*>(event)->position().x());
      chart_->ScheduleRedraw();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // While picking, a release of another button is swallowed, and the pick goes on.
      if (!picking_ || mouse->button() != Qt::LeftButton) return picking_;
      current_ = KeyAt(mouse->position().x());
      // Whether it was a drag is judged in pixels from the press, not in x, so the 3-pixel
      // threshold holds at any zoom.
      const bool dragged = std::fabs(mouse->position().x() - anchorPixel_) >= kLeastPickPixels;
      // EndPick runs before Select, which disarms the selection: an armed selection is good for
      // one drag, and a click alone both disarms it and drops the pick.
      EndPick();
      if (dragged) Select(anchor_, current_);
      return true;
    }
    case QEvent::MouseButtonDblClick:
      // The second press of a double-click while picking is part of the pick.
      return picking_;
    case QEvent::ContextMenu:
      // The chart's menu, unless a pick is under way.
      return picking_;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !(picking_ || armed_))
        return false;
      EndPick();
      return true;
    default: return false;
  }
}

void SpanSelection::applyDefaultAntialiasingHint(QCPPainter* painter) const {
  painter->setAntialiasing(true);
}

QRect SpanSelection::clipRect() const { return chart_->axisRect()->rect(); }

namespace {

QFont CaptionFont(const QFont& base) {
  QFont font = base;
  font.setPixelSize(kCaptionPixels);
  return font;
}

}  // namespace

// Above the middle of the line, or below it where there is no room above;
// a note at the top of the span. Kept within the plot area.
QRectF SpanSelection::CaptionRect() const {
  if (!hasSpan_ || caption_.isEmpty()) return {};
  const QRectF area = chart_->axisRect()->rect();
  const QFontMetricsF metrics(CaptionFont(chart_->font()));
  const double pad = kCaptionPadding;
  // Text is wrapped to the plot width less four paddings (the box's own two and the two margins
  // kept by the clamp below), and never to less than one pixel.
  QRectF box = metrics.boundingRect(QRectF(0, 0, std::max(area.width() - 4 * pad, 1.0), area.height()),
                                    Qt::TextWordWrap, caption_);
  box.adjust(-pad, -pad, pad, pad);
  QCPAxis* x = chart_->xAxis;
  QCPAxis* y = chart_->yAxis;
  if (lineShown_) {
    const QPointF a(x->coordToPixel(lineFrom_.x()), y->coordToPixel(lineFrom_.y()));
    const QPointF b(x->coordToPixel(lineTo_.x()), y->coordToPixel(lineTo_.y()));
    const QPointF middle = (a + b) / 2;
    box.moveCenter(QPointF(middle.x(), middle.y() - kCaptionGap - box.height() / 2));
    // Moved below the middle when the box would stick out above the plot, e.g. for a line near the
    // top edge.
    if (box.top() < area.top()) box.moveTop(middle.y() + kCaptionGap);
  } else {
    box.moveCenter(QPointF((x->coordToPixel(from_) + x->coordToPixel(to_)) / 2, 0));
    box.moveTop(area.top() + kCaptionGap);
  }
  // The upper bound is kept no smaller than the lower one, so a box wider than the plot stays at
  // its left margin rather than leaving std::clamp with bounds in the wrong order.
  box.moveLeft(std::clamp(box.left(), area.left() + pad, std::max(area.right() - pad - box.width(), area.left() + pad)));
  box.moveTop(std::clamp(box.top(), area.top() + pad, std::max(area.bottom() - pad - box.height(), area.top() + pad)));
  return box;
}

void SpanSelection::draw(QCPPainter* painter) {
  const QRectF area = chart_->axisRect()->rect();
  QCPAxis* x = chart_->xAxis;
  const auto shade = [&](double from, double to, const QColor& color) {
    const double left = std::min(x->coordToPixel(from), x->coordToPixel(to));
    const double right = std::max(x->coordToPixel(from), x->coordToPixel(to));
    // A width of at least one pixel keeps a span whose ends are equal visible.
    painter->fillRect(QRectF(left, area.top(), std::max(right - left, 1.0), area.height()), color);
  };
  if (picking_) {
    shade(anchor_, current_, kPickShade);
    // While a pick is being dragged, only it is drawn; the old span, its line and caption come
    // back if the pick is given up.
    return;
  }
  if (!hasSpan_) return;
  shade(from_, to_, kSpanShade);
  if (lineShown_) {
    painter->setPen(QPen(kLineColor, kLineWidth));
    QCPAxis* y = chart_->yAxis;
    // A line of ln y against x: straight on a logarithmic axis, a curve
    // through y = y0 (y1/y0)^t on a linear one.
    const bool curve = !chart_->LeftAxisLogarithmic() && lineFrom_.y() > 0 && lineTo_.y() > 0;
    QPolygonF line;
    for (int i = 0, pieces = curve ? kCurvePieces : 1; i <= pieces; ++i) {
      const double t = double(i) / pieces;
      const double key = lineFrom_.x() + t * (lineTo_.x() - lineFrom_.x());
      // E.g. from y 1 to y 100, t = 0.5 gives 1 × 100^0.5 = 10, the geometric midpoint, which lies
      // halfway on a log axis.
      const double value = curve ? lineFrom_.y() * std::pow(lineTo_.y() / lineFrom_.y(), t)
                                 : lineFrom_.y() + t * (lineTo_.y() - lineFrom_.y());
      line << QPointF(x->coordToPixel(key), y->coordToPixel(value));
    }
    painter->drawPolyline(line);
  }
  const QRectF box = CaptionRect();
  if (box.isEmpty()) return;
  painter->setPen(QPen(kCaptionFrame, 1));
  painter->setBrush(kCaptionBackground);
  painter->drawRect(box);
  // The text pen is set after the frame has been drawn, because the frame's pen would otherwise
  // colour the caption.
  painter->setPen(kLineColor);
  painter->setFont(CaptionFont(chart_->font()));
  painter->drawText(box.adjusted(kCaptionPadding, kCaptionPadding, -kCaptionPadding, -kCaptionPadding),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, caption_);
}

}  // namespace olvasti
