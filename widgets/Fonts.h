#pragma once
// The window's two typefaces. IPAPGothic stands in for the proportional
// Gothic and IPAPMincho for the proportional Mincho of the original design;
// when one is missing, another family with Japanese glyphs is used so that
// every caption still renders.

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
