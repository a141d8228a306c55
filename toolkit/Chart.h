#pragma once
// A chart with one fast line series: AddXY and Clear, a logarithmic or linear
// left axis with a label format pattern, title, footer as the x-axis caption,
// and a gradient background. Appends only mark the chart dirty; redrawing is
// merged by a single-shot timer to at most one redraw per screen frame.

#include <QColor>
#include <QFont>
#include <QTimer>
#include <qcustomplot.h>

namespace olvasti {

class TSeriesData;

class TChart : public QCustomPlot {
  Q_OBJECT
 public:
  explicit TChart(QWidget* parent = nullptr);

  // The first (and only) series.
  void AddXY(double x, double y);
  void Clear();
  int PointCount() const;
  double XValue(int i) const;  // points in ascending x
  double YValue(int i) const;

  void SetTitle(const QString& text, const QFont& font, const QColor& color);
  QString Title() const;
  // Caption under the bottom axis.
  void SetFooter(const QString& text, const QFont& font, const QColor& color);
  QString Footer() const;
  void SetLeftAxisTitle(const QString& text, const QFont& font, const QColor& color);
  void SetAxisLabelFont(const QFont& font, const QColor& color);
  void SetLeftAxisLogarithmic(bool logarithmic);
  bool LeftAxisLogarithmic() const;
  // "#.#e-##", "#.#e-#" (scientific, exponent sign only when negative) or
  // "#0.##" (at least one integer digit, at most two decimals).
  void SetLeftAxisLabelFormat(const QString& pattern);
  QString LeftAxisLabelFormat() const { return labelFormat_; }
  // Text of one left-axis label under the current format.
  QString FormatLeftLabel(double value) const;
  // The same for any pattern of the forms above.
  static QString FormatLabel(const QString& pattern, double value);
  void SetLine(const QColor& color, int width);
  void SetGradient(const QColor& top, const QColor& bottom);

  // Redraws still owed to appends; a test can force them out. A hidden chart
  // (on a tab not shown) defers its redraw until it is shown again.
  bool RedrawPending() const { return redrawTimer_.isActive(); }
  void FlushRedraw();
  int RedrawCount() const { return redraws_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ScheduleRedraw();
  void OnRedrawTimer();
  void Redraw();
  void InstallLeftTicker();

  QCPGraph* series_;
  QSharedPointer<TSeriesData> data_;
  // Extent of the finite points, kept up to date by AddXY so that a redraw
  // need not scan the series.
  double keyMin_, keyMax_, valueMin_, valueMax_, positiveMin_, positiveMax_;
  bool stale_ = false;  // points arrived while hidden
  QCPTextElement* title_ = nullptr;
  QString labelFormat_;
  QTimer redrawTimer_;
  int redraws_ = 0;
};

}  // namespace olvasti
