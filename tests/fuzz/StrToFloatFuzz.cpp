// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: text to number, and the number texts made of what it
// accepts.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/npfile/CalculationInputs.h"
#include "core/text/NumberText.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olvasti;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  double v = 0;
  const bool ok = TryStrToFloat(text, v);
  try {
    Check(StrToFloat(text) == v && ok);
  } catch (const NotANumberError& e) {
    Check(!ok && e.Text() == text);
  }
  if (!ok) return 0;
  Check(std::isfinite(v));
  // The C library agrees on every text the grammar accepts.
  const std::string copy(text);
  Check(std::strtod(copy.c_str(), nullptr) == v);
  double back = 0;
  Check(TryStrToFloat(FormatShortest(v), back) && back == v);
  Check(TryStrToFloat(DensityText(v), back) && back == v);
  for (const std::string& t : {FormatGeneral15(v), FormatGeneral8(v), FormatExponent8(v), FormatG6(v),
                               FormatPercent2(v), FormatExponent2(v)})
    Check(!t.empty());
  return 0;
}
