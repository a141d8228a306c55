// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many donors and acceptors one run takes.

namespace olvasti {

inline constexpr int kMaxImpurities = 100;  // per list
// Rows an impurity list shows when empty; it grows as rows are added beyond.
inline constexpr int kImpurityListRows = 10;

}  // namespace olvasti
