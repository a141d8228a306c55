// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window keeps between starts in the user's settings (QSettings:
// ~/.config/olvasti/olvasti.conf, beside the language): the statistics
// chosen, the window's place and size with its splitter, and the last
// folders of Open, Save and the two exports. The one home of their keys.

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <optional>

#include "core/physics/Model.h"

namespace olvasti {

// The user's settings file of the program.
QSettings UserSettings();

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
// Removes every value above, so that the next start is a first one. The
// language stays: it has its own menu, and takes effect only at a start.
void ResetWindowSettings();

// The folder of a file's path, as saved; empty for an empty path.
QString FolderOf(const QString& path);
// The name a file dialog is offered to open in `folder` with no name typed;
// empty for no folder.
QString NameInFolder(const QString& folder);

}  // namespace olvasti
