// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart written to an image file: PNG, SVG or PDF, chosen by the name's
// extension.

#include <optional>

#include <QString>

namespace olvasti {

class SeriesChart;

enum class ImageFormat { Png, Svg, Pdf };

// The format named by the file's extension (any case); nullopt for others.
std::optional<ImageFormat> ImageFormatOf(const QString& path);

// Draws the chart at its own size, its ranges as they stand after any owed
// redraw. False when the file could not be written.
bool SaveChartImage(SeriesChart& chart, const QString& path, ImageFormat format);

}  // namespace olvasti
