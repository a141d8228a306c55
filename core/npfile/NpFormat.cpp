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

  // The next line without its end. Empty at the end of the file and after a
  // line over the limit, whose first kNpLineLimit bytes it gives.
  std::string_view Next() {
    line_.clear();
    if (failed_) return {};
    while (pos_ < bytes_.size()) {
      const char c = bytes_[pos_];
      if (c == '\n') {
        ++pos_;
        return line_;
      }
      if (c != '\r') {
        if (line_.size() == kNpLineLimit) {
          failed_ = true;
          return line_;
        }
        line_.push_back(c);
      }
      ++pos_;
    }
    return line_;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::string line_;
};

// Drops the one blank that the writer puts after every name.
std::string NameOf(std::string_view line) {
  if (!line.empty() && line.back() == kBlank) line.remove_suffix(1);
  return Cp932ToUtf8(line);
}

NpReadError Failure(std::string_view line, NpSection section, NpFile&& soFar) {
  NpReadError e;
  e.Line = Cp932ToUtf8(line);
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
      error = Failure(densityLine, section, std::move(file));
      error.PendingName = std::move(imp.Name);
      return false;
    }
    const std::string_view levelLine = in.Next();
    if (!TryStrToFloat(levelLine, imp.Level)) {
      error = Failure(levelLine, section, std::move(file));
      error.PendingName = std::move(imp.Name);
      error.PendingDensity = imp.Density;
      return false;
    }
    (file.*list).push_back(std::move(imp));
  }
}

// Reads values one line each; false with `error` set on a failed number.
bool ReadValues(LineReader& in, std::initializer_list<double*> fields, NpSection section,
                NpFile& file, NpReadError& error) {
  int read = 0;
  for (double* field : fields) {
    const std::string_view line = in.Next();
    double v = 0;
    if (!TryStrToFloat(line, v)) {
      error = Failure(line, section, std::move(file));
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

Message NpReadError::UserMessage() const {
  if (Section == NpSection::Statistics) return {kUnknownStatisticsMessage, {Verbatim(Line)}};
  return NotANumberError(Line).UserMessage();
}

std::variant<NpFile, NpReadError> ReadNpFile(std::string_view bytes) {
  LineReader in(bytes);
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
  if (in.Next() != kStatisticsMarker) return file;
  std::string_view token = in.Next();
  const std::string line(token);
  while (!token.empty() && token.back() == kBlank) token.remove_suffix(1);
  if (token == kFermiDiracToken) {
    file.CarrierStatistics = Statistics::FermiDirac;
  } else if (token == kBoltzmannToken) {
    file.CarrierStatistics = Statistics::Boltzmann;
  } else {
    return Failure(line, NpSection::Statistics, std::move(file));
  }
  return file;
}

namespace {
ImpurityTexts OpenedImpurityTexts(const NpImpurity& impurity) {
  return {impurity.Name, DensityText(impurity.Density), FormatGeneral15(impurity.Level)};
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
