// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExportCommands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/FixedTexts.h"
#include "core/sweep/Run.h"
#include "core/text/ResultFormat.h"
#include "ui/ResultView.h"
#include "widgets/ChartImageWriter.h"
#include "widgets/ChartMenu.h"
#include "widgets/DialogService.h"
#include "widgets/FileWriting.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

// The CSV goes to the file a block of about this size at a time.
constexpr std::size_t kCsvBlockBytes = 1 << 20;

// The file name the user chose, or nullopt.
std::optional<QString> AskFileName(QWidget* owner, std::string_view filter, const QString& lastName) {
  return Dialogs().GetSaveFileName(owner, Tr(filter), lastName);
}

// The current run when it has points, then every kept run shown, in the
// order of the store.
std::vector<const Run*> ShownRuns(const RunStore& runs) {
  std::vector<const Run*> shown;
  if (!runs.Current().Empty()) shown.push_back(&runs.Current());
  for (const Run& run : runs.Kept())
    if (run.Visible && !run.Empty()) shown.push_back(&run);
  return shown;
}

}  // namespace

ExportCommands::ExportCommands(QWidget* window, const ResultView& results, const RunStore& runs)
    : window_(window), results_(results), runs_(runs) {
  for (ChartMenu* menu : results_.ChartMenus()) {
    SeriesChart* chart = menu->Chart();
    QObject::connect(menu, &ChartMenu::SaveImageRequested, menu, [this, chart] { Guarded([&] { ExportChartImage(*chart); }); });
  }
}

void ExportCommands::ExportCsv() {
  const std::vector<ResultRecord>& results = results_.KeptResults();
  if (results.empty()) {
    Dialogs().ShowMessage(Tr(kNoResultsMessage));
    return;
  }
  const std::optional<QString> path = AskFileName(window_, kCsvFilter, lastCsvPath_);
  if (!path) return;
  // UTF-8 (the texts are ASCII), one LF-ended line per point, in the
  // columns of the batch command's --transport --ionisation for the run's
  // lists, each point with the material of the sample in force there.
  const SweepInputs& run = results_.RunInputs();
  CsvFormat csv(run.Donors, run.Acceptors, ExportColumns(run.Donors.size(), run.Acceptors.size(), hallFactor_));
  std::size_t next = 0;
  bool headed = false;
  const auto fill = [&](std::string& block) {
    if (!headed) {
      csv.AppendHeader(block);
      block.push_back('\n');
      headed = true;
    }
    for (; next < results.size() && block.size() < kCsvBlockBytes; ++next) {
      csv.SetMaterial(MobilityMaterialAt(runs_.Current(), next));
      csv.AppendRow(block, results[next].Point(), results[next].Type());
      block.push_back('\n');
    }
    return next < results.size();
  };
  if (!WriteFileWhole(*path, fill)) {
    Dialogs().ShowMessage(Tr(kCsvWriteFailedMessage) + u'\n' + *path);
    return;
  }
  lastCsvPath_ = *path;  // only a name that worked: a failed folder may hang the next dialog
}

void ExportCommands::ExportShownRunsCsv() {
  const std::vector<const Run*> runs = ShownRuns(runs_);
  if (runs.empty()) {
    Dialogs().ShowMessage(Tr(kNoResultsMessage));
    return;
  }
  const std::optional<QString> path = AskFileName(window_, kCsvFilter, lastCsvPath_);
  if (!path) return;
  // A first column "run", then the columns of the one-run export.
  RunsCsvWriter writer(runs, hallFactor_);
  if (!WriteFileWhole(*path, [&writer](std::string& block) { return writer.Fill(block, kCsvBlockBytes); })) {
    Dialogs().ShowMessage(Tr(kCsvWriteFailedMessage) + u'\n' + *path);
    return;
  }
  lastCsvPath_ = *path;
}

void ExportCommands::ExportImage() {
  SeriesChart* chart = results_.ShownChart();
  if (!chart) {
    Dialogs().ShowMessage(Tr(kNotAChartTabMessage));
    return;
  }
  ExportChartImage(*chart);
}

void ExportCommands::ExportChartImage(SeriesChart& chart) {
  // An image of kept runs or measured data alone is an image too.
  const bool measuredShown = std::any_of(runs_.Measured().begin(), runs_.Measured().end(),
                                         [](const MeasuredSet& set) { return set.Visible; });
  if (ShownRuns(runs_).empty() && !measuredShown) {
    Dialogs().ShowMessage(Tr(kNoResultsMessage));
    return;
  }
  const std::optional<QString> path = AskFileName(window_, kImageFilter, lastImagePath_);
  if (!path) return;
  const std::optional<ImageFormat> format = ImageFormatOf(*path);
  if (!format) {
    Dialogs().ShowMessage(Tr(kUnknownImageTypeMessage));
    return;
  }
  const std::optional<ImageSize> size = AskChartImageSize(window_, chart, *format);
  if (!size) return;
  if (!SaveChartImage(chart, *path, *format, *size)) {
    Dialogs().ShowMessage(Tr(kImageWriteFailedMessage) + u'\n' + *path);
    return;
  }
  lastImagePath_ = *path;
}

}  // namespace olvasti
