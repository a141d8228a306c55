// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ChartImageWriter.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSvgGenerator>

#include "widgets/SeriesChart.h"

namespace olvasti {

std::optional<ImageFormat> ImageFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return ImageFormat::Png;
  if (suffix == QLatin1String("svg")) return ImageFormat::Svg;
  if (suffix == QLatin1String("pdf")) return ImageFormat::Pdf;
  return std::nullopt;
}

namespace {

bool SaveSvg(SeriesChart& chart, const QString& path, int width, int height) {
  // Through QSaveFile: a failed write leaves no half-written file behind.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(QSize(width, height));
  generator.setViewBox(QRect(0, 0, width, height));
  generator.setTitle(chart.Title());
  QCPPainter painter;
  if (!painter.begin(&generator)) {
    file.cancelWriting();
    return false;
  }
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  chart.toPainter(&painter, width, height);
  painter.end();
  return file.commit();
}

}  // namespace

bool SaveChartImage(SeriesChart& chart, const QString& path, ImageFormat format) {
  chart.FlushRedraw();
  // The widget's size also for a chart that was never shown (its viewport
  // follows the size only once it is).
  const int width = chart.width();
  const int height = chart.height();
  switch (format) {
    case ImageFormat::Png: return chart.savePng(path, width, height);
    case ImageFormat::Pdf: return chart.savePdf(path, width, height);
    case ImageFormat::Svg: return SaveSvg(chart, path, width, height);
  }
  return false;
}

}  // namespace olvasti
