// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ChartImageWriter.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSvgGenerator>

#include "widgets/DialogService.h"
#include "widgets/SeriesChart.h"
#include "widgets/Settings.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr std::string_view kImageSizeCaption = OLVASTI_TR_NOOP("Olvasti", "画像の大きさ");
constexpr std::string_view kWidthLabel = OLVASTI_TR_NOOP("Olvasti", "幅 [px]");
constexpr std::string_view kHeightLabel = OLVASTI_TR_NOOP("Olvasti", "高さ [px]");
constexpr std::string_view kDpiLabel = OLVASTI_TR_NOOP("Olvasti", "解像度 [dpi]");
// %1 and %2 are kLeastImagePixels and kMostImagePixels.
constexpr std::string_view kSizeRefused =
    OLVASTI_TR_NOOP("Olvasti", "幅と高さは %1〜%2 ピクセルの整数にしてください。");
// %1 and %2 are kLeastImageDpi and kMostImageDpi.
constexpr std::string_view kDpiRefused = OLVASTI_TR_NOOP("Olvasti", "解像度は %1〜%2 dpi の整数にしてください。");

// A whole number within [least, most] as typed (blanks around allowed).
std::optional<int> WholeWithin(const QString& text, int least, int most) {
  bool ok = false;
  // toInt refuses "12.5", "800px" and an empty text; trimming lets " 800 " through.
  const int value = text.trimmed().toInt(&ok);
  if (!ok || value < least || value > most) return std::nullopt;
  return value;
}

Message Limits(std::string_view text, int least, int most) {
  return Message{text, {Verbatim(std::to_string(least)), Verbatim(std::to_string(most))}};
}

}  // namespace

std::optional<ImageFormat> ImageFormatOf(const QString& path) {
  // suffix() is the text after the last dot, so "plot.tar.PNG" is Png and a name without a dot
  // gives nullopt.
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
  // A view box equal to the size makes one SVG unit one pixel.
  generator.setViewBox(QRect(0, 0, width, height));
  generator.setTitle(chart.Title());
  QCPPainter painter;
  if (!painter.begin(&generator)) {
    // cancelWriting discards the temporary file, so the target is not touched.
    file.cancelWriting();
    return false;
  }
  painter.setMode(QCPPainter::pmVectorized);
  // Each setMode call turns on one flag, so both modes stay set.
  painter.setMode(QCPPainter::pmNoCaching);
  chart.toPainter(&painter, width, height);
  painter.end();
  // commit replaces the target only when everything was written; it returns false otherwise.
  return file.commit();
}

}  // namespace

bool SaveChartImage(SeriesChart& chart, const QString& path, ImageFormat format) {
  // The widget's size also for a chart that was never shown (its viewport
  // follows the size only once it is).
  return SaveChartImage(chart, path, format, ImageSize{chart.width(), chart.height(), kDefaultImageDpi});
}

bool SaveChartImage(SeriesChart& chart, const QString& path, ImageFormat format, const ImageSize& size) {
  // Any owed redraw is done first, so the file shows the ranges as they stand.
  chart.FlushRedraw();
  switch (format) {
    case ImageFormat::Png:
      // The pixel size is Width by Height at scale 1.0; Dpi is only the resolution the PNG
      // records.
      return chart.savePng(path, size.Width, size.Height, 1.0, -1, size.Dpi, QCP::ruDotsPerInch);
    case ImageFormat::Pdf: return chart.savePdf(path, size.Width, size.Height);
    case ImageFormat::Svg: return SaveSvg(chart, path, size.Width, size.Height);
  }
  // Reached only for a value outside the three enumerators.
  return false;
}

std::variant<ImageSize, Message> ReadImageSize(const QStringList& texts, bool withDpi) {
  // value() gives an empty text for a missing entry, which is refused rather than read out of
  // range.
  const std::optional<int> width = WholeWithin(texts.value(0), kLeastImagePixels, kMostImagePixels);
  const std::optional<int> height = WholeWithin(texts.value(1), kLeastImagePixels, kMostImagePixels);
  // Width and height are checked before the resolution, so only one message is shown at a time.
  if (!width || !height) return Limits(kSizeRefused, kLeastImagePixels, kMostImagePixels);
  ImageSize size{*width, *height, kDefaultImageDpi};
  if (withDpi) {
    const std::optional<int> dpi = WholeWithin(texts.value(2), kLeastImageDpi, kMostImageDpi);
    if (!dpi) return Limits(kDpiRefused, kLeastImageDpi, kMostImageDpi);
    size.Dpi = *dpi;
  }
  return size;
}

std::optional<ImageSize> AskChartImageSize(QWidget* owner, const SeriesChart& chart, ImageFormat format) {
  const bool withDpi = format == ImageFormat::Png;
  // The size saved last time comes first; with none saved, the chart's widget size and the default
  // resolution are offered.
  const ImageSize offered = SavedImageSize().value_or(ImageSize{chart.width(), chart.height(), kDefaultImageDpi});
  QStringList labels{Tr(kWidthLabel), Tr(kHeightLabel)};
  QStringList values{QString::number(offered.Width), QString::number(offered.Height)};
  if (withDpi) {
    labels << Tr(kDpiLabel);
    values << QString::number(offered.Dpi);
  }
  for (;;) {
    const std::optional<QStringList> typed = Dialogs().AskFields(owner, Tr(kImageSizeCaption), labels, values);
    if (!typed) return std::nullopt;
    auto read = ReadImageSize(*typed, withDpi);
    if (ImageSize* size = std::get_if<ImageSize>(&read)) {
      // A vector image keeps the resolution last given for a PNG.
      if (!withDpi) size->Dpi = offered.Dpi;
      SaveImageSize(*size);
      return *size;
    }
    Dialogs().ShowMessage(Tr(std::get<Message>(read)));
    // The fields come back as typed, so a wrong value can be corrected without typing the others
    // again.
    values = *typed;  // asked again as typed
  }
}

}  // namespace olvasti
