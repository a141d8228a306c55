// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart written to an image file: PNG, SVG or PDF, chosen by the name's
// extension, at a size of its own or the chart's; and the question of the
// size in the window.

#include <optional>
#include <variant>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/text/ChartSize.h"
#include "core/text/Message.h"

namespace olvasti {

class SeriesChart;

enum class ImageFormat { Png, Svg, Pdf };

// The resolution a PNG records unless asked otherwise (QCustomPlot's).
inline constexpr int kDefaultImageDpi = 96;
// Resolutions an image may be given, in dpi (its sides: ChartSize.h).
inline constexpr int kLeastImageDpi = 10;
inline constexpr int kMostImageDpi = 10000;

// An image's size in pixels, and the resolution a PNG records (SVG and PDF
// are vector drawings of that size).
struct ImageSize {
  int Width = 0;
  int Height = 0;
  int Dpi = kDefaultImageDpi;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// The format named by the file's extension (any case); nullopt for others.
std::optional<ImageFormat> ImageFormatOf(const QString& path);

// Draws the chart, its ranges as they stand after any owed redraw, at its
// own size, or at `size`. False when the file could not be written.
bool SaveChartImage(SeriesChart& chart, const QString& path, ImageFormat format);
bool SaveChartImage(SeriesChart& chart, const QString& path, ImageFormat format, const ImageSize& size);

// Width, height and (with `withDpi`) the resolution as typed: whole numbers
// within the limits above; else the message that says what will do.
std::variant<ImageSize, Message> ReadImageSize(const QStringList& texts, bool withDpi);

// Asks for the size of an image of `chart` (the resolution too for a PNG),
// offering the size last asked for, or the chart's on screen at first; a
// size that will not do is refused with a message and asked again. The
// size given is kept for the next time, also across starts. nullopt when
// cancelled.
std::optional<ImageSize> AskChartImageSize(QWidget* owner, const SeriesChart& chart, ImageFormat format);

}  // namespace olvasti
