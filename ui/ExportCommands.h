// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export menu: the last run's points as CSV, the chart of the tab shown
// as an image; and the image item of each chart's menu.

#include <QString>
#include <QWidget>

namespace olvasti {

class ResultView;
class SeriesChart;

class ExportCommands {
 public:
  ExportCommands(QWidget* window, const ResultView& results);

  void ExportCsv();
  void ExportImage();
  // The file, then the size: what both image items ask.
  void ExportChartImage(SeriesChart& chart);

  const QString& LastCsvPath() const { return lastCsvPath_; }
  const QString& LastImagePath() const { return lastImagePath_; }
  // The names to offer first, as a start restores them.
  void OfferFolders(const QString& csvName, const QString& imageName) {
    lastCsvPath_ = csvName;
    lastImagePath_ = imageName;
  }

 private:
  QWidget* window_;
  const ResultView& results_;
  // The dialogs offer again the last name that was written.
  QString lastCsvPath_;
  QString lastImagePath_;
};

}  // namespace olvasti
