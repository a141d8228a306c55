// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Settings.h"

#include <cmath>
#include <QDir>
#include <QFileInfo>
#include <array>

#include "core/npfile/NpFormat.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

// Chart-image size keys, read and written together by SavedImageSize and SaveImageSize and removed
// by ResetSettings.
const QString kImageWidthKey = QStringLiteral("chartImage/width");
const QString kImageHeightKey = QStringLiteral("chartImage/height");
const QString kImageDpiKey = QStringLiteral("chartImage/dpi");

// charts/<name>/<option>
QString ChartKey(const QString& chart, const char* option) {
  // Every chart's options live under the "charts" group, e.g. ChartKey(c, "floor") gives "charts/"
  // + c + "/floor", so ResetSettings can drop them all with one remove of that group.
  return QStringLiteral("charts/") + chart + u'/' + QLatin1String(option);
}

const QString kStatisticsKey = QStringLiteral("window/statistics");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kSplitterKey = QStringLiteral("window/splitter");
const QString kOpenFolderKey = QStringLiteral("folders/open");
const QString kSaveFolderKey = QStringLiteral("folders/save");
const QString kCsvFolderKey = QStringLiteral("folders/csv");
const QString kImageFolderKey = QStringLiteral("folders/image");

// ResetSettings removes the window's keys through this list, so a new window key must be added
// here too, or a reset leaves it behind.
const std::array<const QString*, 7> kKeys{&kStatisticsKey, &kGeometryKey,   &kSplitterKey, &kOpenFolderKey,
                                          &kSaveFolderKey, &kCsvFolderKey, &kImageFolderKey};

// The words of the .n_p file's statistics section.
std::optional<Statistics> StatisticsOfWord(const QString& word) {
  // Only the file format's exact tokens match; any other stored word reads as nullopt, the same as
  // nothing saved.
  if (word == Q(kBoltzmannToken)) return Statistics::Boltzmann;
  if (word == Q(kFermiDiracToken)) return Statistics::FermiDirac;
  return std::nullopt;
}

QString WordOf(Statistics statistics) {
  // Any value other than FermiDirac is written as the Boltzmann token.
  return Q(statistics == Statistics::FermiDirac ? kFermiDiracToken : kBoltzmannToken);
}

}  // namespace

// Every reader and writer here opens the store through this, so all share one file.
QSettings UserSettings() { return QSettings(QStringLiteral("olvasti"), QStringLiteral("olvasti")); }

QString LanguageKey() { return QStringLiteral("language"); }

std::optional<ImageSize> SavedImageSize() {
  const QSettings settings = UserSettings();
  bool widthOk = false, heightOk = false, dpiOk = false;
  ImageSize size;
  // A missing key gives an invalid QVariant, whose toInt clears the ok flag, so width and height
  // must both have been saved.
  size.Width = settings.value(kImageWidthKey).toInt(&widthOk);
  size.Height = settings.value(kImageHeightKey).toInt(&heightOk);
  // Dpi falls back to ImageSize's own default when not saved, but a saved dpi that is not a number
  // still fails.
  size.Dpi = settings.value(kImageDpiKey, size.Dpi).toInt(&dpiOk);
  // All three must parse, or the caller gets no saved size at all.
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
  // Unlike the flags, the floor is checked before use, because a bad floor would reach the chart
  // as a value floor.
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

WindowSettings LoadWindowSettings() {
  const QSettings s = UserSettings();
  WindowSettings w;
  w.CarrierStatistics = StatisticsOfWord(s.value(kStatisticsKey).toString());
  w.Geometry = s.value(kGeometryKey).toByteArray();
  w.SplitterState = s.value(kSplitterKey).toByteArray();
  w.OpenFolder = s.value(kOpenFolderKey).toString();
  w.SaveFolder = s.value(kSaveFolderKey).toString();
  w.CsvFolder = s.value(kCsvFolderKey).toString();
  w.ImageFolder = s.value(kImageFolderKey).toString();
  return w;
}

void SaveWindowSettings(const WindowSettings& w) {
  QSettings s = UserSettings();
  // A field with nothing to save removes its key, so a cleared folder or statistics does not leave
  // an older value to be loaded again.
  const auto put = [&s](const QString& key, const QVariant& value, bool given) {
    if (given) {
      s.setValue(key, value);
    } else {
      s.remove(key);
    }
  };
  // The empty string is never written: with no statistics, given is false and the key is removed.
  put(kStatisticsKey, w.CarrierStatistics ? WordOf(*w.CarrierStatistics) : QString(),
      w.CarrierStatistics.has_value());
  put(kGeometryKey, w.Geometry, !w.Geometry.isEmpty());
  put(kSplitterKey, w.SplitterState, !w.SplitterState.isEmpty());
  put(kOpenFolderKey, w.OpenFolder, !w.OpenFolder.isEmpty());
  put(kSaveFolderKey, w.SaveFolder, !w.SaveFolder.isEmpty());
  put(kCsvFolderKey, w.CsvFolder, !w.CsvFolder.isEmpty());
  put(kImageFolderKey, w.ImageFolder, !w.ImageFolder.isEmpty());
}

void ResetSettings() {
  QSettings s = UserSettings();
  for (const QString* key : kKeys) s.remove(*key);
  for (const QString* key : {&kImageWidthKey, &kImageHeightKey, &kImageDpiKey}) s.remove(*key);
  // Removing the group drops every chart's options at once; the language key sits outside every
  // removed key and survives.
  s.remove(QStringLiteral("charts"));
}

QString FolderOf(const QString& path) {
  // The directory holding the file, e.g. "/home/u/a.n_p" gives "/home/u"; a relative path is
  // resolved against the current directory.
  return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// QDir::absolutePath has no trailing separator, so one is added: "/data" gives "/data/".
QString NameInFolder(const QString& folder) {
  // A path ending in the separator: the dialog opens the folder with no name.
  return folder.isEmpty() ? QString() : QDir(folder).absolutePath() + u'/';
}

}  // namespace olvasti
