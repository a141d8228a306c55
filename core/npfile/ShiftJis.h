// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text conversions between the program's UTF-8 and the Shift-JIS (code page
// 932) bytes of .n_p files, through glibc iconv.

#include <optional>
#include <string>
#include <string_view>

namespace olvasti {

// Shift-JIS bytes of a UTF-8 text; nullopt when a character has no CP932 code
// of its own (the bytes would read back as another text) or the text is not
// valid UTF-8.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// The text with the six characters that Japanese input commonly gives but
// CP932 writes only under another code point replaced by that one:
// 〜 U+301C -> ～ U+FF5E, ‖ U+2016 -> ∥ U+2225, − U+2212 -> － U+FF0D,
// ¢ U+00A2 -> ￠ U+FFE0, £ U+00A3 -> ￡ U+FFE1, ¬ U+00AC -> ￢ U+FFE2.
// Utf8ToCp932 of the result writes them, and they read back as the
// replacements. Everything else is left as it is.
std::string ToCp932Forms(std::string_view utf8);

// UTF-8 text of Shift-JIS bytes. Never fails: each byte that does not start
// a valid CP932 character becomes U+FFFD, and decoding goes on after it.
std::string Cp932ToUtf8(std::string_view cp932);

}  // namespace olvasti
