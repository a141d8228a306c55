// SPDX-License-Identifier: GPL-3.0-or-later
// Messages from a template and its parts, in the language they are written
// in: the batch command without Qt shows them so, and the window fills the
// translated template the same way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/npfile/NpFormat.h"
#include "core/text/FixedTexts.h"
#include "core/text/Language.h"
#include "core/text/Message.h"
#include "core/text/NumberText.h"

namespace olvasti {
namespace {

struct FillCase {
  const char* name;
  std::string text;
  std::vector<std::string> args;
  std::string expected;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class Placeholders : public ::testing::TestWithParam<FillCase> {};

TEST_P(Placeholders, FilledInOnePass) {
  const FillCase& c = GetParam();
  EXPECT_EQ(FillPlaceholders(c.text, c.args), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Message, Placeholders,
    ::testing::Values(
        FillCase{"InOrder", "T = %1〜%2 K", {"10.5", "999.99"}, "T = 10.5〜999.99 K"},
        // A translation may put the parts in another order.
        FillCase{"OtherOrder", "%2 then %1", {"a", "b"}, "b then a"},
        FillCase{"Repeated", "%1/%1", {"x"}, "x/x"},
        // A name the user typed keeps its own %1: the text is not scanned again.
        FillCase{"ArgumentNotRescanned", "'%1' %2", {"50%1", "ok"}, "'50%1' ok"},
        FillCase{"PercentSignKept", " %　", {}, " %　"},
        FillCase{"PercentAtTheEnd", "100%", {"x"}, "100%"},
        FillCase{"NoArgumentForIt", "%1 and %3", {"a"}, "a and %3"},
        FillCase{"PercentZeroIsNoPlaceholder", "%0", {"a"}, "%0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Message, FormatFillsWordsAndVerbatimPartsAlike) {
  const Message m{kFieldNotPositiveMessage, {Words(kSampleFieldNames[3])}};
  EXPECT_EQ(m.Format(), "電子の有効質量比 me*/m0 を0より大きくしてください。");
  EXPECT_TRUE(m.Args[0].Words);
  EXPECT_FALSE(Verbatim("1e16").Words);
  EXPECT_EQ(Message{}.Format(), "");
}

// A list part: its messages filled in, the separator between them.
TEST(Message, ListedPartsJoinTheirMessages) {
  const Message m{"T = %1 で", {Listed({Message{"%1〜%2 K", {Verbatim("30"), Verbatim("180")}},
                                        Message{"%1 K", {Verbatim("300")}}, Message{"…", {}}},
                                       ", ")}};
  EXPECT_EQ(m.Format(), "T = 30〜180 K, 300 K, … で");
  EXPECT_EQ((Message{"%1.", {Listed({Message{"a", {}}}, ", ")}}).Format(), "a.");
}

// The messages the core composes, in Japanese.
TEST(Message, ComposedMessagesInJapanese) {
  EXPECT_EQ(NotANumberError("abc").UserMessage().Format(), "'abc' は浮動小数点数ではありません。");
  EXPECT_STREQ(NotANumberError("abc").what(), "'abc' は浮動小数点数ではありません。");
  EXPECT_EQ(NotANumberError("1e400", NumberFault::OutOfRange).UserMessage().Format(),
            "'1e400' は範囲外です（数として扱えるのは -1.8E+308 から 1.8E+308 までです）。");
  NpWriteError write{NpWriteFault::ControlCharacter, "a\nb"};
  EXPECT_EQ(write.UserMessage().Format(), "'a\nb' は改行などの制御文字を含んでいます。");
  NpReadError read;
  read.Fault = NpReadFault::WrongLine;
  read.LineNumber = 23;
  read.Expected = NpLine::StatisticsWord;
  read.Line = "Fermi";
  EXPECT_EQ(read.UserMessage("a.n_p").Format(),
            "a.n_p の 23 行目には統計の名前（FermiDirac か Boltzmann）が必要ですが、'Fermi' がありました。");
}

TEST(Language, Codes) {
  EXPECT_EQ(LanguageOfCode("ja"), Language::Japanese);
  EXPECT_EQ(LanguageOfCode("en"), Language::English);
  for (const char* other : {"", "EN", "jp", "en_US", "english"}) EXPECT_EQ(LanguageOfCode(other), std::nullopt) << other;
  EXPECT_EQ(LanguageCode(Language::English), "en");
  EXPECT_EQ(LanguageCode(Language::Japanese), "ja");
}

}  // namespace
}  // namespace olvasti
