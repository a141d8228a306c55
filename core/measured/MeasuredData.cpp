// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/measured/MeasuredData.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/npfile/BoundedRead.h"
#include "core/text/NumberText.h"

namespace olvasti {

namespace {

// %1 is always the file, %2 the line, %3 the column's number, %4 its name.
constexpr std::string_view kNoHeaderMessage = OLVASTI_TR_NOOP("Olvasti", "%1 には見出しの行がありません。");
constexpr std::string_view kNoPointsMessage = OLVASTI_TR_NOOP("Olvasti", "%1 には測定点の行がありません。");
constexpr std::string_view kNoTemperatureMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目の見出しに温度の列（T_K または T）がありません。");
constexpr std::string_view kNoQuantityMessage = OLVASTI_TR_NOOP(
    "Olvasti", "%1 の %2 行目の見出しに測定値の列（n_cm3、p_cm3、rho_ohm_cm、hall_cm3_C のどれか）がありません。");
// %5 is the column where the name came first.
constexpr std::string_view kDuplicateColumnMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目 %3 列目の見出し %4 は %5 列目と同じ量なので、どちらかを消してください。");
constexpr std::string_view kQuotedMessage = OLVASTI_TR_NOOP(
    "Olvasti", "%1 の %2 行目 %3 列目が引用符で始まっていますが、引用符で囲んだ欄は読めません。");
// %3 the cells of the line, %4 those of the header.
constexpr std::string_view kCellCountMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目には %3 列ありますが、見出しは %4 列です。");
// %5 the cell's text.
constexpr std::string_view kNotANumberMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目 %3 列目（%4）の '%5' は数ではありません。");
constexpr std::string_view kTemperatureNotPositiveMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目 %3 列目（%4）の温度が 0 以下なので、0 より大きくしてください。");
constexpr std::string_view kNegativeMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目 %3 列目（%4）の値が負なので、0 以上にしてください。");
constexpr std::string_view kErrorNotPositiveMessage = OLVASTI_TR_NOOP(
    "Olvasti", "%1 の %2 行目 %3 列目（%4）の不確かさが空か 0 以下なので、0 より大きい数を入れてください。");
// %3 the limit.
constexpr std::string_view kTooManyPointsMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目で測定点が %3 点を超えたので、点を減らしてください。");
constexpr std::string_view kFileTooLargeMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 は大きすぎます。読める測定データは 64 MiB までのファイルです。");
static_assert(kMeasuredFileLimit == std::size_t{64} * 1024 * 1024, "kFileTooLargeMessage names the limit");

constexpr std::array<MeasuredQuantity, 4> kQuantities = {
    MeasuredQuantity::ElectronDensity, MeasuredQuantity::HoleDensity, MeasuredQuantity::Resistivity,
    MeasuredQuantity::HallCoefficient};

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

enum class Separator { Comma, Tab, Blanks };

// The cells of a line, trimmed of blanks. With blanks as the separator a
// run of them is one separator, so a cell is never empty.
void SplitCells(std::string_view line, Separator separator, std::vector<std::string_view>& cells) {
  cells.clear();
  if (separator == Separator::Blanks) {
    std::size_t at = 0;
    while (true) {
      at = line.find_first_not_of(kBlanks, at);
      if (at == std::string_view::npos) return;
      const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
      cells.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  const char mark = separator == Separator::Comma ? ',' : '\t';
  std::size_t at = 0;
  while (true) {
    const std::size_t end = line.find(mark, at);
    cells.push_back(Trimmed(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
    if (end == std::string_view::npos) return;
    at = end + 1;
  }
}

// What a column of the header holds.
struct Column {
  enum class Kind { Ignored, Temperature, Value, Error } What = Kind::Ignored;
  std::size_t Series = 0;  // Value and Error: the index into MeasuredSet::Series
};

std::string Number(std::size_t n) { return std::to_string(n); }

class TableReader {
 public:
  TableReader(std::string_view text, std::string_view shownName) : text_(text), file_(shownName) {}

  std::variant<MeasuredSet, Message> Read() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);  // a UTF-8 byte-order mark
    std::string_view line;
    if (!NextLine(line)) return Refusal(kNoHeaderMessage, {});
    if (auto refusal = ReadHeader(line)) return *refusal;
    std::vector<std::string_view> cells;
    while (NextLine(line)) {
      SplitCells(line, separator_, cells);
      if (auto refusal = ReadRow(cells)) return *refusal;
    }
    if (set_.T.empty()) return Refusal(kNoPointsMessage, {});
    return std::move(set_);
  }

 private:
  // The next line that is neither blank nor a comment; false at the end.
  bool NextLine(std::string_view& line) {
    while (!text_.empty()) {
      const std::size_t end = text_.find('\n');
      line = text_.substr(0, end);
      text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
      ++lineNumber_;
      const std::string_view content = Trimmed(line);
      if (!content.empty() && content.front() != '#') return true;
    }
    return false;
  }

  Message Refusal(std::string_view text, std::vector<Message::Arg> parts) const {
    std::vector<Message::Arg> args{Verbatim(std::string(file_))};
    for (auto& part : parts) args.push_back(std::move(part));
    return {text, std::move(args)};
  }
  // A refusal about the cell of column `column` (0-based) of this line.
  Message CellRefusal(std::string_view text, std::size_t column, std::vector<Message::Arg> more = {}) const {
    std::vector<Message::Arg> parts{Verbatim(Number(lineNumber_)), Verbatim(Number(column + 1)),
                                    Verbatim(std::string(headerNames_[column]))};
    for (auto& part : more) parts.push_back(std::move(part));
    return Refusal(text, std::move(parts));
  }

  std::optional<Message> QuotedCell(const std::vector<std::string_view>& cells) const {
    for (std::size_t c = 0; c < cells.size(); ++c)
      if (!cells[c].empty() && cells[c].front() == '"')
        return Refusal(kQuotedMessage, {Verbatim(Number(lineNumber_)), Verbatim(Number(c + 1))});
    return std::nullopt;
  }

  std::optional<Message> ReadHeader(std::string_view line) {
    separator_ = line.find(',') != std::string_view::npos    ? Separator::Comma
                 : line.find('\t') != std::string_view::npos ? Separator::Tab
                                                             : Separator::Blanks;
    SplitCells(line, separator_, headerNames_);
    if (auto refusal = QuotedCell(headerNames_)) return refusal;
    columns_.assign(headerNames_.size(), Column{});
    // Where each quantity was met first: the column, and its error's column.
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::size_t temperature = kNone;
    std::array<std::size_t, kQuantities.size()> valueAt, errorAt;
    valueAt.fill(kNone);
    errorAt.fill(kNone);
    for (std::size_t c = 0; c < headerNames_.size(); ++c) {
      const std::string_view name = headerNames_[c];
      std::size_t* first = nullptr;
      Column column;
      if (name == "T_K" || name == "T") {
        first = &temperature;
        column.What = Column::Kind::Temperature;
      }
      for (std::size_t q = 0; q < kQuantities.size(); ++q) {
        const std::string_view base = MeasuredColumnName(kQuantities[q]);
        if (name == base) {
          first = &valueAt[q];
          column.What = Column::Kind::Value;
          column.Series = q;
        } else if (name.size() == base.size() + kMeasuredErrorSuffix.size() && name.starts_with(base) &&
                   name.ends_with(kMeasuredErrorSuffix)) {
          first = &errorAt[q];
          column.What = Column::Kind::Error;
          column.Series = q;
        }
      }
      if (!first) continue;
      if (*first != kNone)
        return Refusal(kDuplicateColumnMessage, {Verbatim(Number(lineNumber_)), Verbatim(Number(c + 1)),
                                                 Verbatim(std::string(name)), Verbatim(Number(*first + 1))});
      *first = c;
      columns_[c] = column;
    }
    if (temperature == kNone) return Refusal(kNoTemperatureMessage, {Verbatim(Number(lineNumber_))});
    // The series in the file's column order; an error column without its
    // quantity is read as an unknown column.
    std::array<std::size_t, kQuantities.size()> seriesOf{};
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      if (columns_[c].What != Column::Kind::Value) continue;
      const std::size_t q = columns_[c].Series;
      seriesOf[q] = set_.Series.size();
      set_.Series.push_back({kQuantities[q], {}, {}});
      columns_[c].Series = seriesOf[q];
    }
    if (set_.Series.empty()) return Refusal(kNoQuantityMessage, {Verbatim(Number(lineNumber_))});
    for (auto& column : columns_) {
      if (column.What != Column::Kind::Error) continue;
      if (valueAt[column.Series] == kNone)
        column.What = Column::Kind::Ignored;
      else
        column.Series = seriesOf[column.Series];
    }
    return std::nullopt;
  }

  std::optional<Message> ReadRow(const std::vector<std::string_view>& cells) {
    if (auto refusal = QuotedCell(cells)) return refusal;
    if (cells.size() != columns_.size())
      return Refusal(kCellCountMessage, {Verbatim(Number(lineNumber_)), Verbatim(Number(cells.size())),
                                         Verbatim(Number(columns_.size()))});
    if (set_.T.size() == kMostMeasuredPoints)
      return Refusal(kTooManyPointsMessage, {Verbatim(Number(lineNumber_)), Verbatim(Number(kMostMeasuredPoints))});
    constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();
    const std::size_t point = set_.T.size();
    set_.T.push_back(kEmpty);
    for (auto& series : set_.Series) series.Values.push_back(kEmpty);
    // Errors are checked once the row's values are known.
    std::vector<std::pair<std::size_t, double>>& errors = rowErrors_;
    errors.clear();
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const Column& column = columns_[c];
      if (column.What == Column::Kind::Ignored) continue;
      double value = kEmpty;
      const bool empty = cells[c].empty();
      if (!empty && !TryStrToFloat(cells[c], value))
        return CellRefusal(kNotANumberMessage, c, {Verbatim(std::string(cells[c]))});
      switch (column.What) {
        case Column::Kind::Temperature:
          if (empty) return CellRefusal(kNotANumberMessage, c, {Verbatim("")});
          if (!(value > 0)) return CellRefusal(kTemperatureNotPositiveMessage, c);
          set_.T[point] = value;
          break;
        case Column::Kind::Value:
          if (value < 0 && set_.Series[column.Series].Quantity != MeasuredQuantity::HallCoefficient)
            return CellRefusal(kNegativeMessage, c);
          set_.Series[column.Series].Values[point] = value;
          break;
        case Column::Kind::Error:
          errors.emplace_back(c, value);
          break;
        case Column::Kind::Ignored:
          break;
      }
    }
    for (const auto& [c, error] : errors) {
      MeasuredSeries& series = set_.Series[columns_[c].Series];
      // Where the value is missing, its error may be missing too.
      if (!(error > 0) && !(std::isnan(error) && std::isnan(series.Values[point])))
        return CellRefusal(kErrorNotPositiveMessage, c);
      series.Errors.resize(point, kEmpty);
      series.Errors.push_back(error);
    }
    return std::nullopt;
  }

  std::string_view text_;
  std::string_view file_;
  std::size_t lineNumber_ = 0;
  Separator separator_ = Separator::Comma;
  std::vector<std::string_view> headerNames_;
  std::vector<Column> columns_;
  std::vector<std::pair<std::size_t, double>> rowErrors_;
  MeasuredSet set_;
};

// The name of a path without its folder.
std::string_view FileName(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string_view MeasuredColumnName(MeasuredQuantity q) {
  switch (q) {
    case MeasuredQuantity::ElectronDensity: return "n_cm3";
    case MeasuredQuantity::HoleDensity: return "p_cm3";
    case MeasuredQuantity::Resistivity: return "rho_ohm_cm";
    case MeasuredQuantity::HallCoefficient: return "hall_cm3_C";
  }
  return {};
}

std::variant<MeasuredSet, Message> ParseMeasuredText(std::string_view text, std::string_view shownName) {
  auto result = TableReader(text, shownName).Read();
  if (auto* set = std::get_if<MeasuredSet>(&result)) {
    const std::string_view base = FileName(shownName);
    const auto dot = base.find_last_of('.');
    set->Name = std::string(dot == std::string_view::npos || dot == 0 ? base : base.substr(0, dot));
  }
  return result;
}

std::variant<MeasuredSet, Message> ReadMeasuredFile(const std::string& path) {
  const std::string_view shown = FileName(path);
  if (WaitsForAWriter(path)) return FileReadMessage(shown, {FileReadError::NotAFile});
  auto bytes = ReadBoundedFile(path, kMeasuredFileLimit);
  if (auto* failure = std::get_if<FileReadFailure>(&bytes)) {
    if (failure->Kind == FileReadError::TooLarge) return Message{kFileTooLargeMessage, {Verbatim(std::string(shown))}};
    return FileReadMessage(shown, *failure);
  }
  return ParseMeasuredText(std::get<std::string>(bytes), shown);
}

}  // namespace olvasti
