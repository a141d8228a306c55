// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/npfile/NpFormat.h"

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
  // end of the file). Empty at the end of the file and after a line over the
  // limit, whose first kNpLineLimit bytes it gives. A CR inside a line would
  // be dropped by a text-mode reader and join what stands around it
  // ("1e1", CR, "6" would read as 1e16): such a line is kept in
  // StrayCarriageReturn, reads as empty, and so does every line after it.
  std::string_view Next() {
    line_.clear();
    ++lineNumber_;
    if (failed_) return {};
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
        tooLong_ = true;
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
  bool TooLong() const { return tooLong_; }
  // The number of the line Next gave last, from 1.
  int LineNumber() const { return lineNumber_; }
  // The first line with a CR inside, and its number (0 for none).
  const std::string& StrayLine() const { return strayLine_; }
  int StrayLineNumber() const { return strayLineNumber_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  bool tooLong_ = false;
  int lineNumber_ = 0;
  std::string line_;
  std::string strayLine_;
  int strayLineNumber_ = 0;
};

// Drops the one blank that the writer puts after every name.
std::string NameOf(std::string_view line) {
  if (!line.empty() && line.back() == kBlank) line.remove_suffix(1);
  return Cp932ToUtf8(line);
}

// The failure at the line `in` gave last.
NpReadError Failure(const LineReader& in, std::string_view line, NpSection section, NpFile&& soFar) {
  NpReadError e;
  e.Line = Cp932ToUtf8(line);
  e.LineNumber = in.LineNumber();
  e.Section = section;
  e.ReadSoFar = std::move(soFar);
  return e;
}

// Reads records up to `endMarker`; false with `error` set on a failed number.
bool ReadList(LineReader& in, std::string_view endMarker, NpSection section,
              std::vector<NpImpurity> NpFile::*list, NpFile& file, NpReadError& error) {
  for (;;) {
    const std::string_view nameLine = in.Next();
    if (nameLine == endMarker) return true;
    NpImpurity imp;
    imp.Name = NameOf(nameLine);
    const std::string densityLine(in.Next());
    if (!TryStrToFloat(densityLine, imp.Density)) {
      error = Failure(in, densityLine, section, std::move(file));
      error.PendingName = std::move(imp.Name);
      return false;
    }
    const std::string_view levelLine = in.Next();
    if (!TryStrToFloat(levelLine, imp.Level)) {
      error = Failure(in, levelLine, section, std::move(file));
      error.PendingName = std::move(imp.Name);
      error.PendingDensity = imp.Density;
      return false;
    }
    (file.*list).push_back(std::move(imp));
  }
}

// Reads values one line each; false with `error` set on a failed number. A
// line over the limit fails where it stands, even when its first bytes
// convert: after the last sample detail it would hide the lines after it.
bool ReadValues(LineReader& in, std::initializer_list<double*> fields, NpSection section,
                NpFile& file, NpReadError& error) {
  int read = 0;
  for (double* field : fields) {
    const std::string_view line = in.Next();
    double v = 0;
    if (!TryStrToFloat(line, v) || in.TooLong()) {
      error = Failure(in, line, section, std::move(file));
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

// The five sections, then what may follow the sample details: blank lines
// and the statistics section once. Anything else there is refused rather
// than passed over, so that a statistics section written a little
// differently never leaves a Fermi-Dirac file to run as Boltzmann.
std::variant<NpFile, NpReadError> ReadSections(LineReader& in) {
  NpFile file;
  NpReadError error;
  in.Next();  // sample marker, not checked
  file.SampleName = Cp932ToUtf8(in.Next());
  in.Next();  // donor marker, not checked
  if (!ReadList(in, kAcceptorMarker, NpSection::Donors, &NpFile::Donors, file, error)) return error;
  if (!ReadList(in, kTemperatureMarker, NpSection::Acceptors, &NpFile::Acceptors, file, error))
    return error;
  SweepRange& r = file.Range;
  if (!ReadValues(in, {&r.Start, &r.End, &r.Step}, NpSection::Range, file, error)) return error;
  in.Next();  // sample-details marker, not checked
  SampleParams& s = file.Sample;
  if (!ReadValues(in, {&s.Eg0, &s.Alpha, &s.Beta, &s.MeRatio, &s.MhRatio, &s.Mc},
                  NpSection::SampleDetails, file, error))
    return error;
  bool statisticsRead = false;
  while (!in.AtEnd()) {
    const std::string_view line = in.Next();
    if (IsBlankLine(line) && !in.TooLong()) continue;
    if (statisticsRead || in.TooLong() || WithoutTrailingBlanks(line) != kStatisticsMarker)
      return Failure(in, line, NpSection::AfterDetails, std::move(file));
    const std::string_view token = in.Next();
    if (WithoutTrailingBlanks(token) == kFermiDiracToken) {
      file.CarrierStatistics = Statistics::FermiDirac;
    } else if (WithoutTrailingBlanks(token) == kBoltzmannToken) {
      file.CarrierStatistics = Statistics::Boltzmann;
    } else {
      return Failure(in, token, NpSection::Statistics, std::move(file));
    }
    statisticsRead = true;
  }
  return file;
}

}  // namespace

std::variant<NpFile, NpReadError> ReadNpFile(std::string_view bytes) {
  LineReader in(bytes);
  std::variant<NpFile, NpReadError> read = ReadSections(in);
  if (in.StrayLineNumber() == 0) return read;
  // The line with the CR read as empty, so reading stopped at it or soon
  // after; what was read before it stands.
  NpReadError error;
  if (auto* failed = std::get_if<NpReadError>(&read)) {
    error = std::move(*failed);
  } else {
    error.ReadSoFar = std::move(std::get<NpFile>(read));
    error.Section = NpSection::AfterDetails;
  }
  error.Line = Cp932ToUtf8(in.StrayLine());
  error.LineNumber = in.StrayLineNumber();
  error.StrayCarriageReturn = true;
  return error;
}

Message NpReadError::UserMessage() const {
  if (StrayCarriageReturn) {
    return {kStrayCarriageReturnMessage,
            {Verbatim(std::to_string(LineNumber)), Verbatim(ShownCarriageReturns(Line))}};
  }
  if (Section == NpSection::Statistics) return {kUnknownStatisticsMessage, {Verbatim(Line)}};
  if (Section == NpSection::AfterDetails)
    return {kAfterDetailsLineMessage, {Verbatim(std::to_string(LineNumber)), Verbatim(Line)}};
  return NotANumberError(Line).UserMessage();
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
  return inputs;
}

}  // namespace olvasti
