// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .n_p result file: the inputs of one calculation as Shift-JIS text with
// CR LF line ends, in five sections opened by fixed marker lines, and a sixth
// only for Fermi-Dirac statistics:
//   ----------統計-----------
//   FermiDirac
// Readers that stop after the sample details ignore it; a file without it is
// Boltzmann, so Boltzmann files are the same bytes as ever. After the sample
// details the reader takes only blank lines and that section. Pure: the
// writer makes bytes, the reader takes bytes; files are opened elsewhere.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/npfile/CalculationInputs.h"
#include "core/physics/Model.h"
#include "core/text/Message.h"

namespace olvasti {

// Marker lines in Shift-JIS, as they stand in the file.
inline constexpr std::string_view kSampleMarker = "----------\x8E\x8E\x97\xBF-----------";  // 試料
inline constexpr std::string_view kDonorMarker = "----------\x83\x68\x83\x69\x81\x5B-----------";  // ドナー
inline constexpr std::string_view kAcceptorMarker =
    "----------\x83\x41\x83\x4E\x83\x5A\x83\x76\x83\x5E-----------";  // アクセプタ
inline constexpr std::string_view kTemperatureMarker =
    "----------\x89\xB7\x93\x78\x90\xDD\x92\xE8-----------";  // 温度設定
inline constexpr std::string_view kDetailsMarker =
    "----------\x8E\x8E\x97\xBF\x8F\xDA\x8D\xD7-----------";  // 試料詳細
inline constexpr std::string_view kStatisticsMarker =
    "----------\x93\x9D\x8C\x76-----------";  // 統計
inline constexpr std::string_view kHeavyDopingMarker =
    "----------\x8D\x82\x94\x5A\x93\x78\x8C\xF8\x89\xCA-----------";  // 高濃度効果
// The heavy-doping line's words, each effect that is on, separated by a
// blank; the section is written only when one is on.
inline constexpr std::string_view kLevelLoweringToken = "LevelLowering";
inline constexpr std::string_view kGapNarrowingToken = "GapNarrowing";
// The statistics line's words. The writer writes only the first; the reader
// also takes the second, which says what a file without the section means.
inline constexpr std::string_view kFermiDiracToken = "FermiDirac";
inline constexpr std::string_view kBoltzmannToken = "Boltzmann";

// Longest line (line end not counted) that the reader takes. The lines of
// older files are all far shorter; the writer refuses longer ones.
inline constexpr std::size_t kNpLineLimit = 4096;

// The rows of a list from row 1 on, up to the first row whose density
// (column 1) and level (column 2) cells are both empty. cell(col, row) gives
// a cell's text; rows at and beyond rowCount count as empty.
std::vector<ImpurityTexts> CollectListRows(int rowCount,
                                           const std::function<std::string(int col, int row)>& cell);

// A text the file cannot hold so that it reads back the same: a character
// without a Shift-JIS code, a line break or end-of-file byte, or a line
// over kNpLineLimit.
enum class NpWriteFault { Unencodable, ControlCharacter, TooLong };

struct NpWriteError {
  NpWriteFault Fault = NpWriteFault::Unencodable;
  std::string Text;  // the offending text, UTF-8
  // The text in quotes and what is wrong with it.
  Message UserMessage() const;
};

// The file's bytes, or the first text that cannot be written.
std::variant<std::string, NpWriteError> WriteNpFile(const CalculationInputs& inputs);

// One donor or acceptor as read back.
struct NpImpurity {
  std::string Name;  // UTF-8, the writer's trailing blank removed
  double Density = 0;
  double Level = 0;
  friend bool operator==(const NpImpurity&, const NpImpurity&) = default;
};

// What Open restores.
struct NpFile {
  std::string SampleName;  // UTF-8
  std::vector<NpImpurity> Donors;
  std::vector<NpImpurity> Acceptors;
  SweepRange Range;
  SampleParams Sample;
  Statistics CarrierStatistics = Statistics::Boltzmann;
  HeavyDoping Doping;  // off unless the file has the heavy-doping section
};

// AfterDetails: the lines after the six sample details.
enum class NpSection { Donors, Acceptors, Range, SampleDetails, Statistics, AfterDetails, HeavyDoping };

// What a line of the file must hold, as the reader's messages name it. A
// name line of a list may also be the heading that ends the list; the
// headings alone are named when a heading was misspelt.
enum class NpLine {
  SampleHeading, SampleName, DonorHeading,
  DonorNameOrAcceptorHeading, AcceptorHeading, DonorDensity, DonorLevel,
  AcceptorNameOrTemperatureHeading, TemperatureHeading, AcceptorDensity, AcceptorLevel,
  Start, End, Step,
  DetailsHeading, Eg0, Alpha, Beta, MeRatio, MhRatio, Mc,
  StatisticsWord, BlankOrStatisticsHeading, HeavyDopingWords,
};

// Why the reading stopped: a line that does not hold what it must (a number
// line that is no number, a statistics word this program does not know, a
// line after the sample details other than a blank one or the statistics
// section), a number beyond the double range, the end of the file, a line
// over kNpLineLimit, a CR inside a line.
enum class NpReadFault { WrongLine, OutOfRange, EndOfFile, TooLong, StrayCarriageReturn };

// The reading ends at the first such line: a file saved for Fermi-Dirac
// must never run as Boltzmann unnoticed, nor a number be read from pieces
// of a line. Everything read before it is kept, so that Open can leave the
// window as far as it got.
struct NpReadError {
  NpReadFault Fault = NpReadFault::WrongLine;
  // The line as read, blanks (and a CR inside) included, UTF-8, and its
  // number from 1; for EndOfFile the first line missing (Line empty).
  std::string Line;
  int LineNumber = 0;
  // What that line must hold; Record is the list record's number (from 1)
  // for the lines of a list record.
  NpLine Expected = NpLine::DonorNameOrAcceptorHeading;
  int Record = 0;
  NpSection Section = NpSection::Donors;  // where the reading stopped
  // Records, and range or sample values, converted before the failure.
  NpFile ReadSoFar;
  // In a list section: the name of the record that failed, and its density
  // when it was the level that failed.
  std::optional<std::string> PendingName;
  std::optional<double> PendingDensity;
  // In the range or sample-details section: how many of its values were
  // converted (and stand in ReadSoFar) before the failure.
  int ValuesRead = 0;
  // The file named by `fileName` (UTF-8), the line and what it must hold:
  // "sample.n_p の 8 行目にはドナー 1 の密度が必要ですが、'x' がありました。",
  // "sample.n_p は 5 行しかなく、6 行目にあるはずのドナー 1 の準位がありません。"
  Message UserMessage(std::string_view fileName) const;
};

// Reads a file's bytes. Never throws on damaged input and never loops: past
// the end of the file, or after a line over kNpLineLimit or with a CR inside
// it, every line reads as an empty text, which no number accepts. Lines end
// in LF, CR LF, or CRs before an LF or the end of the file. After the sample
// details come blank lines (blanks only, or nothing) and at most one
// statistics section, in any order; its marker line and its word may end in
// blanks.
std::variant<NpFile, NpReadError> ReadNpFile(std::string_view bytes);

// What opening a file restores: the list rows as Open writes them into the
// lists (DensityText, FieldText), the range, sample and statistics as read.
CalculationInputs OpenedInputs(const NpFile& file);

}  // namespace olvasti
