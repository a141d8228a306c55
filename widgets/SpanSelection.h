// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A span of x picked on a chart with the mouse, and what is read off it:
// a straight line with a caption beside it, or a note instead. A drag with
// Shift held picks a span (a plain drag still pans), and so does the next
// plain drag after this item of the chart's menu arms the selection; Esc
// or a click without a drag gives the pick up. The span is shaded while it
// is picked and after. A new span replaces the old one with its line; the
// chart's Clear takes them away.

#include <QAction>
#include <QPointF>
#include <QString>

#include "widgets/SeriesChart.h"

namespace olvasti {

class SpanSelection : public QCPLayerable, public ChartOverlay {
  Q_OBJECT
 public:
  // Over `chart`, which owns it; `menuText` names its item in the chart's menu.
  SpanSelection(SeriesChart* chart, const QString& menuText);

  // What the menu item does: the next drag picks a span.
  void Arm();
  bool Armed() const { return armed_; }
  QAction* ArmAction() const { return armAction_; }

  // Picks the span from `from` to `to` (in either order) as a drag would.
  void Select(double from, double to);
  // The span picked, ascending x; false when there is none.
  bool Span(double& from, double& to) const;

  // What was read off the span: a line between two points in the chart's
  // coordinates, straight on a logarithmic axis (and so the same curve of
  // y on a linear one), with its caption; or a note without a line.
  void ShowLine(const QPointF& from, const QPointF& to, const QString& caption);
  void ShowNote(const QString& note);
  bool LineShown() const { return hasSpan_ && lineShown_; }
  QPointF LineFrom() const { return lineFrom_; }
  QPointF LineTo() const { return lineTo_; }
  // The line's caption or the note; empty when neither is shown.
  QString Caption() const { return hasSpan_ ? caption_ : QString(); }
  // Where the caption or note is drawn, in the chart's pixels; empty when none.
  QRectF CaptionRect() const;

  // ChartOverlay: neither the span nor the line takes part in the range.
  void ClearPoints() override;
  bool Shown() const override { return hasSpan_; }
  bool ValueExtent(double&, double&) const override { return false; }

 signals:
  // A span was picked, ascending x.
  void SpanChosen(double from, double to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
  void draw(QCPPainter* painter) override;
  QRect clipRect() const override;

 private:
  // x of a pixel column, within the axis' range.
  double KeyAt(double pixelX) const;
  void EndPick();

  SeriesChart* chart_;
  QAction* armAction_;
  bool armed_ = false;
  bool picking_ = false;
  double anchor_ = 0;   // where the drag began
  double current_ = 0;  // where it is now
  double anchorPixel_ = 0;
  bool hasSpan_ = false;
  double from_ = 0;
  double to_ = 0;
  bool lineShown_ = false;
  QPointF lineFrom_;
  QPointF lineTo_;
  QString caption_;
};

}  // namespace olvasti
