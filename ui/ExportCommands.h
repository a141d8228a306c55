// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export menu: the last run's points as CSV, the chart of the tab shown
// as an image; and the image item of each chart's menu.

#include <QString>
#include <QWidget>

#include "core/physics/Transport.h"

namespace olvasti {

class ResultView;
class RunStore;
class SeriesChart;

class ExportCommands {
 public:
  ExportCommands(QWidget* window, const ResultView& results, const RunStore& runs);

  // The current run's points, in the columns of olvasti-sweep --transport
  // --ionisation.
  void ExportCsv();
  // The current run and every kept run shown, one after another, with a
  // first column naming the run.
  void ExportShownRunsCsv();
  void ExportImage();
  // The file, then the size: what both image items ask.
  void ExportChartImage(SeriesChart& chart);
  // The Hall factor r_H of both CSV exports' Hall coefficients.
  void SetHallFactor(double hallFactor) { hallFactor_ = hallFactor; }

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
  const RunStore& runs_;
  // The dialogs offer again the last name that was written.
  QString lastCsvPath_;
  QString lastImagePath_;
  double hallFactor_ = kDefaultHallFactor;
};

}  // namespace olvasti
