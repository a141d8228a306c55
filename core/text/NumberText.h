// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between numbers and their texts. Locale-independent: the
// decimal separator is always a point.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/text/Message.h"

namespace olvasti {

// Why a text gave no number: it is not one ("abc", ""), or it is one
// beyond the double range ("1e400", "-2e308"), which is told apart so that
// the user does not look for a typing error.
enum class NumberFault { None, NotANumber, OutOfRange };

// A text that gives no number, either fault (the name is kept from when
// there was only one). what() is the user-facing message,
// "'<text>' は浮動小数点数ではありません。" or "'<text>' は範囲外です（…）。";
// UserMessage() the same to translate.
class NotANumberError : public std::runtime_error {
 public:
  explicit NotANumberError(std::string_view text, NumberFault fault = NumberFault::NotANumber);
  const std::string& Text() const { return text_; }
  NumberFault Fault() const { return fault_; }
  Message UserMessage() const;

 private:
  std::string text_;
  NumberFault fault_;
};

// The message of a text that gives no number for `fault`.
Message NumberFaultMessage(std::string_view text, NumberFault fault);

// Blanks (0x20) around the number are ignored. Accepts an optional sign,
// digits with an optional point and fraction, and an optional exponent
// (E or e, optional sign, digits). Anything else is NotANumber; a value
// beyond the double range is OutOfRange (one below it reads as 0). None
// sets `value`.
NumberFault ReadNumber(std::string_view text, double& value);
// The number, or NotANumberError with the fault.
double StrToFloat(std::string_view text);
// Same rules; false instead of an exception.
inline bool TryStrToFloat(std::string_view text, double& value) {
  return ReadNumber(text, value) == NumberFault::None;
}

// General form with `precision` significant digits: plain notation while
// -3 <= e <= precision (value = 0.d1..dk * 10^e), else d.dddE-x style.
// Halves round away from zero. FormatGeneral15 is the form of input fields.
std::string FormatGeneral(double value, int precision);
inline std::string FormatGeneral15(double value) { return FormatGeneral(value, 15); }
inline std::string FormatGeneral8(double value) { return FormatGeneral(value, 8); }
// Percentage of the progress label: 2 significant digits.
inline std::string FormatPercent2(double value) { return FormatGeneral(value, 2); }

// d.ddd...E+x with `digits` significant digits, trailing zeros kept, the
// exponent's sign always written: FormatExponent(1e16, 8) = "1.0000000E+16".
std::string FormatExponent(double value, int digits);
inline std::string FormatExponent8(double value) { return FormatExponent(value, 8); }
// The two-digit exponent form of restored densities: 1.25e16 -> "1.3E+16".
inline std::string FormatExponent2(double value) { return FormatExponent(value, 2); }

// `value` as `format` writes it with `digits` significant digits where that
// reads back as the same double, else with the fewest more digits (up to 17)
// that do.
std::string FormatReadingBack(double value, std::string (*format)(double, int), int digits);
// A number written into an input field or a list cell (from a file, a table
// or the working constants): FormatGeneral15, with more digits only where 15
// do not read back. 1.7976931348623157e308 stays so: its 15 digits,
// 1.79769313486232E308, lie beyond the double range.
inline std::string FieldText(double value) { return FormatReadingBack(value, FormatGeneral, 15); }

// printf("%g") style, six significant digits: 1.23457e+06, 1e-05, 0.0001.
std::string FormatG6(double value);
// Shortest text that reads back to the same double.
std::string FormatShortest(double value);

}  // namespace olvasti
