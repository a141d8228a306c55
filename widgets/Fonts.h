// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's two typefaces: IPAPGothic for the proportional Gothic of the
// controls, IPAPMincho for the proportional Mincho of the chart captions and
// the sample details. When one is missing, another family with Japanese
// glyphs is used so that every caption still renders.

#include <QFont>
#include <QString>

namespace olvasti {

inline constexpr const char* kGothicFamily = "IPAPGothic";
inline constexpr const char* kMinchoFamily = "IPAPMincho";

// The installed family for a wanted one: the family itself, else a family
// that covers Japanese, else the wanted name (left to Qt's own fallback).
QString ResolveFamily(const QString& wanted);

QFont GothicFont(int pixelSize, bool bold = false, bool italic = false);
QFont MinchoFont(int pixelSize, bool bold = false, bool italic = false);

}  // namespace olvasti
