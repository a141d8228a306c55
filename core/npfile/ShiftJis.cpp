// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/npfile/ShiftJis.h"

#include <cerrno>
#include <iconv.h>

namespace olvasti {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// One conversion descriptor per call: the texts are short, and a descriptor
// of its own keeps every call free of shared state.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Converts as much of in as possible into out. Returns false at the first
// byte that cannot be converted (in then points at it).
bool Convert(iconv_t cd, std::string_view& in, std::string& out) {
  char buffer[1024];
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (r == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      ok = false;  // EILSEQ or EINVAL (cut-off character)
      break;
    }
  }
  in = std::string_view(src, srcLeft);
  return ok;
}

struct Substitute {
  std::string_view From;
  std::string_view To;
};

constexpr Substitute kCp932Forms[] = {
    {"\xE3\x80\x9C", "\xEF\xBD\x9E"},  // 〜 U+301C -> ～ U+FF5E
    {"\xE2\x80\x96", "\xE2\x88\xA5"},  // ‖ U+2016 -> ∥ U+2225
    {"\xE2\x88\x92", "\xEF\xBC\x8D"},  // − U+2212 -> － U+FF0D
    {"\xC2\xA2", "\xEF\xBF\xA0"},      // ¢ U+00A2 -> ￠ U+FFE0
    {"\xC2\xA3", "\xEF\xBF\xA1"},      // £ U+00A3 -> ￡ U+FFE1
    {"\xC2\xAC", "\xEF\xBF\xA2"},      // ¬ U+00AC -> ￢ U+FFE2
};

}  // namespace

std::string ToCp932Forms(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // In valid UTF-8 a match is always a whole character; invalid text stays
  // invalid and is refused by Utf8ToCp932.
  while (!utf8.empty()) {
    bool replaced = false;
    for (const Substitute& s : kCp932Forms) {
      if (utf8.starts_with(s.From)) {
        out += s.To;
        utf8.remove_prefix(s.From.size());
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      out.push_back(utf8.front());
      utf8.remove_prefix(1);
    }
  }
  return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  Iconv cd("CP932", "UTF-8");
  if (!cd.ok()) return std::nullopt;
  std::string out;
  out.reserve(utf8.size());
  const std::string_view wanted = utf8;
  if (!Convert(cd.get(), utf8, out)) return std::nullopt;
  // iconv may map a character to a near one; such a text would not read back.
  if (Cp932ToUtf8(out) != wanted) return std::nullopt;
  return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  Iconv cd("UTF-8", "CP932");
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  if (!cd.ok()) {
    for (unsigned char c : cp932) {
      if (c < 0x80)
        out.push_back(static_cast<char>(c));
      else
        out += kReplacement;
    }
    return out;
  }
  while (!Convert(cd.get(), cp932, out)) {
    out += kReplacement;
    cp932.remove_prefix(1);
    iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  }
  return out;
}

}  // namespace olvasti
