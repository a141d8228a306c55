// SPDX-License-Identifier: GPL-3.0-or-later
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Tolerance.h"
#include "core/text/NumberText.h"

namespace olvasti {
namespace {

// ---------------------------------------------------------------------------
// Number to text: every fixed form, each a table of worked examples.

using Formatter = std::string (*)(double);

struct FormatCase {
  Formatter format;
  double value;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  char v[40];
  std::snprintf(v, sizeof v, "%.17g", c.value);
  *os << v << " -> \"" << c.text << '"';
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesTheExpectedText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(c.format(c.value), c.text);
}

std::string General15(double v) { return FormatGeneral15(v); }
std::string General8(double v) { return FormatGeneral8(v); }
std::string Exponent8(double v) { return FormatExponent8(v); }
std::string Exponent2(double v) { return FormatExponent2(v); }
std::string Percent2(double v) { return FormatPercent2(v); }
std::string G6(double v) { return FormatG6(v); }
std::string Field(double v) { return FieldText(v); }

// Input fields: up to 15 significant digits, plain from 0.0001 to below 1e15.
INSTANTIATE_TEST_SUITE_P(
    General15, FormatTest,
    ::testing::Values(FormatCase{General15, 1.17, "1.17"}, FormatCase{General15, 636, "636"},
                      FormatCase{General15, 6, "6"}, FormatCase{General15, 0, "0"},
                      FormatCase{General15, 0.00001, "1E-5"}, FormatCase{General15, 39, "39"},
                      FormatCase{General15, 9.60, "9.6"}, FormatCase{General15, 4.73, "4.73"},
                      FormatCase{General15, 0.7437, "0.7437"}, FormatCase{General15, 0.0001, "0.0001"},
                      // The binary error of the sum stays beyond 15 digits.
                      FormatCase{General15, 0.1 + 0.2, "0.3"},
                      FormatCase{General15, 123456789012345.6, "123456789012346"},
                      FormatCase{General15, 1e15, "1E15"}, FormatCase{General15, -273.15, "-273.15"}));

// Numbers written into fields and list cells: the 15-digit form where it
// reads back, the fewest more digits only where it does not.
INSTANTIATE_TEST_SUITE_P(
    Field, FormatTest,
    ::testing::Values(FormatCase{Field, 39, "39"}, FormatCase{Field, 9.60, "9.6"},
                      FormatCase{Field, 1.17, "1.17"}, FormatCase{Field, 0, "0"},
                      FormatCase{Field, 1e15, "1E15"}, FormatCase{Field, 0.00001, "1E-5"},
                      FormatCase{Field, -273.15, "-273.15"},
                      // 15 digits give 1.79769313486232E308, beyond the double range.
                      FormatCase{Field, DBL_MAX, "1.7976931348623157E308"},
                      FormatCase{Field, -DBL_MAX, "-1.7976931348623157E308"},
                      FormatCase{Field, 0.1 + 0.2, "0.30000000000000004"},
                      FormatCase{Field, 123456789012345.6, "123456789012345.6"},
                      FormatCase{Field, 1.0000000000000002, "1.0000000000000002"},
                      FormatCase{Field, DBL_TRUE_MIN, "4.94065645841247E-324"}));

// Result table columns 0, 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    General8, FormatTest,
    ::testing::Values(FormatCase{General8, 300, "300"}, FormatCase{General8, 12.5, "12.5"},
                      FormatCase{General8, 1.124567891, "1.1245679"},
                      FormatCase{General8, -0.05, "-0.05"}, FormatCase{General8, 0.00003, "3E-5"},
                      FormatCase{General8, 123456789, "1.2345679E8"}, FormatCase{General8, 0, "0"},
                      FormatCase{General8, -0.0, "0"},
                      // EF of -8.01e-20 J shown in eV, in double as in the display.
                      FormatCase{General8, -8.01e-20 * 6.242197253433208572e18, "-0.5"},
                      // Carries through every digit.
                      FormatCase{General8, 9.99999999, "10"},
                      FormatCase{General8, 99999999.5, "1E8"},
                      FormatCase{General8, 0.0000999999999, "0.0001"},
                      FormatCase{General8, 1e-10, "1E-10"}, FormatCase{General8, 1.5e-300, "1.5E-300"},
                      FormatCase{General8, 1000.0000125, "1000"},
                      // Exact ties at the ninth digit go away from zero.
                      FormatCase{General8, 123456785, "1.2345679E8"},
                      FormatCase{General8, -123456785, "-1.2345679E8"},
                      FormatCase{General8, 1234567.25, "1234567.3"}));

// Result table columns 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Exponent8, FormatTest,
    ::testing::Values(FormatCase{Exponent8, 1e16, "1.0000000E+16"},
                      FormatCase{Exponent8, 0.03456, "3.4560000E-2"},
                      FormatCase{Exponent8, 0, "0.0000000E+0"}, FormatCase{Exponent8, -0.0, "0.0000000E+0"},
                      // n = 1e22 m^-3 shown in cm^-3.
                      FormatCase{Exponent8, 1e22 * 1e-6, "1.0000000E+16"},
                      FormatCase{Exponent8, -6.178e9, "-6.1780000E+9"},
                      FormatCase{Exponent8, 3.832e3, "3.8320000E+3"},
                      FormatCase{Exponent8, 1.854, "1.8540000E+0"},
                      FormatCase{Exponent8, 9.999999996, "1.0000000E+1"},
                      FormatCase{Exponent8, 123456785, "1.2345679E+8"}));

// Densities restored by Open.
INSTANTIATE_TEST_SUITE_P(
    Exponent2, FormatTest,
    ::testing::Values(FormatCase{Exponent2, 1e16, "1.0E+16"}, FormatCase{Exponent2, 5e15, "5.0E+15"},
                      FormatCase{Exponent2, 1.25e16, "1.3E+16"}, FormatCase{Exponent2, 3e-5, "3.0E-5"},
                      FormatCase{Exponent2, 0, "0.0E+0"}, FormatCase{Exponent2, 1.23e16, "1.2E+16"},
                      FormatCase{Exponent2, 0.125, "1.3E-1"}, FormatCase{Exponent2, -0.125, "-1.3E-1"},
                      FormatCase{Exponent2, 9.96, "1.0E+1"},
                      // 9.95 is stored a little below the half: no carry.
                      FormatCase{Exponent2, 9.95, "9.9E+0"}, FormatCase{Exponent2, 1e100, "1.0E+100"}));

// The progress label's number.
INSTANTIATE_TEST_SUITE_P(
    Percent2, FormatTest,
    ::testing::Values(FormatCase{Percent2, -5.56, "-5.6"}, FormatCase{Percent2, 94.44, "94"},
                      FormatCase{Percent2, 99.5, "1E2"}, FormatCase{Percent2, 50.505, "51"},
                      FormatCase{Percent2, 0, "0"}, FormatCase{Percent2, 1.0101010101, "1"},
                      FormatCase{Percent2, 99.94, "1E2"}, FormatCase{Percent2, 100, "1E2"},
                      FormatCase{Percent2, 0.125, "0.13"}, FormatCase{Percent2, -0.125, "-0.13"},
                      FormatCase{Percent2, 0.00001, "1E-5"}));

// Temperature and sample-details lines of the result file.
INSTANTIATE_TEST_SUITE_P(
    G6, FormatTest,
    ::testing::Values(FormatCase{G6, 10, "10"}, FormatCase{G6, 1000, "1000"}, FormatCase{G6, 636, "636"},
                      FormatCase{G6, 6, "6"}, FormatCase{G6, 0.33, "0.33"}, FormatCase{G6, 1.17, "1.17"},
                      FormatCase{G6, 0.0001, "0.0001"}, FormatCase{G6, 0.00001, "1e-05"},
                      FormatCase{G6, 123456, "123456"}, FormatCase{G6, 1234567, "1.23457e+06"},
                      FormatCase{G6, 273.15, "273.15"}, FormatCase{G6, 0, "0"},
                      FormatCase{G6, 0.1234567, "0.123457"}, FormatCase{G6, 4.774, "4.774"},
                      FormatCase{G6, 1e100, "1e+100"}));

// The display multiplies the extended EF by 1/q before it writes column 3.
TEST(FormatGeneral8, FermiLevelInElectronvolts) {
  const long double EF = -8.01e-20L;
  EXPECT_EQ(FormatGeneral8(static_cast<double>(EF * 6.242197253433208572e18L)), "-0.5");
  EXPECT_EQ(FormatGeneral8(static_cast<double>(static_cast<long double>(-8.01e-20) *
                                               6.242197253433208572e18)),
            "-0.5");
}

TEST(FormatG6, ValueReadsBackAsTheSixDigitNumber) {
  EXPECT_EQ(StrToFloat(FormatG6(0.1234567)), 0.123457);
  EXPECT_EQ(StrToFloat(FormatG6(1234567)), 1.23457e6);
}

// ---------------------------------------------------------------------------
// Cross-checks on many values against the C library's correctly rounded
// conversion (ties cannot occur for these values at 8 digits).

std::vector<double> SpreadValues(std::size_t count, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) {
    const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
    values.push_back(i % 2 ? -v : v);
  }
  return values;
}

TEST(FormatExponent8, AgreesWithCorrectlyRoundedDigits) {
  for (double v : SpreadValues(500, 8)) {
    char ref[40];
    std::snprintf(ref, sizeof ref, "%.7E", v);  // d.dddddddE+xx
    std::string expected(ref);
    const auto e = expected.find('E');
    std::string digits = expected.substr(e + 2);  // the exponent without its sign
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) digits = "0";
    expected = expected.substr(0, e + 2) + digits;
    EXPECT_EQ(FormatExponent8(v), expected) << v;
  }
}

TEST(FormatGeneral8, ReadsBackToEightFigures) {
  for (double v : SpreadValues(500, 9)) {
    const std::string text = FormatGeneral8(v);
    EXPECT_TRUE(test::SameToFigures(StrToFloat(text), v, 8)) << text;
  }
}

// Open restores what FormatExponent(v, 17) wrote: it must give v back exactly.
TEST(FormatExponent17, ReadsBackExactly) {
  std::vector<double> values = SpreadValues(200, 17);
  values.insert(values.end(), {0.1, 1.0 / 3, 2.0 / 3, 1e16, 1.602e-19, 6.242197253433208572e18,
                               DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 5e-324 * 3,
                               std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0)});
  for (double v : values) {
    const std::string text = FormatExponent(v, 17);
    EXPECT_EQ(StrToFloat(text), v) << text;
  }
}

TEST(FieldText, ReadsBackExactlyAndKeepsTheUsualFormWhereItDoes) {
  std::vector<double> values = SpreadValues(500, 15);
  values.insert(values.end(), {DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 1.0 / 3, 2.0 / 3,
                               std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0), 1e16, 0.1});
  for (double v : values) {
    const std::string text = FieldText(v);
    EXPECT_EQ(StrToFloat(text), v) << text;
    double back = 0;
    if (TryStrToFloat(FormatGeneral15(v), back) && back == v) EXPECT_EQ(text, FormatGeneral15(v));
    else
      EXPECT_GT(text.size(), FormatGeneral15(v).size()) << text;
  }
}

// ---------------------------------------------------------------------------
// Text to number.

struct ParseCase {
  const char* text;
  double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << "\" -> " << c.value; }

class StrToFloatAccepts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatAccepts, GivesTheValue) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(StrToFloat(c.text), c.value);
  double v = -1;
  EXPECT_TRUE(TryStrToFloat(c.text, v));
  EXPECT_EQ(v, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, StrToFloatAccepts,
    ::testing::Values(ParseCase{"1e16", 1e16}, ParseCase{"1E16", 1e16}, ParseCase{"-5.6", -5.6},
                      ParseCase{"+3", 3}, ParseCase{"1.", 1}, ParseCase{".5", 0.5},
                      ParseCase{"1e-400", 0}, ParseCase{"-1e-400", 0}, ParseCase{"0e999", 0},
                      ParseCase{"1e-310", 1e-310},  // subnormal, still a number
                      ParseCase{"  1.17  ", 1.17}, ParseCase{" 1e16 ", 1e16}, ParseCase{"39 ", 39},
                      ParseCase{"1.e5", 1e5}, ParseCase{"1E+05", 1e5}, ParseCase{"-0", 0},
                      ParseCase{"0.0001", 0.0001}, ParseCase{"1.0E+16", 1e16}, ParseCase{"3.0E-5", 3e-5},
                      ParseCase{"1.7976931348623157e308", DBL_MAX},
                      ParseCase{"0.000000000000000000001e21", 1},
                      ParseCase{"00010", 10}));

// A text that is no number, and one beyond the double range, each with
// its own message.
struct RefusedCase {
  const char* text;
  NumberFault fault;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToFloatRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StrToFloatRefuses, ThrowsWithTheTextAsGiven) {
  const std::string text = GetParam().text;
  const NumberFault fault = GetParam().fault;
  const std::string message = fault == NumberFault::OutOfRange
                                  ? "'" + text + "' は範囲外です（数として扱えるのは -1.8E+308 から 1.8E+308 までです）。"
                                  : "'" + text + "' は浮動小数点数ではありません。";
  try {
    StrToFloat(text);
    ADD_FAILURE() << "no error for '" << text << "'";
  } catch (const NotANumberError& e) {
    EXPECT_EQ(e.what(), message);
    EXPECT_EQ(e.UserMessage().Format(), message);
    EXPECT_EQ(e.Text(), text);
    EXPECT_EQ(e.Fault(), fault);
  }
  double v = 42;
  EXPECT_FALSE(TryStrToFloat(text, v));
  EXPECT_EQ(ReadNumber(text, v), fault);
  EXPECT_EQ(v, 42);
}

constexpr NumberFault kNaN = NumberFault::NotANumber;
constexpr NumberFault kOut = NumberFault::OutOfRange;

INSTANTIATE_TEST_SUITE_P(
    NumberText, StrToFloatRefuses,
    ::testing::Values(RefusedCase{"", kNaN}, RefusedCase{"   ", kNaN}, RefusedCase{"abc", kNaN},
                      RefusedCase{"1,5", kNaN}, RefusedCase{"1e", kNaN}, RefusedCase{"e5", kNaN},
                      RefusedCase{"nan", kNaN}, RefusedCase{"NAN", kNaN}, RefusedCase{"inf", kNaN},
                      RefusedCase{"-inf", kNaN}, RefusedCase{"infinity", kNaN}, RefusedCase{"0x10", kNaN},
                      RefusedCase{"1 2", kNaN}, RefusedCase{"\t1", kNaN}, RefusedCase{"1\t", kNaN},
                      RefusedCase{"-", kNaN}, RefusedCase{"+", kNaN}, RefusedCase{".", kNaN},
                      RefusedCase{"+-1", kNaN}, RefusedCase{"1e+", kNaN}, RefusedCase{"1e-", kNaN},
                      RefusedCase{"1..2", kNaN}, RefusedCase{"1e5.5", kNaN}, RefusedCase{"１", kNaN},
                      RefusedCase{" abc ", kNaN}, RefusedCase{"1e400x", kNaN},
                      // Numbers, but beyond the largest double: not a typing error.
                      RefusedCase{"1e400", kOut}, RefusedCase{"1e999", kOut}, RefusedCase{"-1e999", kOut},
                      RefusedCase{"2e308", kOut}, RefusedCase{" 1e400 ", kOut},
                      RefusedCase{"1.7976931348623159e308", kOut}, RefusedCase{"1e99999999999", kOut}));
TEST(StrToFloat, TheRangeTheMessageNamesIsTheDoubles) {
  static_assert(std::numeric_limits<double>::max() > 1.79e308 && std::numeric_limits<double>::max() < 1.8e308);
  EXPECT_EQ(StrToFloat("-1.7976931348623157e308"), -DBL_MAX);
}

TEST(StrToFloat, ErrorNamesTheTextWithItsBlanks) {
  try {
    StrToFloat(" 1,5 ");
    FAIL();
  } catch (const NotANumberError& e) {
    EXPECT_STREQ(e.what(), "' 1,5 ' は浮動小数点数ではありません。");
  }
}

TEST(StrToFloat, EmbeddedNulIsNotANumber) {
  EXPECT_THROW(StrToFloat(std::string_view("1\0" "2", 3)), NotANumberError);
}

}  // namespace
}  // namespace olvasti
