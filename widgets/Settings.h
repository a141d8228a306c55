// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings kept between starts (QSettings:
// ~/.config/olvasti/olvasti.conf): the one home of their keys. The language
// has its own reader beside this (LanguageSetting.h).

#include <optional>

#include <QSettings>
#include <QString>

#include "widgets/ChartImageWriter.h"

namespace olvasti {

// The settings of this program for the user.
QSettings UserSettings();

// The language chosen in the window's menu: "ja" or "en".
QString LanguageKey();

// The size last asked for a chart image in the window.
std::optional<ImageSize> SavedImageSize();
void SaveImageSize(const ImageSize& size);

// What the chart menu sets on one chart. The defaults are the charts' look
// as the window first shows them.
struct ChartOptions {
  bool Logarithmic = false;
  bool TemperatureAxis = false;
  bool ValueFloorOn = false;
  double ValueFloor = 1;
  friend bool operator==(const ChartOptions&, const ChartOptions&) = default;
};
// The options saved for the chart named `chart` (its object name), each
// not saved taken from `defaults`.
ChartOptions SavedChartOptions(const QString& chart, const ChartOptions& defaults);
void SaveChartOptions(const QString& chart, const ChartOptions& options);

}  // namespace olvasti
