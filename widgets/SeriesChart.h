// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart with one fast line series: Append and Clear, a logarithmic or linear
// left axis with a label format pattern (a logarithmic one labels a handful of
// whole decades over any span it can show, a linear one only ticks its
// pattern tells apart), title, footer as the x-axis caption,
// and a gradient background. Appends only mark the chart dirty; redrawing is
// merged by a single-shot timer to at most one redraw per screen frame, and
// fewer for a chart slow to draw.
// The mouse wheel zooms, a drag pans both axes and a drag with Ctrl held
// zooms to the rectangle it draws; while the user's range is in force,
// redraws leave the axes alone; a double-click gives the automatic range
// back. Hovering shows the nearest point of the series in a tooltip. A
// right-click opens the chart's menu, whose items others add (ChartMenu).
// On request a second x axis at the top marks round temperatures, and
// values below a floor are left undrawn.

#include <QColor>
#include <QFont>
#include <QMenu>
#include <QTimer>
#include <limits>
#include <optional>
#include <vector>
#include <qcustomplot.h>

namespace olvasti {

class SeriesData;

// Lines drawn over a chart beside its series (e.g. band edges). The chart
// empties them with its series, and takes their values into its automatic
// range while they are shown.
class ChartOverlay {
 public:
  virtual ~ChartOverlay() = default;
  virtual void ClearPoints() = 0;
  virtual bool Shown() const = 0;
  // False when there is nothing to draw.
  virtual bool ValueExtent(double& lower, double& upper) const = 0;
  // The x it spans, for an overlay whose points are its own (not those of
  // the series); false when it takes no part in the x range.
  virtual bool KeyExtent(double& /*lower*/, double& /*upper*/) const { return false; }
  // For a logarithmic axis: the least and greatest positive value it draws
  // in the chart's present x range; false when it takes no part.
  virtual bool PositiveValueExtent(double& /*lower*/, double& /*upper*/) const { return false; }
  // For the hover text: the point of the overlay's own nearest to a pixel,
  // within `radius` pixels, as "T = 300 K\nname = value"; empty when none
  // is that near. `distance` is set to its distance in pixels.
  virtual QString NearestText(const QPointF& /*pixel*/, double /*radius*/, double& /*distance*/) const {
    return {};
  }
};

class SeriesChart : public QCustomPlot {
  Q_OBJECT
 public:
  explicit SeriesChart(QWidget* parent = nullptr);

  // The first (and only) series.
  void Append(double x, double y);
  void Clear();
  // Room for a run of `points` points, taken before its first: the series
  // grows into it without moving, and no further.
  void Reserve(int points);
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
  // The most decimals a fixed-point pattern writes ("#0.##": 2); -1 for an
  // exponent pattern or none. A linear axis steps its ticks by multiples of
  // that many decimals, so that no two labels read the same.
  static int PatternDecimals(const QString& pattern);
  // The bottom axis never shows keys below `floor` (1000/T is never
  // negative): a zoom or pan that would is moved up to it.
  void SetKeyFloor(double floor);
  double KeyFloor() const { return keyFloor_; }
  // Values below `floor` are not drawn, named or taken into the automatic
  // range (densities below 1 cm^-3, say); nullopt draws every value.
  void SetValueFloor(std::optional<double> floor);
  std::optional<double> ValueFloor() const;
  // Point i is drawn: finite and not below the value floor.
  bool PointShown(int i) const;

  // A second x axis at the top, off at first: round temperatures T in K
  // (1000, 500, 300, 200, 100, 50 ...) where x = 1000/T.
  void SetTemperatureAxisShown(bool shown);
  bool TemperatureAxisShown() const;
  // The temperatures the top axis marks over x from `lower` to `upper`
  // drawn `pixels` long, ascending: m * 10^k (m = 1, 2, 3, 5), thinned so
  // that no two labels meet, whole decades kept first.
  static std::vector<double> TemperatureTicks(double lower, double upper, double pixels);
  void SetLine(const QColor& color, int width);
  QColor LineColour() const;
  // The name of the run the series shows, as a legend of several runs
  // names it ("Si P 1e15 (MB)"); empty when no run is named (the batch
  // images, a cleared chart).
  void SetRunName(const QString& name);
  QString RunName() const { return runName_; }
  void SetGradient(const QColor& top, const QColor& bottom);

  // Not owned: an overlay is a plottable of this chart, which deletes it.
  void AttachOverlay(ChartOverlay* overlay);

  // The user's range (wheel zoom, drag pan) is in force.
  bool UserZoom() const { return userZoom_; }
  // As a zoom or pan by the user leaves it; a test sets the axes and this.
  void SetUserZoom(bool on) { userZoom_ = on; }
  // The automatic range again, at once (what a double-click does).
  void ResetZoom();
  // The user's range, set as a zoom sets it.
  void SetUserRange(const QCPRange& keys, const QCPRange& values);

  // The menu a right-click opens; empty menus are not opened.
  QMenu* ContextMenu() { return &menu_; }

  // Name and unit of y in the hover text, e.g. "n", "cm^-3".
  void SetValueCaption(const QString& name, const QString& unit);
  QString ValueUnit() const { return valueUnit_; }
  // Index of the point nearest to a pixel position, within `radius` pixels;
  // -1 when none is that near.
  int NearestPoint(const QPointF& pixel, double radius) const;
  // "T = 300 K\nn = 1.45e+10 cm^-3" for the point nearest to the position,
  // of the series or of an overlay with points of its own; empty when no
  // point is near.
  QString HoverText(const QPointF& pixel) const;
  // The hover text's first line for a point at x = 1000/T: "T = 300 K".
  static QString TemperatureLine(double x);

  // Redraws still owed to appends; a test can force them out. A hidden chart
  // (on a tab not shown) defers its redraw until it is shown again.
  bool RedrawPending() const { return redrawTimer_.isActive(); }
  void FlushRedraw();
  int RedrawCount() const { return redraws_; }
  // Marks the chart for the next coalesced redraw.
  void ScheduleRedraw();

 signals:
  // Clear has emptied the series.
  void Cleared();
  // SetRunName gave the series another name.
  void RunNameChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void OnAxisRangeChanged();
  void KeepKeysAboveFloor(const QCPRange& keys);
  void OnRedrawTimer();
  void Redraw();
  // The axes' ranges over the points and the overlays shown.
  void SetAutomaticRange();
  void InstallLeftTicker();

  class Series;
  Series* series_;
  QSharedPointer<SeriesData> data_;
  // Extent of the finite points, kept up to date by Append so that a redraw
  // need not scan the series.
  double keyMin_, keyMax_, valueMin_, valueMax_, positiveMin_, positiveMax_;
  bool stale_ = false;  // points arrived while hidden
  QCPTextElement* title_ = nullptr;
  QString labelFormat_;
  QTimer redrawTimer_;
  int redraws_ = 0;
  std::vector<ChartOverlay*> overlays_;
  bool userZoom_ = false;
  double keyFloor_ = -std::numeric_limits<double>::infinity();
  bool userInput_ = false;  // a wheel or drag event is being handled
  QString valueName_;
  QString valueUnit_;
  QString runName_;
  QMenu menu_;
};

}  // namespace olvasti
