// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings kept between starts (QSettings:
// ~/.config/olvasti/olvasti.conf): the one home of their keys. The
// language has its own reader beside this (LanguageSetting.h); the window
// keeps the statistics chosen, its place and size with its splitter, and
// the last folders of Open, Save and the two exports; the charts their
// menu's options; the image export its size.

#include <optional>

#include <QByteArray>

#include <QSettings>
#include <QString>

#include "core/physics/Model.h"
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

struct WindowSettings {
  std::optional<Statistics> CarrierStatistics;  // nullopt: none saved
  QByteArray Geometry;                          // QWidget::saveGeometry; empty: none saved
  QByteArray SplitterState;                     // QSplitter::saveState; empty: none saved
  // Empty where none was saved.
  QString OpenFolder;
  QString SaveFolder;
  QString CsvFolder;
  QString ImageFolder;

  bool operator==(const WindowSettings&) const = default;
};

// What was saved; a value that is not one of ours reads as none saved.
WindowSettings LoadWindowSettings();
void SaveWindowSettings(const WindowSettings& settings);
// Removes every setting but the language (the window's, the chart options
// and the image size), so that the next start is a first one. The language
// stays: it has its own menu, and takes effect only at a start.
void ResetSettings();

// The folder of a file's path, as saved; empty for an empty path.
QString FolderOf(const QString& path);
// The name a file dialog is offered to open in `folder` with no name typed;
// empty for no folder.
QString NameInFolder(const QString& folder);

}  // namespace olvasti
