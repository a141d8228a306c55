// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/npfile/NpFormat.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "core/npfile/ShiftJis.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

namespace olvasti {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kBlank = ' ';
constexpr char kEndOfFile = 0x1A;  // text mode stops reading here

struct Writer {
  std::string out;
  std::optional<NpWriteError> error;

  void Raw(std::string_view bytes) {
    out += bytes;
    out += kLineEnd;
  }

  // A text line, Shift-JIS encoded, followed by a blank when `blank`.
  void Text(const std::string& utf8, bool blank) {
    if (error) return;
    // A line break would shift every later line; 0x1A would end the file.
    if (utf8.find_first_of("\r\n\x1A") != std::string::npos) {
      error = NpWriteError{NpWriteFault::ControlCharacter, utf8};
      return;
    }
    // 〜 and the like are written as the CP932 characters every Japanese
    // system uses for them, and read back as those.
    std::optional<std::string> bytes = Utf8ToCp932(ToCp932Forms(utf8));
    if (!bytes) {
      error = NpWriteError{NpWriteFault::Unencodable, utf8};
      return;
    }
    if (blank) bytes->push_back(kBlank);
    if (bytes->size() > kNpLineLimit) {
      error = NpWriteError{NpWriteFault::TooLong, utf8};
      return;
    }
    Raw(*bytes);
  }

  void Number(double v, bool blank) {
    std::string text = FormatG6(v);
    if (blank) text.push_back(kBlank);
    Raw(text);
  }

  void Rows(const std::vector<ImpurityTexts>& rows) {
    for (const ImpurityTexts& row : rows) {
      Text(row.Name, true);
      Text(row.Density, true);
      Text(row.Level, true);
    }
  }
};

// Text-mode line reading over the file's bytes.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes.substr(0, bytes.find(kEndOfFile))) {}

  // The next line without its end (LF, CR LF, or CRs before an LF or the
  // end of the file); `role` is what it must hold, kept for the first line
  // past the end. Empty at the end of the file and after a line over the
  // limit, whose first kNpLineLimit bytes it gives. A CR inside a line would
  // be dropped by a text-mode reader and join what stands around it
  // ("1e1", CR, "6" would read as 1e16): such a line is kept in
  // StrayLine, reads as empty, and so does every line after it.
  std::string_view Next(NpLine role, int record = 0) {
    line_.clear();
    ++lineNumber_;
    if (failed_) return {};
    if (pos_ >= bytes_.size() && missingLineNumber_ == 0) {
      missingLineNumber_ = lineNumber_;
      missingRole_ = role;
      missingRecord_ = record;
    }
    bool strayCr = false;
    while (pos_ < bytes_.size()) {
      const char c = bytes_[pos_++];
      if (c == '\n') break;
      if (c == '\r') {
        const std::size_t after = bytes_.find_first_not_of('\r', pos_);
        if (after == std::string_view::npos || bytes_[after] == '\n') {
          pos_ = after == std::string_view::npos ? bytes_.size() : after + 1;
          break;
        }
        strayCr = true;
      }
      if (line_.size() == kNpLineLimit) {
        failed_ = true;
        tooLongLineNumber_ = lineNumber_;
        return line_;
      }
      line_.push_back(c);
    }
    if (strayCr) {
      failed_ = true;
      strayLine_ = line_;
      strayLineNumber_ = lineNumber_;
      return {};
    }
    return line_;
  }

  // No line left to read.
  bool AtEnd() const { return failed_ || pos_ >= bytes_.size(); }
  // The last line given was cut at the limit.
  bool TooLong() const { return tooLongLineNumber_ != 0 && tooLongLineNumber_ == lineNumber_; }
  // The number of the line Next gave last, from 1.
  int LineNumber() const { return lineNumber_; }
  // The line cut at the limit (0 for none).
  int TooLongLineNumber() const { return tooLongLineNumber_; }
  // The first line with a CR inside, and its number (0 for none).
  const std::string& StrayLine() const { return strayLine_; }
  int StrayLineNumber() const { return strayLineNumber_; }
  // The first line asked for past the end of the file (0 for none), and
  // what it had to hold.
  int MissingLineNumber() const { return missingLineNumber_; }
  NpLine MissingRole() const { return missingRole_; }
  int MissingRecord() const { return missingRecord_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  int lineNumber_ = 0;
  std::string line_;
  int tooLongLineNumber_ = 0;
  std::string strayLine_;
  int strayLineNumber_ = 0;
  int missingLineNumber_ = 0;
  NpLine missingRole_ = NpLine::SampleHeading;
  int missingRecord_ = 0;
};

// Drops the one blank that the writer puts after every name.
std::string NameOf(std::string_view line) {
  if (!line.empty() && line.back() == kBlank) line.remove_suffix(1);
  return Cp932ToUtf8(line);
}

// The failure at the line `in` gave last, which had to hold `expected`.
NpReadError Failure(const LineReader& in, std::string_view line, NpReadFault fault, NpLine expected,
                    int record, NpSection section, NpFile&& soFar) {
  NpReadError e;
  e.Fault = fault;
  e.Line = Cp932ToUtf8(line);
  e.LineNumber = in.LineNumber();
  e.Expected = expected;
  e.Record = record;
  e.Section = section;
  e.ReadSoFar = std::move(soFar);
  return e;
}

// WrongLine for a text that is no number, OutOfRange for one beyond the range.
NpReadFault NumberLineFault(NumberFault fault) {
  return fault == NumberFault::OutOfRange ? NpReadFault::OutOfRange : NpReadFault::WrongLine;
}

// What the lines of a list record and its closing heading must hold.
struct ListLines {
  std::string_view EndMarker;
  NpLine NameOrHeading, Heading, Density, Level;
};

// A name line that begins like a heading was meant as the list's end.
bool LooksLikeAHeading(std::string_view line) { return line.starts_with("----------"); }

// Reads records up to the list's end marker; false with `error` set on a
// failed number. When a record's name line looks like a heading, that line
// is named instead: its heading was misspelt, and the lines after it were
// read as records.
bool ReadList(LineReader& in, const ListLines& lines, NpSection section,
              std::vector<NpImpurity> NpFile::*list, NpFile& file, NpReadError& error) {
  std::string headingLike;
  int headingLikeNumber = 0;
  for (;;) {
    const int record = static_cast<int>((file.*list).size()) + 1;
    const std::string nameLine(in.Next(lines.NameOrHeading, record));
    if (nameLine == lines.EndMarker) return true;
    if (headingLikeNumber == 0 && LooksLikeAHeading(nameLine)) {
      headingLike = nameLine;
      headingLikeNumber = in.LineNumber();
    }
    NpImpurity imp;
    imp.Name = NameOf(nameLine);
    const auto fail = [&](std::string_view line, NumberFault fault, NpLine expected) {
      error = Failure(in, line, NumberLineFault(fault), expected, record, section, std::move(file));
      if (headingLikeNumber != 0) {
        error.Fault = NpReadFault::WrongLine;
        error.Line = Cp932ToUtf8(headingLike);
        error.LineNumber = headingLikeNumber;
        error.Expected = lines.Heading;
        error.Record = 0;
      }
    };
    const std::string densityLine(in.Next(lines.Density, record));
    if (const NumberFault fault = ReadNumber(densityLine, imp.Density); fault != NumberFault::None) {
      fail(densityLine, fault, lines.Density);
      error.PendingName = std::move(imp.Name);
      return false;
    }
    const std::string levelLine(in.Next(lines.Level, record));
    if (const NumberFault fault = ReadNumber(levelLine, imp.Level); fault != NumberFault::None) {
      fail(levelLine, fault, lines.Level);
      error.PendingName = std::move(imp.Name);
      error.PendingDensity = imp.Density;
      return false;
    }
    (file.*list).push_back(std::move(imp));
  }
}

// Reads values one line each, the first holding `first` and each after it
// the next NpLine; false with `error` set on a failed number. A line over
// the limit fails where it stands, even when its first bytes convert: after
// the last sample detail it would hide the lines after it.
bool ReadValues(LineReader& in, std::initializer_list<double*> fields, NpLine first, NpSection section,
                NpFile& file, NpReadError& error) {
  int read = 0;
  for (double* field : fields) {
    const NpLine role = static_cast<NpLine>(static_cast<int>(first) + read);
    const std::string_view line = in.Next(role);
    double v = 0;
    NumberFault fault = ReadNumber(line, v);
    if (fault == NumberFault::None && in.TooLong()) fault = NumberFault::NotANumber;
    if (fault != NumberFault::None) {
      error = Failure(in, line, NumberLineFault(fault), role, 0, section, std::move(file));
      error.ValuesRead = read;
      return false;
    }
    *field = v;
    ++read;
  }
  return true;
}

}  // namespace

std::vector<ImpurityTexts> CollectListRows(int rowCount,
                                           const std::function<std::string(int col, int row)>& cell) {
  std::vector<ImpurityTexts> rows;
  for (int r = 1; r < rowCount; ++r) {
    ImpurityTexts row{cell(0, r), cell(1, r), cell(2, r)};
    if (row.Density.empty() && row.Level.empty()) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

Message NpWriteError::UserMessage() const {
  std::string_view what = kUnencodableMessage;
  if (Fault == NpWriteFault::ControlCharacter) what = kControlCharacterMessage;
  if (Fault == NpWriteFault::TooLong) what = kTooLongMessage;
  return {what, {Verbatim(Text)}};
}

std::variant<std::string, NpWriteError> WriteNpFile(const CalculationInputs& record) {
  Writer w;
  w.Raw(kSampleMarker);
  w.Text(record.SampleName, false);
  w.Raw(kDonorMarker);
  w.Rows(record.Donors);
  w.Raw(kAcceptorMarker);
  w.Rows(record.Acceptors);
  w.Raw(kTemperatureMarker);
  for (double v : {record.Range.Start, record.Range.End, record.Range.Step}) w.Number(v, true);
  w.Raw(kDetailsMarker);
  const SampleParams& s = record.Sample;
  for (double v : {s.Eg0, s.Alpha, s.Beta, s.MeRatio, s.MhRatio, s.Mc}) w.Number(v, false);
  // Only Fermi-Dirac is written: Boltzmann files stay as every reader knows them.
  if (record.CarrierStatistics == Statistics::FermiDirac) {
    w.Raw(kStatisticsMarker);
    w.Raw(kFermiDiracToken);
  }
  // Only effects that are on are written: with both off the file is as before.
  if (record.Doping.LevelLowering || record.Doping.GapNarrowing) {
    w.Raw(kHeavyDopingMarker);
    std::string words;
    if (record.Doping.LevelLowering) words += kLevelLoweringToken;
    if (record.Doping.GapNarrowing) words += (words.empty() ? "" : " ") + std::string(kGapNarrowingToken);
    w.Raw(words);
  }
  if (w.error) return std::move(*w.error);
  return std::move(w.out);
}

namespace {

// A CR inside a line, as the messages show it.
constexpr std::string_view kShownCarriageReturn = "<CR>";

std::string ShownCarriageReturns(std::string_view line) {
  std::string shown;
  for (const char c : line) {
    if (c == '\r') shown += kShownCarriageReturn;
    else shown.push_back(c);
  }
  return shown;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(kBlank) == std::string_view::npos; }

std::string_view WithoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && line.back() == kBlank) line.remove_suffix(1);
  return line;
}

// The heavy-doping line: one or both words, each once, separated by blanks.
bool ReadHeavyDopingWords(std::string_view line, HeavyDoping& doping) {
  doping = {};
  bool any = false;
  while (true) {
    const std::size_t start = line.find_first_not_of(kBlank);
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::string_view word = line.substr(0, line.find(kBlank));
    line.remove_prefix(word.size());
    bool& flag = word == kLevelLoweringToken ? doping.LevelLowering : doping.GapNarrowing;
    if ((word != kLevelLoweringToken && word != kGapNarrowingToken) || flag) return false;
    flag = true;
    any = true;
  }
  return any;
}

// The five sections, then what may follow the sample details: blank lines
// and the statistics section once. Anything else there is refused rather
// than passed over, so that a statistics section written a little
// differently never leaves a Fermi-Dirac file to run as Boltzmann.
std::variant<NpFile, NpReadError> ReadSections(LineReader& in) {
  NpFile file;
  NpReadError error;
  in.Next(NpLine::SampleHeading);  // not checked
  file.SampleName = Cp932ToUtf8(in.Next(NpLine::SampleName));
  in.Next(NpLine::DonorHeading);  // not checked
  if (!ReadList(in,
                {kAcceptorMarker, NpLine::DonorNameOrAcceptorHeading, NpLine::AcceptorHeading,
                 NpLine::DonorDensity, NpLine::DonorLevel},
                NpSection::Donors, &NpFile::Donors, file, error))
    return error;
  if (!ReadList(in,
                {kTemperatureMarker, NpLine::AcceptorNameOrTemperatureHeading, NpLine::TemperatureHeading,
                 NpLine::AcceptorDensity, NpLine::AcceptorLevel},
                NpSection::Acceptors, &NpFile::Acceptors, file, error))
    return error;
  SweepRange& r = file.Range;
  if (!ReadValues(in, {&r.Start, &r.End, &r.Step}, NpLine::Start, NpSection::Range, file, error))
    return error;
  in.Next(NpLine::DetailsHeading);  // not checked
  SampleParams& s = file.Sample;
  if (!ReadValues(in, {&s.Eg0, &s.Alpha, &s.Beta, &s.MeRatio, &s.MhRatio, &s.Mc}, NpLine::Eg0,
                  NpSection::SampleDetails, file, error))
    return error;
  bool statisticsRead = false;
  bool heavyDopingRead = false;
  while (!in.AtEnd()) {
    const std::string_view line = in.Next(NpLine::BlankOrStatisticsHeading);
    if (IsBlankLine(line) && !in.TooLong()) continue;
    if (!heavyDopingRead && !in.TooLong() && WithoutTrailingBlanks(line) == kHeavyDopingMarker) {
      const std::string_view words = in.Next(NpLine::HeavyDopingWords);
      if (!ReadHeavyDopingWords(words, file.Doping))
        return Failure(in, words, NpReadFault::WrongLine, NpLine::HeavyDopingWords, 0, NpSection::HeavyDoping,
                       std::move(file));
      heavyDopingRead = true;
      continue;
    }
    if (statisticsRead || in.TooLong() || WithoutTrailingBlanks(line) != kStatisticsMarker)
      return Failure(in, line, NpReadFault::WrongLine, NpLine::BlankOrStatisticsHeading, 0,
                     NpSection::AfterDetails, std::move(file));
    const std::string_view token = in.Next(NpLine::StatisticsWord);
    if (WithoutTrailingBlanks(token) == kFermiDiracToken) {
      file.CarrierStatistics = Statistics::FermiDirac;
    } else if (WithoutTrailingBlanks(token) == kBoltzmannToken) {
      file.CarrierStatistics = Statistics::Boltzmann;
    } else {
      return Failure(in, token, NpReadFault::WrongLine, NpLine::StatisticsWord, 0, NpSection::Statistics,
                     std::move(file));
    }
    statisticsRead = true;
  }
  return file;
}

}  // namespace

std::variant<NpFile, NpReadError> ReadNpFile(std::string_view bytes) {
  LineReader in(bytes);
  std::variant<NpFile, NpReadError> read = ReadSections(in);
  auto* failed = std::get_if<NpReadError>(&read);
  if (in.StrayLineNumber() == 0 && in.TooLongLineNumber() == 0) {
    // A failure past the end names the first line missing, unless a
    // misspelt heading explains it.
    const bool heading = failed && (failed->Expected == NpLine::AcceptorHeading ||
                                    failed->Expected == NpLine::TemperatureHeading);
    if (failed && !heading && in.MissingLineNumber() != 0) {
      failed->Fault = NpReadFault::EndOfFile;
      failed->Line.clear();
      failed->LineNumber = in.MissingLineNumber();
      failed->Expected = in.MissingRole();
      failed->Record = in.MissingRecord();
    }
    return read;
  }
  // The line with the CR, or over the limit, read as empty, and so did every
  // line after it: reading stopped at it or soon after; what was read before
  // it stands.
  NpReadError error;
  if (failed) {
    error = std::move(*failed);
  } else {
    error.ReadSoFar = std::move(std::get<NpFile>(read));
    error.Section = NpSection::AfterDetails;
  }
  if (in.StrayLineNumber() != 0) {
    error.Fault = NpReadFault::StrayCarriageReturn;
    error.Line = Cp932ToUtf8(in.StrayLine());
    error.LineNumber = in.StrayLineNumber();
  } else if (error.LineNumber != in.TooLongLineNumber()) {
    // The line over the limit was a name; the line that failed came after it.
    error.Fault = NpReadFault::TooLong;
    error.Line.clear();
    error.LineNumber = in.TooLongLineNumber();
  } else {
    error.Fault = NpReadFault::TooLong;
  }
  return error;
}

namespace {

// What each NpLine must hold, in the order of the enumeration; %1 is the
// record's number, or the heading as it must stand.
constexpr std::array<std::string_view, 24> kExpectedTexts{
    OLVASTI_TR_NOOP("Olvasti", "試料の見出し（%1）"),
    OLVASTI_TR_NOOP("Olvasti", "試料の名前"),
    OLVASTI_TR_NOOP("Olvasti", "ドナーの見出し（%1）"),
    OLVASTI_TR_NOOP("Olvasti", "ドナー %1 の名前かアクセプタの見出し"),
    OLVASTI_TR_NOOP("Olvasti", "アクセプタの見出し（%1）"),
    OLVASTI_TR_NOOP("Olvasti", "ドナー %1 の密度"),
    OLVASTI_TR_NOOP("Olvasti", "ドナー %1 の準位"),
    OLVASTI_TR_NOOP("Olvasti", "アクセプタ %1 の名前か温度設定の見出し"),
    OLVASTI_TR_NOOP("Olvasti", "温度設定の見出し（%1）"),
    OLVASTI_TR_NOOP("Olvasti", "アクセプタ %1 の密度"),
    OLVASTI_TR_NOOP("Olvasti", "アクセプタ %1 の準位"),
    OLVASTI_TR_NOOP("Olvasti", "温度の開始値"),
    OLVASTI_TR_NOOP("Olvasti", "温度の終了値"),
    OLVASTI_TR_NOOP("Olvasti", "温度の増加幅"),
    OLVASTI_TR_NOOP("Olvasti", "試料詳細の見出し（%1）"),
    OLVASTI_TR_NOOP("Olvasti", "試料詳細の Eg(0)"),
    OLVASTI_TR_NOOP("Olvasti", "試料詳細の α"),
    OLVASTI_TR_NOOP("Olvasti", "試料詳細の β"),
    OLVASTI_TR_NOOP("Olvasti", "試料詳細の me*/m0"),
    OLVASTI_TR_NOOP("Olvasti", "試料詳細の mh*/m0"),
    OLVASTI_TR_NOOP("Olvasti", "試料詳細の Mc"),
    OLVASTI_TR_NOOP("Olvasti", "統計の名前（FermiDirac か Boltzmann）"),
    OLVASTI_TR_NOOP("Olvasti", "空行か統計の見出し（%1）"),
    OLVASTI_TR_NOOP("Olvasti", "高濃度効果の名前（LevelLowering と GapNarrowing の一方か両方）"),
};
static_assert(kExpectedTexts.size() == static_cast<std::size_t>(NpLine::HeavyDopingWords) + 1);
static_assert(kNpLineLimit == 4096, "kNpLineTooLongMessage names the limit");

// The heading a line must be, as the file holds it; empty for other lines.
std::string_view HeadingOf(NpLine line) {
  switch (line) {
    case NpLine::SampleHeading: return kSampleMarker;
    case NpLine::DonorHeading: return kDonorMarker;
    case NpLine::AcceptorHeading: return kAcceptorMarker;
    case NpLine::TemperatureHeading: return kTemperatureMarker;
    case NpLine::DetailsHeading: return kDetailsMarker;
    case NpLine::BlankOrStatisticsHeading: return kStatisticsMarker;
    default: return {};
  }
}

Message::Arg ExpectedPart(NpLine line, int record) {
  const std::string_view heading = HeadingOf(line);
  std::string part = heading.empty() ? std::to_string(record) : Cp932ToUtf8(heading);
  return Listed({Message{kExpectedTexts[static_cast<std::size_t>(line)], {Verbatim(std::move(part))}}}, "");
}

}  // namespace

Message NpReadError::UserMessage(std::string_view fileName) const {
  Message::Arg file = Verbatim(std::string(fileName));
  Message::Arg number = Verbatim(std::to_string(LineNumber));
  switch (Fault) {
    case NpReadFault::WrongLine:
      return {kNpWrongLineMessage, {file, number, ExpectedPart(Expected, Record), Verbatim(Line)}};
    case NpReadFault::OutOfRange:
      return {kNpOutOfRangeLineMessage, {file, number, ExpectedPart(Expected, Record), Verbatim(Line)}};
    case NpReadFault::EndOfFile:
      return {kNpEndOfFileMessage,
              {file, Verbatim(std::to_string(LineNumber - 1)), number, ExpectedPart(Expected, Record)}};
    case NpReadFault::TooLong:
      return {kNpLineTooLongMessage, {file, number, Verbatim(std::to_string(kNpLineLimit))}};
    case NpReadFault::StrayCarriageReturn:
      break;
  }
  return {kStrayCarriageReturnMessage, {file, number, Verbatim(ShownCarriageReturns(Line))}};
}

namespace {
ImpurityTexts OpenedImpurityTexts(const NpImpurity& impurity) {
  return {impurity.Name, DensityText(impurity.Density), FieldText(impurity.Level)};
}
}  // namespace

CalculationInputs OpenedInputs(const NpFile& file) {
  CalculationInputs inputs;
  inputs.SampleName = file.SampleName;
  for (const NpImpurity& d : file.Donors) inputs.Donors.push_back(OpenedImpurityTexts(d));
  for (const NpImpurity& a : file.Acceptors) inputs.Acceptors.push_back(OpenedImpurityTexts(a));
  inputs.Range = file.Range;
  inputs.Sample = file.Sample;
  inputs.CarrierStatistics = file.CarrierStatistics;
  inputs.Doping = file.Doping;
  return inputs;
}

}  // namespace olvasti
