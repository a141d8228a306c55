// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the program speaks, and their names on the command line
// (--lang ja|en). Japanese is the language its texts are written in.

#include <optional>
#include <string_view>

namespace olvasti {

enum class Language { Japanese, English };

inline constexpr std::string_view kJapaneseCode = "ja";
inline constexpr std::string_view kEnglishCode = "en";

constexpr std::optional<Language> LanguageOfCode(std::string_view code) {
  if (code == kJapaneseCode) return Language::Japanese;
  if (code == kEnglishCode) return Language::English;
  return std::nullopt;
}

constexpr std::string_view LanguageCode(Language language) {
  return language == Language::English ? kEnglishCode : kJapaneseCode;
}

}  // namespace olvasti
