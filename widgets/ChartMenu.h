// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu a right-click opens on a chart: copy the image, save it (the
// owner answers SaveImageRequested with the export's dialogs), the
// automatic range again, a logarithmic or linear y axis where the chart
// offers both, axis ranges typed in, the temperature axis at the top, and a
// floor below which values are not drawn where the chart offers one. The
// options are kept between starts under the chart's object name. Items
// others add to the chart's menu (the activation span) stay in it.

#include <QAction>
#include <QObject>
#include <QStringList>

#include <variant>

#include "core/text/Message.h"
#include "widgets/SeriesChart.h"
#include "widgets/Settings.h"

namespace olvasti {

// What a chart's menu offers beyond the items of every chart.
struct ChartMenuChoices {
  // Both scales of y make sense; the left axis' label patterns on each.
  bool ScaleChoice = false;
  QString LogarithmicFormat;
  QString LinearFormat;
  // Values below a typed floor may be left undrawn (densities).
  bool FloorChoice = false;
  // The chart as it is set up.
  ChartOptions Defaults;
};

// The typed ranges of the axes, checked.
struct AxisRanges {
  QCPRange Keys;
  QCPRange Values;
};

// x from, x to, y from, y to as typed: numbers, each from below its to, x
// not below `keyFloor`, y positive on a logarithmic axis, a span the axes
// can show; else the message that says what will do.
std::variant<AxisRanges, Message> ReadAxisRanges(const QStringList& texts, bool logarithmic, double keyFloor);
// A positive number; else the message.
std::variant<double, Message> ReadValueFloor(const QString& text);

class ChartMenu : public QObject {
  Q_OBJECT
 public:
  // Fills `chart`'s menu, which owns this, and sets the options saved for
  // it (the defaults when none are).
  ChartMenu(SeriesChart* chart, const ChartMenuChoices& choices);

  SeriesChart* Chart() const { return chart_; }
  QAction* CopyAction() const { return copy_; }
  QAction* SaveAction() const { return save_; }
  QAction* ResetAction() const { return reset_; }
  QAction* LogarithmicAction() const { return logarithmic_; }  // null without the choice
  QAction* RangesAction() const { return ranges_; }
  QAction* TemperatureAxisAction() const { return temperatureAxis_; }
  QAction* FloorAction() const { return floor_; }  // null without the choice

  const ChartOptions& Options() const { return options_; }
  // Shows the options on the chart and in the menu, and saves them.
  void SetOptions(const ChartOptions& options);
  // Shows the chart as it is set up, saving nothing (the settings were reset).
  void ShowDefaults() { Apply(choices_.Defaults); }

  // What the items do.
  void CopyImage();
  void AskAxisRanges();
  void AskFloor();

 signals:
  void SaveImageRequested();

 private:
  void Apply(const ChartOptions& options);
  void ShowFloorText();

  SeriesChart* chart_;
  ChartMenuChoices choices_;
  ChartOptions options_;
  QAction* copy_;
  QAction* save_;
  QAction* reset_;
  QAction* logarithmic_ = nullptr;
  QAction* ranges_;
  QAction* temperatureAxis_;
  QAction* floor_ = nullptr;
};

}  // namespace olvasti
