// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Settings.h"

#include <cmath>

namespace olvasti {

namespace {

const QString kImageWidthKey = QStringLiteral("chartImage/width");
const QString kImageHeightKey = QStringLiteral("chartImage/height");
const QString kImageDpiKey = QStringLiteral("chartImage/dpi");

// charts/<name>/<option>
QString ChartKey(const QString& chart, const char* option) {
  return QStringLiteral("charts/") + chart + u'/' + QLatin1String(option);
}

}  // namespace

QSettings UserSettings() { return QSettings(QStringLiteral("olvasti"), QStringLiteral("olvasti")); }

QString LanguageKey() { return QStringLiteral("language"); }

std::optional<ImageSize> SavedImageSize() {
  const QSettings settings = UserSettings();
  bool widthOk = false, heightOk = false, dpiOk = false;
  ImageSize size;
  size.Width = settings.value(kImageWidthKey).toInt(&widthOk);
  size.Height = settings.value(kImageHeightKey).toInt(&heightOk);
  size.Dpi = settings.value(kImageDpiKey, size.Dpi).toInt(&dpiOk);
  if (!widthOk || !heightOk || !dpiOk) return std::nullopt;
  return size;
}

void SaveImageSize(const ImageSize& size) {
  QSettings settings = UserSettings();
  settings.setValue(kImageWidthKey, size.Width);
  settings.setValue(kImageHeightKey, size.Height);
  settings.setValue(kImageDpiKey, size.Dpi);
}

ChartOptions SavedChartOptions(const QString& chart, const ChartOptions& defaults) {
  const QSettings settings = UserSettings();
  ChartOptions options;
  options.Logarithmic = settings.value(ChartKey(chart, "logarithmic"), defaults.Logarithmic).toBool();
  options.TemperatureAxis =
      settings.value(ChartKey(chart, "temperatureAxis"), defaults.TemperatureAxis).toBool();
  options.ValueFloorOn = settings.value(ChartKey(chart, "floorOn"), defaults.ValueFloorOn).toBool();
  bool ok = false;
  const double floor = settings.value(ChartKey(chart, "floor"), defaults.ValueFloor).toDouble(&ok);
  // A value edited by hand into something else leaves the default.
  options.ValueFloor = ok && std::isfinite(floor) && floor > 0 ? floor : defaults.ValueFloor;
  return options;
}

void SaveChartOptions(const QString& chart, const ChartOptions& options) {
  QSettings settings = UserSettings();
  settings.setValue(ChartKey(chart, "logarithmic"), options.Logarithmic);
  settings.setValue(ChartKey(chart, "temperatureAxis"), options.TemperatureAxis);
  settings.setValue(ChartKey(chart, "floorOn"), options.ValueFloorOn);
  settings.setValue(ChartKey(chart, "floor"), options.ValueFloor);
}

}  // namespace olvasti
