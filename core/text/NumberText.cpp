// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/text/FixedTexts.h"

namespace olvasti {

Message NumberFaultMessage(std::string_view text, NumberFault fault) {
  return {fault == NumberFault::OutOfRange ? kOutOfRangeMessage : kNotANumberMessage,
          {Verbatim(std::string(text))}};
}

NotANumberError::NotANumberError(std::string_view text, NumberFault fault)
    : std::runtime_error(NumberFaultMessage(text, fault).Format()), text_(text), fault_(fault) {}

Message NotANumberError::UserMessage() const { return NumberFaultMessage(text_, fault_); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar; returns false on anything else. `magnitude` receives
// the decimal exponent of the leading significant digit (saturated), used to
// tell an overflow from an underflow.
bool CheckNumber(std::string_view s, long long& magnitude, bool& allZero) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  long long firstNonZero = 0;  // position relative to the point, 0 = first integer digit's place
  bool seen = false;
  long long intCount = 0;
  while (i < s.size() && IsDigit(s[i])) {
    if (!seen && s[i] != '0') { seen = true; firstNonZero = intCount; }
    ++intCount; ++i;
  }
  long long fracPos = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      ++fracPos;
      if (!seen && s[i] != '0') { seen = true; firstNonZero = intCount + fracPos - 1; }
      ++i;
    }
  }
  if (intCount + fracPos == 0) return false;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
      if (exponent < 100000000) exponent = exponent * 10 + (s[i] - '0');
      ++expDigits; ++i;
    }
    if (expDigits == 0) return false;
    if (negative) exponent = -exponent;
  }
  if (i != s.size()) return false;
  allZero = !seen;
  // value ~ 10^(intCount - 1 - firstNonZero + exponent)
  magnitude = intCount - 1 - firstNonZero + exponent;
  return true;
}

// Decimal digits of a positive finite value: d1.d2...dn * 10^exp.
struct Decimal {
  char digits[24];
  int count;
  int exp;
};

// Rounds to `prec` significant digits, halves away from zero.
Decimal RoundDecimal(double mag, int prec) {
  constexpr int kProbe = 30;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, kProbe - 1);
  std::string_view text(buf, r.ptr - buf);
  std::string digits;
  digits.reserve(kProbe);
  std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (IsDigit(text[i])) digits.push_back(text[i]);
  int exp = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exp);

  bool up = digits[prec] >= '5';
  if (digits[prec] == '5' && digits.find_first_not_of('0', prec + 1) == std::string::npos) {
    // Looks like an exact half at 30 digits: decide on the exact expansion.
    static thread_local char exact[1100];
    auto rx = std::to_chars(exact, exact + sizeof exact, mag, std::chars_format::scientific, 1000);
    std::string_view all(exact, rx.ptr - exact);
    std::string full;
    for (std::size_t i = 0; i < all.find('e'); ++i)
      if (IsDigit(all[i])) full.push_back(all[i]);
    up = full.compare(prec, std::string::npos, std::string("5") + std::string(full.size() - prec - 1, '0')) >= 0;
  }
  Decimal d{};
  d.count = prec;
  d.exp = exp;
  for (int i = 0; i < prec; ++i) d.digits[i] = digits[i];
  if (up) {
    int i = prec - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';
      ++d.exp;
    }
  }
  return d;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

NumberFault ReadNumber(std::string_view text, double& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  std::string_view s = text.substr(b, e - b);
  long long magnitude = 0;
  bool allZero = false;
  if (!CheckNumber(s, magnitude, allZero)) return NumberFault::NotANumber;
  const bool negative = s[0] == '-';
  if (s[0] == '+' || s[0] == '-') s.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (allZero || magnitude < 0) {
      v = 0;  // below the double range
    } else {
      return NumberFault::OutOfRange;  // beyond it
    }
  } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    return NumberFault::NotANumber;
  } else if (!std::isfinite(v)) {
    return NumberFault::OutOfRange;  // rounds up past the largest double
  }
  value = negative ? -v : v;
  return NumberFault::None;
}

double StrToFloat(std::string_view text) {
  double v = 0;
  if (const NumberFault fault = ReadNumber(text, v); fault != NumberFault::None)
    throw NotANumberError(text, fault);
  return v;
}

std::string FormatGeneral(double value, int precision) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return "0";
  std::string out;
  if (value < 0) out.push_back('-');
  Decimal d = RoundDecimal(std::fabs(value), precision);
  int k = d.count;
  while (k > 1 && d.digits[k - 1] == '0') --k;
  const int e = d.exp + 1;  // value = 0.d1...dk * 10^e
  if (e >= -3 && e <= precision) {
    if (e <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-e), '0');
      out.append(d.digits, k);
    } else {
      for (int i = 0; i < e; ++i) out.push_back(i < k ? d.digits[i] : '0');
      if (k > e) {
        out.push_back('.');
        out.append(d.digits + e, k - e);
      }
    }
  } else {
    out.push_back(d.digits[0]);
    if (k > 1) {
      out.push_back('.');
      out.append(d.digits + 1, k - 1);
    }
    out.push_back('E');
    out += std::to_string(d.exp);
  }
  return out;
}

std::string FormatExponent(double value, int digits) {
  if (!std::isfinite(value)) return NonFinite(value);
  std::string out;
  if (std::signbit(value) && value != 0) out.push_back('-');
  Decimal d{};
  if (value == 0) {
    d.count = digits;
    for (int i = 0; i < digits; ++i) d.digits[i] = '0';
    d.exp = 0;
  } else {
    d = RoundDecimal(std::fabs(value), digits);
  }
  out.push_back(d.digits[0]);
  if (digits > 1) {
    out.push_back('.');
    out.append(d.digits + 1, digits - 1);
  }
  out.push_back('E');
  out.push_back(d.exp < 0 ? '-' : '+');
  out += std::to_string(d.exp < 0 ? -d.exp : d.exp);
  return out;
}

std::string FormatReadingBack(double value, std::string (*format)(double, int), int digits) {
  constexpr int kMostDigits = 17;  // enough for every double
  std::string text = format(value, digits);
  for (int more = digits + 1; more <= kMostDigits; ++more) {
    double back = 0;
    if (TryStrToFloat(text, back) && back == value) break;
    text = format(value, more);
  }
  return text;
}

std::string FormatG6(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}

std::string FormatShortest(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

}  // namespace olvasti
