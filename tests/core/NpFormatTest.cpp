// SPDX-License-Identifier: GPL-3.0-or-later
#include <cfloat>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/npfile/ShiftJis.h"
#include "core/npfile/NpFormat.h"
#include "core/npfile/CalculationInputs.h"
#include "core/text/NumberText.h"

namespace olvasti {
namespace {

// Shift-JIS bytes of UTF-8 lines, each followed by CR LF.
std::string SjisLines(std::initializer_list<std::string_view> lines, std::string_view end = "\r\n") {
  std::string out;
  for (std::string_view line : lines) {
    const auto bytes = Utf8ToCp932(line);
    EXPECT_TRUE(bytes.has_value()) << line;
    out += bytes.value_or("");
    out += end;
  }
  return out;
}

constexpr std::string_view kSample = "----------試料-----------";
constexpr std::string_view kDonors = "----------ドナー-----------";
constexpr std::string_view kAcceptors = "----------アクセプタ-----------";
constexpr std::string_view kTemperature = "----------温度設定-----------";
constexpr std::string_view kDetails = "----------試料詳細-----------";
constexpr std::string_view kStatistics = "----------統計-----------";

// The worked example: Si, donor Sb 1e16 39, acceptor B 1e10 45, 10..1000 step 10.
CalculationInputs WorkedRecord() {
  CalculationInputs r;
  r.SampleName = "Si";
  r.Donors = {{"Sb", "1e16", "39"}};
  r.Acceptors = {{"B", "1e10", "45"}};
  r.Range = {10, 1000, 10};
  r.Sample = MaterialConstants(Material::Si);
  return r;
}

const std::string& WorkedBytes() {
  static const std::string bytes = SjisLines({kSample, "Si", kDonors, "Sb ", "1e16 ", "39 ", kAcceptors,
                                              "B ", "1e10 ", "45 ", kTemperature, "10 ", "1000 ", "10 ",
                                              kDetails, "1.17", "4.73", "636", "0.33", "0.55", "6"});
  return bytes;
}

// `s` with its first `what` replaced, or with every one when `all`.
std::string Replaced(std::string s, std::string_view what, std::string_view with, bool all = false) {
  for (std::size_t i = s.find(what); i != std::string::npos; i = all ? s.find(what, i + with.size()) : s.npos)
    s.replace(i, what.size(), with);
  return s;
}

std::string Written(const CalculationInputs& r) {
  auto result = WriteNpFile(r);
  if (auto* e = std::get_if<NpWriteError>(&result)) {
    ADD_FAILURE() << e->UserMessage().Format();
    return {};
  }
  return std::get<std::string>(result);
}

NpFile ReadOk(std::string_view bytes) {
  auto result = ReadNpFile(bytes);
  if (auto* e = std::get_if<NpReadError>(&result)) {
    ADD_FAILURE() << e->UserMessage("test.n_p").Format();
    return {};
  }
  return std::get<NpFile>(result);
}

TEST(NpMarkers, AreTheShiftJisBytesOfTheJapaneseWords) {
  EXPECT_EQ(kSampleMarker, "----------\x8E\x8E\x97\xBF-----------");
  EXPECT_EQ(kSampleMarker.size(), 25u);
  EXPECT_EQ(kDonorMarker.size(), 27u);
  EXPECT_EQ(kAcceptorMarker.size(), 31u);
  EXPECT_EQ(kTemperatureMarker.size(), 29u);
  EXPECT_EQ(kDetailsMarker.size(), 29u);
  EXPECT_EQ(Utf8ToCp932(kSample), std::string(kSampleMarker));
  EXPECT_EQ(Utf8ToCp932(kDonors), std::string(kDonorMarker));
  EXPECT_EQ(Utf8ToCp932(kAcceptors), std::string(kAcceptorMarker));
  EXPECT_EQ(Utf8ToCp932(kTemperature), std::string(kTemperatureMarker));
  EXPECT_EQ(Utf8ToCp932(kDetails), std::string(kDetailsMarker));
  EXPECT_EQ(kStatisticsMarker, "----------\x93\x9D\x8C\x76-----------");
  EXPECT_EQ(Utf8ToCp932(kStatistics), std::string(kStatisticsMarker));
}

TEST(NpWrite, WorkedExampleByteForByte) {
  const std::string bytes = Written(WorkedRecord());
  EXPECT_EQ(bytes.size(), 237u);
  std::size_t lines = 0;
  for (std::size_t i = 0; (i = bytes.find("\r\n", i)) != std::string::npos; i += 2) ++lines;
  EXPECT_EQ(lines, 21u);
  EXPECT_EQ(bytes, WorkedBytes());
}

TEST(NpRead, WorkedExample) {
  const NpFile f = ReadOk(WorkedBytes());
  EXPECT_EQ(f.SampleName, "Si");
  EXPECT_EQ(f.Donors, (std::vector<NpImpurity>{{"Sb", 1e16, 39}}));
  EXPECT_EQ(f.Acceptors, (std::vector<NpImpurity>{{"B", 1e10, 45}}));
  EXPECT_EQ(f.Range, (SweepRange{10, 1000, 10}));
  EXPECT_EQ(f.Sample, MaterialConstants(Material::Si));
}

// ---- carrier statistics: a section after the sample details, written only
// for Fermi-Dirac.

CalculationInputs FermiDiracRecord() {
  CalculationInputs r = WorkedRecord();
  r.CarrierStatistics = Statistics::FermiDirac;
  return r;
}

TEST(NpStatistics, BoltzmannFilesAreTheBytesTheyAlwaysWere) {
  CalculationInputs r = WorkedRecord();
  r.CarrierStatistics = Statistics::Boltzmann;
  EXPECT_EQ(Written(r), WorkedBytes());
  EXPECT_EQ(ReadOk(WorkedBytes()).CarrierStatistics, Statistics::Boltzmann);
}

TEST(NpStatistics, FermiDiracFileByteForByte) {
  const std::string expected =
      "----------\x8E\x8E\x97\xBF-----------\r\nSi\r\n"
      "----------\x83\x68\x83\x69\x81\x5B-----------\r\nSb \r\n1e16 \r\n39 \r\n"
      "----------\x83\x41\x83\x4E\x83\x5A\x83\x76\x83\x5E-----------\r\nB \r\n1e10 \r\n45 \r\n"
      "----------\x89\xB7\x93\x78\x90\xDD\x92\xE8-----------\r\n10 \r\n1000 \r\n10 \r\n"
      "----------\x8E\x8E\x97\xBF\x8F\xDA\x8D\xD7-----------\r\n"
      "1.17\r\n4.73\r\n636\r\n0.33\r\n0.55\r\n6\r\n"
      "----------\x93\x9D\x8C\x76-----------\r\nFermiDirac\r\n";
  const std::string bytes = Written(FermiDiracRecord());
  EXPECT_EQ(bytes.size(), 237u + 27u + 12u);
  EXPECT_EQ(bytes, expected);
  // The five sections are the Boltzmann file's, so readers that stop after
  // the sample details see the same inputs.
  EXPECT_EQ(bytes.substr(0, 237), WorkedBytes());
}

TEST(NpStatistics, RoundTripThroughOpen) {
  const std::string bytes = Written(FermiDiracRecord());
  const NpFile f = ReadOk(bytes);
  EXPECT_EQ(f.CarrierStatistics, Statistics::FermiDirac);
  EXPECT_EQ(f.Range, (SweepRange{10, 1000, 10}));
  EXPECT_EQ(f.Sample, MaterialConstants(Material::Si));
  const CalculationInputs opened = OpenedInputs(f);
  EXPECT_EQ(opened.CarrierStatistics, Statistics::FermiDirac);
  // Saved again, the opened inputs keep the section.
  EXPECT_EQ(ReadOk(Written(opened)).CarrierStatistics, Statistics::FermiDirac);
  EXPECT_EQ(OpenedInputs(ReadOk(WorkedBytes())).CarrierStatistics, Statistics::Boltzmann);
}

struct StatisticsReadCase {
  const char* name;
  std::string tail;  // after the worked example's last line
  Statistics expected;
};

void PrintTo(const StatisticsReadCase& c, std::ostream* os) { *os << c.name; }

class NpStatisticsRead : public ::testing::TestWithParam<StatisticsReadCase> {};

TEST_P(NpStatisticsRead, Statistics) {
  const StatisticsReadCase& c = GetParam();
  const NpFile f = ReadOk(WorkedBytes() + c.tail);
  EXPECT_EQ(f.CarrierStatistics, c.expected);
  EXPECT_EQ(f.Donors, (std::vector<NpImpurity>{{"Sb", 1e16, 39}}));
  EXPECT_EQ(f.Sample, MaterialConstants(Material::Si));
}

INSTANTIATE_TEST_SUITE_P(
    Np, NpStatisticsRead,
    ::testing::Values(
        StatisticsReadCase{"FermiDirac", SjisLines({kStatistics, "FermiDirac"}), Statistics::FermiDirac},
        StatisticsReadCase{"LastLineWithoutLineEnd", SjisLines({kStatistics}) + "FermiDirac",
                           Statistics::FermiDirac},
        StatisticsReadCase{"TrailingBlanks", SjisLines({kStatistics, "FermiDirac  "}), Statistics::FermiDirac},
        StatisticsReadCase{"LfLineEnds", SjisLines({kStatistics, "FermiDirac"}, "\n"), Statistics::FermiDirac},
        StatisticsReadCase{"BoltzmannNamed", SjisLines({kStatistics, "Boltzmann"}), Statistics::Boltzmann},
        // The marker may end in blanks, and blank lines may stand around the section.
        StatisticsReadCase{"MarkerWithTrailingBlank", SjisLines({std::string(kStatistics) + " ", "FermiDirac"}),
                           Statistics::FermiDirac},
        StatisticsReadCase{"BlankLineBeforeTheMarker", SjisLines({"", kStatistics, "FermiDirac"}),
                           Statistics::FermiDirac},
        StatisticsReadCase{"BlankLinesAroundTheSection",
                           SjisLines({"  ", "", kStatistics, "FermiDirac", "", " "}, "\n"),
                           Statistics::FermiDirac},
        StatisticsReadCase{"BlankLinesOnly", SjisLines({"", "   ", ""}), Statistics::Boltzmann},
        StatisticsReadCase{"EndOfFileByteBeforeTheSection",
                           "\x1A" + SjisLines({kStatistics, "FermiDirac"}), Statistics::Boltzmann}),
    [](const auto& info) { return std::string(info.param.name); });

// A statistics section that names no statistics refuses the file: run as
// Boltzmann, a file saved for Fermi-Dirac would give other numbers unnoticed.
struct StatisticsDamagedCase {
  const char* name;
  std::string tail;
  std::string line;  // UTF-8, as read
  std::string message;  // of sample.n_p
};

void PrintTo(const StatisticsDamagedCase& c, std::ostream* os) { *os << c.name; }

std::string WrongWord(const std::string& line) {
  return "sample.n_p の 23 行目には統計の名前（FermiDirac か Boltzmann）が必要ですが、'" + line + "' がありました。";
}
const std::string kWordMissing =
    "sample.n_p は 22 行しかなく、23 行目にあるはずの統計の名前（FermiDirac か Boltzmann）がありません。";

class NpStatisticsDamaged : public ::testing::TestWithParam<StatisticsDamagedCase> {};

TEST_P(NpStatisticsDamaged, RefusedNamingTheLine) {
  const StatisticsDamagedCase& c = GetParam();
  const auto result = ReadNpFile(WorkedBytes() + c.tail);
  ASSERT_TRUE(std::holds_alternative<NpReadError>(result));
  const NpReadError& e = std::get<NpReadError>(result);
  EXPECT_EQ(e.Section, NpSection::Statistics);
  EXPECT_EQ(e.Line, c.line);
  EXPECT_EQ(e.LineNumber, 23);
  EXPECT_EQ(e.Expected, NpLine::StatisticsWord);
  EXPECT_EQ(e.UserMessage("sample.n_p").Format(), c.message);
  // Everything before the section was read.
  EXPECT_EQ(e.ReadSoFar.Acceptors, (std::vector<NpImpurity>{{"B", 1e10, 45}}));
  EXPECT_EQ(e.ReadSoFar.Sample, MaterialConstants(Material::Si));
}

INSTANTIATE_TEST_SUITE_P(
    Np, NpStatisticsDamaged,
    ::testing::Values(
        StatisticsDamagedCase{"UnknownWord", SjisLines({kStatistics, "fermi-dirac"}), "fermi-dirac", WrongWord("fermi-dirac")},
        StatisticsDamagedCase{"WordCutShort", SjisLines({kStatistics, "FermiDir"}), "FermiDir", WrongWord("FermiDir")},
        StatisticsDamagedCase{"LeadingBlank", SjisLines({kStatistics, " FermiDirac"}), " FermiDirac",
                              WrongWord(" FermiDirac")},
        StatisticsDamagedCase{"JapaneseWord", SjisLines({kStatistics, "フェルミ・ディラック"}),
                              "フェルミ・ディラック", WrongWord("フェルミ・ディラック")},
        StatisticsDamagedCase{"EmptyLine", SjisLines({kStatistics, ""}), "", WrongWord("")},
        StatisticsDamagedCase{"CutAfterTheMarker", SjisLines({kStatistics}), "", kWordMissing},
        StatisticsDamagedCase{"EndOfFileByteAfterTheMarker", SjisLines({kStatistics}) + "\x1A" + "FermiDirac",
                              "", kWordMissing}),
    [](const auto& info) { return std::string(info.param.name); });

// After the sample details only blank lines and the statistics section may
// follow: anything else refuses the file, naming the line and its number,
// instead of being passed over (a statistics section written a little
// differently would leave a Fermi-Dirac file to run as Boltzmann).
struct AfterDetailsCase {
  const char* name;
  std::string tail;  // after the worked example's 21 lines
  int lineNumber;
  std::string line;  // UTF-8, as read
};

void PrintTo(const AfterDetailsCase& c, std::ostream* os) { *os << c.name; }

class NpAfterDetailsRefused : public ::testing::TestWithParam<AfterDetailsCase> {};

TEST_P(NpAfterDetailsRefused, NamesTheLine) {
  const AfterDetailsCase& c = GetParam();
  const auto result = ReadNpFile(WorkedBytes() + c.tail);
  ASSERT_TRUE(std::holds_alternative<NpReadError>(result));
  const NpReadError& e = std::get<NpReadError>(result);
  EXPECT_EQ(e.Section, NpSection::AfterDetails);
  EXPECT_EQ(e.LineNumber, c.lineNumber);
  EXPECT_EQ(e.Line, c.line);
  EXPECT_EQ(e.Expected, NpLine::BlankOrStatisticsHeading);
  EXPECT_EQ(e.UserMessage("sample.n_p").Format(),
            "sample.n_p の " + std::to_string(c.lineNumber) +
                " 行目には空行か統計の見出し（----------統計-----------）が必要ですが、'" + c.line + "' がありました。");
  EXPECT_EQ(e.ReadSoFar.Sample, MaterialConstants(Material::Si));
}

INSTANTIATE_TEST_SUITE_P(
    Np, NpAfterDetailsRefused,
    ::testing::Values(
        AfterDetailsCase{"Text", SjisLines({"garbage"}), 22, "garbage"},
        AfterDetailsCase{"NumberAfterBlankLines", SjisLines({"", " ", "1e16"}), 24, "1e16"},
        AfterDetailsCase{"TextAfterTheSection", SjisLines({kStatistics, "FermiDirac", "", "garbage"}), 25,
                         "garbage"},
        AfterDetailsCase{"SecondSection", SjisLines({kStatistics, "FermiDirac", kStatistics, "Boltzmann"}), 24,
                         std::string(kStatistics)},
        AfterDetailsCase{"MarkerWithLeadingBlank", SjisLines({" " + std::string(kStatistics), "FermiDirac"}), 22,
                         " " + std::string(kStatistics)},
        AfterDetailsCase{"MarkerOneHyphenShort", SjisLines({"----------統計----------", "FermiDirac"}), 22,
                         "----------統計----------"},
        AfterDetailsCase{"WordWithoutMarker", SjisLines({"FermiDirac"}), 22, "FermiDirac"},
        AfterDetailsCase{"InvalidShiftJis", "\r\n\xFF\xFE\r\n", 23, "\xEF\xBF\xBD\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

// A CR that ends no line would be dropped by a text-mode reader and join
// what stands around it ("1e1", CR, "6" would read as 1e16): the line is
// refused, named by its number, with the CR shown.
struct StrayCarriageReturnCase {
  const char* name;
  std::string bytes;
  int lineNumber;
  std::string line;  // UTF-8, the CR included
  NpSection section;  // where the reading stopped
};

void PrintTo(const StrayCarriageReturnCase& c, std::ostream* os) { *os << c.name; }

class NpStrayCarriageReturn : public ::testing::TestWithParam<StrayCarriageReturnCase> {};

std::string ShownCr(std::string line) {
  for (std::size_t i = 0; (i = line.find('\r', i)) != std::string::npos;) line.replace(i, 1, "<CR>");
  return line;
}

TEST_P(NpStrayCarriageReturn, RefusedNamingTheLine) {
  const StrayCarriageReturnCase& c = GetParam();
  const auto result = ReadNpFile(c.bytes);
  ASSERT_TRUE(std::holds_alternative<NpReadError>(result));
  const NpReadError& e = std::get<NpReadError>(result);
  EXPECT_EQ(e.Fault, NpReadFault::StrayCarriageReturn);
  EXPECT_EQ(e.LineNumber, c.lineNumber);
  EXPECT_EQ(e.Line, c.line);
  EXPECT_EQ(e.Section, c.section);
  EXPECT_EQ(e.UserMessage("sample.n_p").Format(),
            "sample.n_p の " + std::to_string(c.lineNumber) + " 行目 '" + ShownCr(c.line) +
                "' の行の途中に CR があり、読めません（CR は行末の CR LF にしか使えません）。");
}

std::string CrOnlyLineEnds(std::string s) {
  std::erase(s, '\n');
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Np, NpStrayCarriageReturn,
    ::testing::Values(
        StrayCarriageReturnCase{"InADensity", Replaced(WorkedBytes(), "1e16 ", "1e1\r6 "), 5, "1e1\r6 ",
                                NpSection::Donors},
        StrayCarriageReturnCase{"InAName", Replaced(WorkedBytes(), "B ", "B\r "), 8, "B\r ",
                                NpSection::Acceptors},
        StrayCarriageReturnCase{"BeforeTheFirstMarker", "\r" + WorkedBytes(), 1,
                                "\r" + std::string(kSample), NpSection::Donors},
        StrayCarriageReturnCase{"TwoInAMarker",
                                Replaced(WorkedBytes(), "\x83\x68", "\r\r\x83\x68"), 3,
                                "----------\r\rドナー-----------", NpSection::Donors},
        StrayCarriageReturnCase{"InTheLastValue", Replaced(WorkedBytes(), "0.55\r\n6", "0.55\r\n\r6"), 21,
                                "\r6", NpSection::SampleDetails},
        StrayCarriageReturnCase{"InABlankLineAfterTheDetails", WorkedBytes() + "\r \r\n", 22, "\r ",
                                NpSection::AfterDetails},
        StrayCarriageReturnCase{"InTheStatisticsWord", WorkedBytes() + SjisLines({kStatistics}) + "Fermi\rDirac\r\n",
                                23, "Fermi\rDirac", NpSection::Statistics},
        // Classic Mac line ends: the whole file is one line.
        StrayCarriageReturnCase{"CrOnlyLineEnds", CrOnlyLineEnds(WorkedBytes()), 1,
                                Cp932ToUtf8(CrOnlyLineEnds(WorkedBytes()).substr(0, WorkedBytes().size() - 22)),
                                NpSection::Donors}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NpRead, StrayCarriageReturnKeepsWhatWasReadBeforeIt) {
  const auto result = ReadNpFile(Replaced(WorkedBytes(), "1e10 ", "1e\r10 "));
  ASSERT_TRUE(std::holds_alternative<NpReadError>(result));
  const NpReadError& e = std::get<NpReadError>(result);
  EXPECT_EQ(e.ReadSoFar.Donors, (std::vector<NpImpurity>{{"Sb", 1e16, 39}}));
  EXPECT_TRUE(e.ReadSoFar.Acceptors.empty());
  EXPECT_EQ(e.PendingName, "B");
  EXPECT_FALSE(e.PendingDensity.has_value());
}

// Writer cases: a change to the worked record and the lines it must give.
struct WriteCase {
  const char* name;
  void (*change)(CalculationInputs&);
  std::vector<std::string> lines;  // UTF-8, without line ends
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class NpWriteTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NpWriteTable, Lines) {
  const WriteCase& c = GetParam();
  CalculationInputs r = WorkedRecord();
  c.change(r);
  std::string expected;
  for (const std::string& line : c.lines) expected += SjisLines({line});
  EXPECT_EQ(Written(r), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Np, NpWriteTable,
    ::testing::Values(
        WriteCase{"BothListsEmpty",
                  [](CalculationInputs& r) {
                    r.Donors.clear();
                    r.Acceptors.clear();
                  },
                  {std::string(kSample), "Si", std::string(kDonors), std::string(kAcceptors),
                   std::string(kTemperature), "10 ", "1000 ", "10 ", std::string(kDetails), "1.17",
                   "4.73", "636", "0.33", "0.55", "6"}},
        WriteCase{"EmptySampleNameEmptyDensityAndSixDigits",
                  [](CalculationInputs& r) {
                    r.SampleName.clear();
                    r.Donors = {{"Sb", "", "39"}};
                    r.Acceptors.clear();
                    r.Range = {0.1234567, 1234567, 0.0001};
                    r.Sample = {0.00001, 123456, 273.15, 0, 1.17, 6};
                  },
                  {std::string(kSample), "", std::string(kDonors), "Sb ", " ", "39 ",
                   std::string(kAcceptors), std::string(kTemperature), "0.123457 ", "1.23457e+06 ",
                   "0.0001 ", std::string(kDetails), "1e-05", "123456", "273.15", "0", "1.17", "6"}},
        WriteCase{"CellsWrittenAsTheyStand",
                  [](CalculationInputs& r) {
                    r.Donors = {{"", " 1e16", "39.0"}, {"P", "5E15", ""}};
                    r.Acceptors = {{"ホウ素", "1e10", "45"}};
                  },
                  {std::string(kSample), "Si", std::string(kDonors), " ", " 1e16 ", "39.0 ", "P ",
                   "5E15 ", " ", std::string(kAcceptors), "ホウ素 ", "1e10 ", "45 ",
                   std::string(kTemperature), "10 ", "1000 ", "10 ", std::string(kDetails), "1.17",
                   "4.73", "636", "0.33", "0.55", "6"}}));

// Texts that would read back differently are refused, naming the text.
struct RefusedCase {
  const char* name;
  void (*change)(CalculationInputs&);
  NpWriteFault fault;
  std::string text;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class NpWriteRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(NpWriteRefused, NamesTheText) {
  const RefusedCase& c = GetParam();
  CalculationInputs r = WorkedRecord();
  c.change(r);
  const auto result = WriteNpFile(r);
  ASSERT_TRUE(std::holds_alternative<NpWriteError>(result));
  const NpWriteError& e = std::get<NpWriteError>(result);
  EXPECT_EQ(e.Fault, c.fault);
  EXPECT_EQ(e.Text, c.text);
  EXPECT_EQ(e.UserMessage().Format().rfind("'" + c.text + "' ", 0), 0u) << e.UserMessage().Format();
}

INSTANTIATE_TEST_SUITE_P(
    Np, NpWriteRefused,
    ::testing::Values(
        RefusedCase{"NoShiftJisCode", [](CalculationInputs& r) { r.SampleName = "Si\U0001F600"; },
                    NpWriteFault::Unencodable, "Si\U0001F600"},
        RefusedCase{"InvalidUtf8", [](CalculationInputs& r) { r.Donors[0].Name = "S\xFF"; },
                    NpWriteFault::Unencodable, "S\xFF"},
        RefusedCase{"LineBreakInName", [](CalculationInputs& r) { r.Acceptors[0].Name = "B\nAl"; },
                    NpWriteFault::ControlCharacter, "B\nAl"},
        RefusedCase{"CarriageReturnInCell", [](CalculationInputs& r) { r.Donors[0].Level = "39\r"; },
                    NpWriteFault::ControlCharacter, "39\r"},
        RefusedCase{"EndOfFileByte", [](CalculationInputs& r) { r.SampleName = "Si\x1A"; },
                    NpWriteFault::ControlCharacter, "Si\x1A"},
        // Written by iconv as look-alikes that read back as other characters.
        RefusedCase{"YenSignReadsAsBackslash", [](CalculationInputs& r) { r.SampleName = "Si¥"; },
                    NpWriteFault::Unencodable, "Si¥"},
        RefusedCase{"OverlineReadsAsTilde", [](CalculationInputs& r) { r.Donors[0].Name = "Sb‾"; },
                    NpWriteFault::Unencodable, "Sb‾"},
        RefusedCase{"EmDashReadsAsHorizontalBar", [](CalculationInputs& r) { r.Acceptors[0].Name = "B—Al"; },
                    NpWriteFault::Unencodable, "B—Al"},
        RefusedCase{"LatinLetter", [](CalculationInputs& r) { r.SampleName = "Gé"; },
                    NpWriteFault::Unencodable, "Gé"},
        // With the blank behind it the line would exceed the read limit.
        RefusedCase{"NameOverTheLineLimit",
                    [](CalculationInputs& r) { r.Donors[0].Name = std::string(kNpLineLimit, 'x'); },
                    NpWriteFault::TooLong, std::string(kNpLineLimit, 'x')}));

TEST(NpWrite, LongestNameThatFitsReadsBack) {
  CalculationInputs r = WorkedRecord();
  r.Donors[0].Name = std::string(kNpLineLimit - 1, 'x');
  r.SampleName = std::string(kNpLineLimit, 's');
  const NpFile f = ReadOk(Written(r));
  ASSERT_EQ(f.Donors.size(), 1u);
  EXPECT_EQ(f.Donors[0].Name, r.Donors[0].Name);
  EXPECT_EQ(f.SampleName, r.SampleName);
}

TEST(NpRoundTrip, JapaneseSampleNameInShiftJis) {
  CalculationInputs r = WorkedRecord();
  r.SampleName = "試料Ａ";
  r.Donors[0].Name = "アンチモン";
  const std::string bytes = Written(r);
  const std::string_view line2 = std::string_view(bytes).substr(kSampleMarker.size() + 2, 8);
  EXPECT_EQ(line2, "\x8E\x8E\x97\xBF\x82\x60\r\n");
  const NpFile f = ReadOk(bytes);
  EXPECT_EQ(f.SampleName, "試料Ａ");
  EXPECT_EQ(f.Donors[0].Name, "アンチモン");
}

// Six characters common in Japanese text that CP932 writes only under
// another code point: saved as that one, and reopened as it.
struct Cp932FormCase {
  const char* name;
  std::string typed;     // UTF-8
  std::string sjis;      // the file's bytes for it
  std::string reopened;  // UTF-8
};

void PrintTo(const Cp932FormCase& c, std::ostream* os) { *os << c.name; }

class NpCp932Forms : public ::testing::TestWithParam<Cp932FormCase> {};

TEST_P(NpCp932Forms, SavedAndReopenedAsTheFullWidthForm) {
  const Cp932FormCase& c = GetParam();
  EXPECT_EQ(ToCp932Forms(c.typed), c.reopened);
  EXPECT_EQ(Utf8ToCp932(c.reopened), c.sjis);

  CalculationInputs r = WorkedRecord();
  r.SampleName = "試料" + c.typed + "A";
  r.Donors[0].Name = c.typed + "Sb";
  r.Acceptors[0].Name = "B" + c.typed;
  const std::string bytes = Written(r);
  EXPECT_NE(bytes.find("\x8E\x8E\x97\xBF" + c.sjis + "A\r\n"), std::string::npos);
  const NpFile f = ReadOk(bytes);
  EXPECT_EQ(f.SampleName, "試料" + c.reopened + "A");
  EXPECT_EQ(f.Donors.at(0).Name, c.reopened + "Sb");
  EXPECT_EQ(f.Acceptors.at(0).Name, "B" + c.reopened);
  // Saved again, the reopened names give the same bytes.
  r.SampleName = f.SampleName;
  r.Donors[0].Name = f.Donors[0].Name;
  r.Acceptors[0].Name = f.Acceptors[0].Name;
  EXPECT_EQ(Written(r), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Np, NpCp932Forms,
    ::testing::Values(Cp932FormCase{"WaveDash", "〜", "\x81\x60", "～"},
                      Cp932FormCase{"DoubleVerticalLine", "‖", "\x81\x61", "∥"},
                      Cp932FormCase{"MinusSign", "−", "\x81\x7C", "－"},
                      Cp932FormCase{"CentSign", "¢", "\x81\x91", "￠"},
                      Cp932FormCase{"PoundSign", "£", "\x81\x92", "￡"},
                      Cp932FormCase{"NotSign", "¬", "\x81\xCA", "￢"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Encoding, Cp932FormsLeaveOtherTextAlone) {
  EXPECT_EQ(ToCp932Forms(""), "");
  EXPECT_EQ(ToCp932Forms("Si 試料 ～∥－￠￡￢ ¥—é"), "Si 試料 ～∥－￠￡￢ ¥—é");
  EXPECT_EQ(ToCp932Forms("1〜2‖3−4¢5£6¬7"), "1～2∥3－4￠5￡6￢7");
  EXPECT_EQ(ToCp932Forms("S\xFF\xC2"), "S\xFF\xC2");
}

// Species names kept their writer's blank on every open, so each save and
// open made them one blank longer.
TEST(NpRoundTrip, NamesDoNotGrowOverWriteReadCycles) {
  CalculationInputs r = WorkedRecord();
  r.Donors = {{"Sb", "1e16", "39"}, {"P ", "2e15", "45"}};
  const std::string first = Written(r);
  std::string bytes = first;
  for (int cycle = 0; cycle < 3; ++cycle) {
    const NpFile f = ReadOk(bytes);
    ASSERT_EQ(f.Donors.size(), 2u);
    EXPECT_EQ(f.Donors[0].Name, "Sb");
    EXPECT_EQ(f.Donors[1].Name, "P ");
    EXPECT_EQ(f.Acceptors[0].Name, "B");
    CalculationInputs again = r;
    again.SampleName = f.SampleName;
    for (std::size_t i = 0; i < f.Donors.size(); ++i) again.Donors[i].Name = f.Donors[i].Name;
    again.Acceptors[0].Name = f.Acceptors[0].Name;
    bytes = Written(again);
  }
  EXPECT_EQ(bytes, first);
}

// Reader cases that succeed: the bytes and what must come back.
struct ReadCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class NpReadsAsWorkedExample : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NpReadsAsWorkedExample, SameRecord) {
  const NpFile f = ReadOk(GetParam().bytes);
  EXPECT_EQ(f.SampleName, "Si");
  EXPECT_EQ(f.Donors, (std::vector<NpImpurity>{{"Sb", 1e16, 39}}));
  EXPECT_EQ(f.Acceptors, (std::vector<NpImpurity>{{"B", 1e10, 45}}));
  EXPECT_EQ(f.Range, (SweepRange{10, 1000, 10}));
  EXPECT_EQ(f.Sample, MaterialConstants(Material::Si));
}

std::string WithoutCR(std::string s) {
  std::erase(s, '\r');
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Np, NpReadsAsWorkedExample,
    ::testing::Values(
        ReadCase{"LfLineEnds", WithoutCR(WorkedBytes())},
        ReadCase{"BlankLinesAfterTheSixthValue", WorkedBytes() + "\r\n   \r\n\n \r\n"},
        ReadCase{"EndOfFileByteStopsReading", WorkedBytes() + "\x1A" + "anything"},
        ReadCase{"LastLineWithoutLineEnd", WorkedBytes().substr(0, WorkedBytes().size() - 2)},
        // CRs before an LF, or at the end of the file, are all part of the line end.
        ReadCase{"CrCrLfLineEnds", Replaced(WorkedBytes(), "\r\n", "\r\r\n", true)},
        ReadCase{"LastLineEndsInCr", WorkedBytes().substr(0, WorkedBytes().size() - 1)},
        // Only the acceptor and temperature markers are looked at; the other
        // three positions are skipped unread.
        ReadCase{"UncheckedMarkerPositions",
                 SjisLines({"foreign", "Si", "", "Sb ", "1e16 ", "39 ", kAcceptors, "B ", "1e10 ", "45 ",
                            kTemperature, "10 ", "1000 ", "10 ", "x", "1.17", "4.73", "636", "0.33",
                            "0.55", "6"})}));

TEST(NpRead, BothListsEmptyAndEmptyName) {
  const NpFile f = ReadOk(SjisLines({kSample, "", kDonors, kAcceptors, kTemperature, "10 ", "1000 ",
                                      "10 ", kDetails, "1.17", "4.73", "636", "0.33", "0.55", "6"}));
  EXPECT_EQ(f.SampleName, "");
  EXPECT_TRUE(f.Donors.empty());
  EXPECT_TRUE(f.Acceptors.empty());
  EXPECT_EQ(f.Range, (SweepRange{10, 1000, 10}));
  EXPECT_EQ(f.Sample, MaterialConstants(Material::Si));
}

TEST(NpRead, SixDigitValuesAndBlanksAroundNumbers) {
  const NpFile f = ReadOk(SjisLines({kSample, "Si", kDonors, "P ", "  2.5e15  ", " 45", kAcceptors,
                                      kTemperature, "0.123457 ", "1.23457e+06 ", "1 ", kDetails, "1e-05",
                                      "4.73", "636", "0.33", "0.55", "6"}));
  EXPECT_EQ(f.Donors, (std::vector<NpImpurity>{{"P", 2.5e15, 45}}));
  EXPECT_EQ(f.Range, (SweepRange{0.123457, 1234570, 1}));
  EXPECT_EQ(f.Sample.Eg0, 1e-05);
}

// Mend of the read limits: a name of 100 bytes, past the old 44-byte limit.
TEST(NpRead, LongNamesRead) {
  const std::string name(100, 'N');
  const NpFile f = ReadOk(SjisLines({kSample, std::string(60, 'S'), kDonors, name + " ", "1e16 ", "39 ",
                                      kAcceptors, name + " ", "1e10 ", "45 ", kTemperature, "10 ",
                                      "1000 ", "10 ", kDetails, "1.17", "4.73", "636", "0.33", "0.55",
                                      "6"}));
  EXPECT_EQ(f.SampleName, std::string(60, 'S'));
  EXPECT_EQ(f.Donors.at(0).Name, name);
  EXPECT_EQ(f.Acceptors.at(0).Name, name);
}

// Damaged files: each refused at the line that does not hold what it must,
// named with the file, its number and what belongs there.
struct DamagedCase {
  const char* name;
  std::string bytes;
  NpReadFault fault;
  int lineNumber;
  std::string line;  // UTF-8, as read
  NpSection section;
  std::string message;  // of sample.n_p
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class NpDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(NpDamaged, RefusedNamingTheLineAndWhatBelongsThere) {
  const DamagedCase& c = GetParam();
  const auto result = ReadNpFile(c.bytes);
  ASSERT_TRUE(std::holds_alternative<NpReadError>(result));
  const NpReadError& e = std::get<NpReadError>(result);
  EXPECT_EQ(e.Fault, c.fault);
  EXPECT_EQ(e.LineNumber, c.lineNumber);
  if (c.fault != NpReadFault::TooLong) EXPECT_EQ(e.Line, c.line);
  EXPECT_EQ(e.Section, c.section);
  EXPECT_EQ(e.UserMessage("sample.n_p").Format(), c.message);
}

// The worked example cut off after `n` of its lines.
std::string CutAfterLines(int n) {
  const std::string& all = WorkedBytes();
  std::size_t pos = 0;
  for (int i = 0; i < n; ++i) pos = all.find("\r\n", pos) + 2;
  return all.substr(0, pos);
}

// "sample.n_p は <lines> 行しかなく、<lines + 1> 行目にあるはずの<what>がありません。"
std::string Missing(int lines, const std::string& what) {
  return "sample.n_p は " + std::to_string(lines) + " 行しかなく、" + std::to_string(lines + 1) +
         " 行目にあるはずの" + what + "がありません。";
}
std::string Wrong(int line, const std::string& what, const std::string& text) {
  return "sample.n_p の " + std::to_string(line) + " 行目には" + what + "が必要ですが、'" + text + "' がありました。";
}
std::string TooLong(int line) {
  return "sample.n_p の " + std::to_string(line) + " 行目は長すぎます（1 行は 4096 バイトまでです）。";
}
std::string OutOfRange(int line, const std::string& what, const std::string& text) {
  return "sample.n_p の " + std::to_string(line) + " 行目の" + what + " '" + text +
         "' は範囲外です（数として扱えるのは -1.8E+308 から 1.8E+308 までです）。";
}

constexpr auto kEnd = NpReadFault::EndOfFile;
constexpr auto kWrong = NpReadFault::WrongLine;

INSTANTIATE_TEST_SUITE_P(
    Np, NpDamaged,
    ::testing::Values(
        DamagedCase{"EmptyFile", "", kEnd, 1, "", NpSection::Donors, Missing(0, "試料の見出し（" + std::string(kSample) + "）")},
        DamagedCase{"CutInSampleSection", CutAfterLines(2), kEnd, 3, "", NpSection::Donors,
                    Missing(2, "ドナーの見出し（" + std::string(kDonors) + "）")},
        DamagedCase{"CutInDonorSection", CutAfterLines(5), kEnd, 6, "", NpSection::Donors, Missing(5, "ドナー 1 の準位")},
        DamagedCase{"CutAfterARecord", CutAfterLines(6), kEnd, 7, "", NpSection::Donors,
                    Missing(6, "ドナー 2 の名前かアクセプタの見出し")},
        DamagedCase{"CutInAcceptorSection", CutAfterLines(8), kEnd, 9, "", NpSection::Acceptors,
                    Missing(8, "アクセプタ 1 の密度")},
        DamagedCase{"CutInTemperatureSection", CutAfterLines(13), kEnd, 14, "", NpSection::Range, Missing(13, "温度の増加幅")},
        DamagedCase{"CutInDetailsSection", CutAfterLines(19), kEnd, 20, "", NpSection::SampleDetails,
                    Missing(19, "試料詳細の mh*/m0")},
        // "4." is a number: the line after it is missing.
        DamagedCase{"CutInsideALine", CutAfterLines(16) + "4.", kEnd, 18, "", NpSection::SampleDetails,
                    Missing(17, "試料詳細の β")},
        DamagedCase{"EndOfFileByteInDetails", CutAfterLines(17) + "\x1A" + WorkedBytes().substr(CutAfterLines(17).size()),
                    kEnd, 18, "", NpSection::SampleDetails, Missing(17, "試料詳細の β")},
        // The acceptor heading with a blank is a donor name, "B " then a
        // density: the line named is the heading.
        DamagedCase{"MarkerWithTrailingBlank",
                    Replaced(WorkedBytes(), std::string(kAcceptorMarker) + "\r\n",
                             std::string(kAcceptorMarker) + " \r\n"),
                    kWrong, 7, std::string(kAcceptors) + " ", NpSection::Donors,
                    Wrong(7, "アクセプタの見出し（" + std::string(kAcceptors) + "）", std::string(kAcceptors) + " ")},
        // Taken as an acceptor name; its numbers happen to convert, and the
        // details heading then stands where a density should.
        DamagedCase{"MisspeltTemperatureMarker",
                    Replaced(WorkedBytes(), *Utf8ToCp932(kTemperature), *Utf8ToCp932("----------温度設定----------")),
                    kWrong, 11, "----------温度設定----------", NpSection::Acceptors,
                    Wrong(11, "温度設定の見出し（" + std::string(kTemperature) + "）", "----------温度設定----------")},
        DamagedCase{"ForeignText", "Hello, world.\r\nThis is not a result file.\r\nAt all.\r\nreally\r\n", kEnd, 5,
                    "", NpSection::Donors, Missing(4, "ドナー 1 の密度")},
        DamagedCase{"ForeignTextWithNumbersLater", "a\nb\nc\nname\n12\nnot a number\n", kWrong, 6, "not a number",
                    NpSection::Donors, Wrong(6, "ドナー 1 の準位", "not a number")},
        DamagedCase{"TextInTheRange", Replaced(WorkedBytes(), "1000 ", "abc"), kWrong, 13, "abc", NpSection::Range,
                    Wrong(13, "温度の終了値", "abc")},
        // Invalid Shift-JIS (0x80, 0xA0, a lead byte without its trail) in a number line.
        DamagedCase{"InvalidShiftJis", Replaced(WorkedBytes(), "1e16 ", "1e\x80\xA0\x81"), kWrong, 5,
                    "1e\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", NpSection::Donors,
                    Wrong(5, "ドナー 1 の密度", "1e\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")},
        // A number beyond the double range is told apart from a text that is none.
        DamagedCase{"DensityOutOfRange", Replaced(WorkedBytes(), "1e10 ", "1e400 "), NpReadFault::OutOfRange, 9,
                    "1e400 ", NpSection::Acceptors, OutOfRange(9, "アクセプタ 1 の密度", "1e400 ")},
        DamagedCase{"DetailOutOfRange", Replaced(WorkedBytes(), "636", "-2e308"), NpReadFault::OutOfRange, 18,
                    "-2e308", NpSection::SampleDetails, OutOfRange(18, "試料詳細の β", "-2e308")},
        // A line over the read limit fails, and so does every read after it.
        DamagedCase{"LineOverTheLimit", Replaced(WorkedBytes(), "Sb ", std::string(kNpLineLimit + 1, 'x')),
                    NpReadFault::TooLong, 4, "", NpSection::Donors, TooLong(4)},
        // Its first kNpLineLimit bytes would convert; the line fails where it
        // stands, so that a last value over the limit hides nothing after it.
        DamagedCase{"NumberOverTheLimit",
                    Replaced(WorkedBytes(), "4.73", "4.73" + std::string(kNpLineLimit, ' ')),
                    NpReadFault::TooLong, 17, "", NpSection::SampleDetails, TooLong(17)},
        DamagedCase{"LastValueOverTheLimit",
                    Replaced(WorkedBytes(), "0.55\r\n6", "0.55\r\n6" + std::string(kNpLineLimit, ' ')) +
                        SjisLines({kStatistics, "FermiDirac"}),
                    NpReadFault::TooLong, 21, "", NpSection::SampleDetails, TooLong(21)},
        // Past the read limit a line is not known to be blank.
        DamagedCase{"BlankLineOverTheLimit", WorkedBytes() + std::string(kNpLineLimit + 1, ' ') + "\r\n",
                    NpReadFault::TooLong, 22, "", NpSection::AfterDetails, TooLong(22)},
        DamagedCase{"EmptyDensityCellWrittenAsABlank",
                    std::get<std::string>(WriteNpFile([] {
                      CalculationInputs r = WorkedRecord();
                      r.Donors[0].Density.clear();
                      return r;
                    }())),
                    kWrong, 5, " ", NpSection::Donors, Wrong(5, "ドナー 1 の密度", " ")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NpRead, ErrorKeepsWhatWasReadBeforeIt) {
  // Second donor's level fails: the first donor and the pending name stay.
  auto result = ReadNpFile(SjisLines({kSample, "Si", kDonors, "Sb ", "1e16 ", "39 ", "P ", "2e15 ", "x "}));
  ASSERT_TRUE(std::holds_alternative<NpReadError>(result));
  NpReadError e = std::get<NpReadError>(result);
  EXPECT_EQ(e.ReadSoFar.SampleName, "Si");
  EXPECT_EQ(e.ReadSoFar.Donors, (std::vector<NpImpurity>{{"Sb", 1e16, 39}}));
  EXPECT_EQ(e.PendingName, "P");
  EXPECT_EQ(e.PendingDensity, 2e15);

  // End of the range fails: Start is restored, End and Step are not.
  result = ReadNpFile(CutAfterLines(12) + "abc\r\n");
  ASSERT_TRUE(std::holds_alternative<NpReadError>(result));
  e = std::get<NpReadError>(result);
  EXPECT_EQ(e.Line, "abc");
  EXPECT_EQ(e.Section, NpSection::Range);
  EXPECT_EQ(e.ValuesRead, 1);
  EXPECT_EQ(e.ReadSoFar.Range.Start, 10);
  EXPECT_EQ(e.ReadSoFar.Acceptors.size(), 1u);
  EXPECT_FALSE(e.PendingName.has_value());
}

TEST(Encoding, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(Cp932ToUtf8("Si"), "Si");
  EXPECT_EQ(Cp932ToUtf8("\x8E\x8E\x97\xBF"), "試料");
  EXPECT_EQ(Cp932ToUtf8("a\x80" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Cp932ToUtf8("\x8E"), "\xEF\xBF\xBD");  // lead byte cut off
}

TEST(CollectListRows, StopsAtTheFirstRowWithoutDensityAndLevel) {
  // Row 0 is the heading; row 3 holds only a name and ends the list.
  const std::vector<std::vector<std::string>> grid = {
      {"名前", "濃度", "準位"}, {"Sb", "1e16", "39"}, {"P", "", "45"}, {"As", "", ""}, {"Bi", "1e15", "69"}};
  const auto rows = CollectListRows(static_cast<int>(grid.size()), [&](int col, int row) {
    return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  });
  EXPECT_EQ(rows, (std::vector<ImpurityTexts>{{"Sb", "1e16", "39"}, {"P", "", "45"}}));
  EXPECT_TRUE(CollectListRows(1, [](int, int) { return std::string("x"); }).empty());
}

// Mend of the restored densities: two digits only where they read back.
struct DensityCase {
  double value;
  const char* text;
};

class DensityTextTable : public ::testing::TestWithParam<DensityCase> {};

TEST_P(DensityTextTable, ShortestExponentFormThatReadsBack) {
  const DensityCase& c = GetParam();
  EXPECT_EQ(DensityText(c.value), c.text);
  EXPECT_EQ(StrToFloat(DensityText(c.value)), c.value);
}

INSTANTIATE_TEST_SUITE_P(Open, DensityTextTable,
                         ::testing::Values(DensityCase{1e16, "1.0E+16"}, DensityCase{5e15, "5.0E+15"},
                                           DensityCase{1.23e16, "1.23E+16"}, DensityCase{3e-5, "3.0E-5"},
                                           DensityCase{0, "0.0E+0"}, DensityCase{-2e10, "-2.0E+10"},
                                           DensityCase{1.2345678e17, "1.2345678E+17"},
                                           DensityCase{0.1 + 0.2, "3.0000000000000004E-1"}));

TEST(CalculationInputs, FieldTextsOfTheWorkedExample) {
  NpFile f = ReadOk(WorkedBytes());
  f.Donors.push_back({"P", 1.25e16, 9.60});
  const CalculationInputs t = OpenedInputs(f);
  EXPECT_EQ(t.SampleName, "Si");
  ASSERT_EQ(t.Donors.size(), 2u);
  EXPECT_EQ(t.Donors[0].Name, "Sb");
  EXPECT_EQ(t.Donors[0].Density, "1.0E+16");
  EXPECT_EQ(t.Donors[0].Level, "39");
  EXPECT_EQ(t.Donors[1].Density, "1.25E+16");
  EXPECT_EQ(t.Donors[1].Level, "9.6");
  EXPECT_EQ(t.Acceptors.at(0).Density, "1.0E+10");
  EXPECT_EQ(RangeFieldTexts(t.Range), (std::array<std::string, 3>{"10", "1000", "10"}));
  EXPECT_EQ(SampleFieldTexts(t.Sample), (std::array<std::string, 6>{"1.17", "4.73", "636", "0.33", "0.55", "6"}));
}

// Every number Open writes into a field or a cell reads back as the file's
// number, also where 15 digits would not.
TEST(CalculationInputs, FieldTextsReadBackAsTheFilesNumbers) {
  constexpr double kThird = 1.0 / 3;
  NpFile f = ReadOk(WorkedBytes());
  f.Donors.push_back({"P", DBL_MAX, DBL_MAX});
  f.Acceptors.push_back({"Al", kThird, 0.1 + 0.2});
  f.Range = {kThird, DBL_MAX, 0.1 + 0.2};
  f.Sample = {DBL_MAX, kThird, 0.1 + 0.2, 1.0000000000000002, 636, 6};
  const CalculationInputs t = OpenedInputs(f);
  EXPECT_EQ(t.Donors.at(1).Level, "1.7976931348623157E308");
  EXPECT_EQ(t.Donors.at(0).Level, "39");  // the usual form where it reads back
  EXPECT_EQ(StrToFloat(t.Donors.at(1).Density), DBL_MAX);
  EXPECT_EQ(StrToFloat(t.Acceptors.at(1).Density), kThird);
  EXPECT_EQ(StrToFloat(t.Acceptors.at(1).Level), 0.1 + 0.2);
  const auto range = RangeFieldTexts(t.Range);
  EXPECT_EQ(range[1], "1.7976931348623157E308");
  const double rangeValues[] = {f.Range.Start, f.Range.End, f.Range.Step};
  for (std::size_t i = 0; i < range.size(); ++i) EXPECT_EQ(StrToFloat(range[i]), rangeValues[i]) << range[i];
  const auto sample = SampleFieldTexts(t.Sample);
  const double sampleValues[] = {f.Sample.Eg0,     f.Sample.Alpha,   f.Sample.Beta,
                                 f.Sample.MeRatio, f.Sample.MhRatio, f.Sample.Mc};
  for (std::size_t i = 0; i < sample.size(); ++i) EXPECT_EQ(StrToFloat(sample[i]), sampleValues[i]) << sample[i];
  EXPECT_EQ(sample[4], "636");
}


// ---- heavy doping: a section after the sample details, written only when
// an effect is on; absent means both off.

constexpr std::string_view kHeavyDoping = "----------高濃度効果-----------";

struct HeavyDopingCase {
  const char* name;
  HeavyDoping doping;
  std::string words;  // the section's line as written
};

void PrintTo(const HeavyDopingCase& c, std::ostream* os) { *os << c.name; }

class NpHeavyDoping : public ::testing::TestWithParam<HeavyDopingCase> {};

// Written after the statistics section, read back and kept through Open.
TEST_P(NpHeavyDoping, WrittenAndReadBack) {
  const HeavyDopingCase& c = GetParam();
  CalculationInputs r = FermiDiracRecord();
  r.Doping = c.doping;
  const std::string bytes = Written(r);
  EXPECT_EQ(bytes, Written(FermiDiracRecord()) + SjisLines({kHeavyDoping, c.words}));
  const NpFile f = ReadOk(bytes);
  EXPECT_EQ(f.Doping, c.doping);
  EXPECT_EQ(f.CarrierStatistics, Statistics::FermiDirac);
  EXPECT_EQ(OpenedInputs(f).Doping, c.doping);
  EXPECT_EQ(ReadOk(Written(OpenedInputs(f))).Doping, c.doping);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, NpHeavyDoping,
    ::testing::Values(HeavyDopingCase{"LevelLowering", {true, false}, "LevelLowering"},
                      HeavyDopingCase{"GapNarrowing", {false, true}, "GapNarrowing"},
                      HeavyDopingCase{"Both", {true, true}, "LevelLowering GapNarrowing"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both off writes today's bytes, and a file without the section is both off.
TEST(NpHeavyDopingFile, OffIsTheFileAsBefore) {
  EXPECT_EQ(Written(WorkedRecord()), WorkedBytes());
  EXPECT_EQ(ReadOk(WorkedBytes()).Doping, HeavyDoping{});
  EXPECT_EQ(ReadOk(Written(FermiDiracRecord())).Doping, HeavyDoping{});
}

// Either order of the two sections, blanks around the words.
TEST(NpHeavyDopingFile, ReadInEitherOrder) {
  const NpFile f = ReadOk(WorkedBytes() + SjisLines({kHeavyDoping, "  GapNarrowing  LevelLowering ", "",
                                                     kStatistics, "FermiDirac"}));
  EXPECT_EQ(f.Doping, (HeavyDoping{true, true}));
  EXPECT_EQ(f.CarrierStatistics, Statistics::FermiDirac);
}

// A word this program does not know, one twice, none, or the section twice:
// refused naming the line, so that a choice is never dropped unnoticed.
TEST(NpHeavyDopingFile, DamagedSectionIsRefused) {
  for (const auto& [tail, lineNumber] :
       {std::pair{SjisLines({kHeavyDoping, "LevelLowering Screening"}), 23},
        std::pair{SjisLines({kHeavyDoping, "LevelLowering LevelLowering"}), 23},
        std::pair{SjisLines({kHeavyDoping, ""}), 23},
        std::pair{SjisLines({kHeavyDoping, "LevelLowering", kHeavyDoping, "GapNarrowing"}), 24}}) {
    const auto result = ReadNpFile(WorkedBytes() + tail);
    ASSERT_TRUE(std::holds_alternative<NpReadError>(result)) << tail;
    EXPECT_EQ(std::get<NpReadError>(result).LineNumber, lineNumber) << tail;
  }
  const auto unknown = ReadNpFile(WorkedBytes() + SjisLines({kHeavyDoping, "Screening"}));
  EXPECT_EQ(std::get<NpReadError>(unknown).UserMessage("sample.n_p").Format(),
            "sample.n_p の 23 行目には高濃度効果の名前（LevelLowering と GapNarrowing の一方か両方）が必要ですが、"
            "'Screening' がありました。");
}

}  // namespace
}  // namespace olvasti
