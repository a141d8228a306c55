// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowSettings.h"

#include <QDir>
#include <QFileInfo>

#include <array>

#include "core/npfile/NpFormat.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

const QString kStatisticsKey = QStringLiteral("window/statistics");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kSplitterKey = QStringLiteral("window/splitter");
const QString kOpenFolderKey = QStringLiteral("folders/open");
const QString kSaveFolderKey = QStringLiteral("folders/save");
const QString kCsvFolderKey = QStringLiteral("folders/csv");
const QString kImageFolderKey = QStringLiteral("folders/image");

// ResetWindowSettings removes exactly these keys, so a new key has to be added here too or a reset
// leaves it behind.
const std::array<const QString*, 7> kKeys{&kStatisticsKey, &kGeometryKey,   &kSplitterKey, &kOpenFolderKey,
                                          &kSaveFolderKey, &kCsvFolderKey, &kImageFolderKey};

// The words of the .n_p file's statistics section.
std::optional<Statistics> StatisticsOfWord(const QString& word) {
  // Any other word, including the empty string from a missing key, gives nullopt, so the value
  // reads as none saved.
  if (word == Q(kBoltzmannToken)) return Statistics::Boltzmann;
  if (word == Q(kFermiDiracToken)) return Statistics::FermiDirac;
  return std::nullopt;
}

QString WordOf(Statistics statistics) {
  // Every value other than FermiDirac is written with the Boltzmann word.
  return Q(statistics == Statistics::FermiDirac ? kFermiDiracToken : kBoltzmannToken);
}

}  // namespace

// The organization and application names are both "olvasti". Every caller therefore opens the same
// settings file.
QSettings UserSettings() { return QSettings(QStringLiteral("olvasti"), QStringLiteral("olvasti")); }

WindowSettings LoadWindowSettings() {
  const QSettings s = UserSettings();
  WindowSettings w;
  // An absent key gives an invalid QVariant, which converts to an empty string or byte array, so
  // it reads as none saved.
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
  // A value that is not given removes its key rather than writing an empty value. Clearing a field
  // then erases what was saved instead of leaving an old value behind.
  const auto put = [&s](const QString& key, const QVariant& value, bool given) {
    if (given) {
      s.setValue(key, value);
    } else {
      s.remove(key);
    }
  };
  // The empty QString is never written, because given is false whenever CarrierStatistics is
  // empty.
  put(kStatisticsKey, w.CarrierStatistics ? WordOf(*w.CarrierStatistics) : QString(),
      w.CarrierStatistics.has_value());
  put(kGeometryKey, w.Geometry, !w.Geometry.isEmpty());
  put(kSplitterKey, w.SplitterState, !w.SplitterState.isEmpty());
  put(kOpenFolderKey, w.OpenFolder, !w.OpenFolder.isEmpty());
  put(kSaveFolderKey, w.SaveFolder, !w.SaveFolder.isEmpty());
  put(kCsvFolderKey, w.CsvFolder, !w.CsvFolder.isEmpty());
  put(kImageFolderKey, w.ImageFolder, !w.ImageFolder.isEmpty());
}

void ResetWindowSettings() {
  QSettings s = UserSettings();
  for (const QString* key : kKeys) s.remove(*key);
}

QString FolderOf(const QString& path) {
  // absolutePath drops the file name, so "/home/u/a.n_p" gives "/home/u". A relative path is
  // resolved against the current directory.
  return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// For example, "/home/u" gives "/home/u/", and a relative folder is first made absolute against
// the current directory.
QString NameInFolder(const QString& folder) {
  // A path ending in the separator: the dialog opens the folder with no name.
  return folder.isEmpty() ? QString() : QDir(folder).absolutePath() + u'/';
}

}  // namespace olvasti
