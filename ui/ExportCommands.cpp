// The results kept for export, the export commands, and the band picture's
// switch.
#include "core/text/FixedTexts.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/MainWindow.h"
#include "runner/SweepWorker.h"
#include "widgets/ChartStyles.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/ChartImageWriter.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

// Room reserved at a run's first point; a longer run grows the record as
// any vector does.
constexpr double kMostReserved = 1 << 17;

std::size_t ExpectedPoints(const SweepRange& range) {
  if (!(range.Step > 0)) return 1;  // such a run stops after its first point
  const double points = std::floor((range.End - range.Start) / range.Step) + 2;
  if (!(points > 0)) return 0;
  return static_cast<std::size_t>(std::min(points, kMostReserved));
}

// The worker judges a point before it is shown, and writes the outcome into
// Edit8 unless it is Undecided, which needs n == p. So with n != p Edit8
// holds this point's type; only with n == p are the lists judged again, as
// the worker read them in this same visit.
ConductionType ShownType(const MainWindow& form, const SweepWorker& worker) {
  if (worker.Point.n == worker.Point.p) {
    std::vector<QString> donors, acceptors;
    for (int row = 1; row <= worker.DonorCount; ++row)
      donors.push_back(form.StringGrid2->Cells(1, row));
    for (int row = 1; row <= worker.AcceptorCount; ++row)
      acceptors.push_back(form.StringGrid3->Cells(1, row));
    return JudgeConductionType(worker.Point.n, worker.Point.p, donors, acceptors);
  }
  static const QString kTexts[] = {Q(JudgementTexts(ConductionType::Intrinsic).PnType),
                                   Q(JudgementTexts(ConductionType::NType).PnType),
                                   Q(JudgementTexts(ConductionType::PType).PnType)};
  const QString shown = form.Edit8->text();
  for (int t = 0; t < 3; ++t)
    if (shown == kTexts[t]) return static_cast<ConductionType>(t);
  return ConductionType::Undecided;
}

// The file name the user chose, or nullopt.
std::optional<QString> AskFileName(MainWindow* form, std::string_view filter, QString& lastName) {
  const std::optional<QString> name = Dialogs().GetSaveFileName(form, Q(filter), lastName);
  if (name) lastName = *name;
  return name;
}

}  // namespace

void MainWindow::KeepPoint(const SweepWorker& worker, const ShownPoint& shown, double x) {
  if (worker.RowCounter == 1) {
    LastResults.reserve(ExpectedPoints(worker.Range));
    SetBandLevels(*BandLines3, worker.Donors, worker.Acceptors);
  }
  BandLines3->AddPoint(x, shown.Eg);
  LastResults.push_back({shown, ShownType(*this, worker)});
}

void MainWindow::ExportCsv1Click(QObject*) {
  if (LastResults.empty()) {
    Dialogs().ShowMessage(Q(kNoResultsMessage));
    return;
  }
  const std::optional<QString> path = AskFileName(this, kCsvFilter, ExportCsvFileName);
  if (!path) return;
  // UTF-8 (the texts are ASCII), one LF-ended line per point.
  std::string text;
  text.reserve((LastResults.size() + 1) * 96);
  text += kExportCsvHeader;
  text.push_back('\n');
  for (const ResultRecord& r : LastResults) {
    AppendCsvRow(text, r.Shown, r.Type);
    text.push_back('\n');
  }
  // A failed write leaves an existing file as it was.
  QSaveFile file(*path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) Dialogs().ShowMessage(Q(kCsvWriteFailedMessage) + u'\n' + *path);
}

void MainWindow::ExportImage1Click(QObject*) {
  SeriesChart* const charts[kResultChartCount] = {Chart1, Chart2, Chart3, Chart4};
  const int tab = PageControl1->currentIndex();
  if (tab < 0 || tab >= kResultChartCount) {
    Dialogs().ShowMessage(Q(kNotAChartTabMessage));
    return;
  }
  SeriesChart& chart = *charts[tab];
  if (chart.PointCount() == 0) {
    Dialogs().ShowMessage(Q(kNoResultsMessage));
    return;
  }
  const std::optional<QString> path = AskFileName(this, kImageFilter, ExportImageFileName);
  if (!path) return;
  const std::optional<ImageFormat> format = ImageFormatOf(*path);
  if (!format) {
    Dialogs().ShowMessage(Q(kUnknownImageTypeMessage));
    return;
  }
  if (!SaveChartImage(chart, *path, *format))
    Dialogs().ShowMessage(Q(kImageWriteFailedMessage) + u'\n' + *path);
}

void MainWindow::CheckBox3Click(QObject*) { BandLines3->SetShown(CheckBox3->isChecked()); }

}  // namespace olvasti
