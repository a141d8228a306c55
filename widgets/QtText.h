// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our texts are UTF-8 std::string_view constants; Qt wants QString.

#include <QString>
#include <string_view>

namespace olvasti {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace olvasti
