// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The licence as the version dialog and --version name it, in each language.

#include <string_view>

namespace olvasti::test {

inline constexpr std::string_view kJapaneseLicenceLine =
    "GPL-3.0-or-later: 自由に使い、変え、配ることができますが、無保証です。";
inline constexpr std::string_view kEnglishLicenceLine =
    "GPL-3.0-or-later: free to use, change and share; no warranty";

}  // namespace olvasti::test
