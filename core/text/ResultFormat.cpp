// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ResultFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "core/physics/Ionisation.h"
#include "core/sweep/Run.h"
#include "core/text/NumberText.h"

namespace olvasti {

ShownPoint ShownUnits(const CarrierPoint& point) {
  ShownPoint s;
  s.T = point.T;
  s.n = point.n * phys::PerM3ToPerCm3;
  s.p = point.p * phys::PerM3ToPerCm3;
  s.EF = static_cast<double>(point.EF * static_cast<Extended>(phys::JouleToEV));
  s.Eg = point.Eg * phys::JouleToEV;
  return s;
}

std::string ResultCellText(const ShownPoint& s, int column) {
  switch (column) {
    case 0: return FormatGeneral8(s.T);
    case 1: return FormatExponent8(s.n);
    case 2: return FormatExponent8(s.p);
    case 3: return FormatGeneral8(s.EF);
    case 4: return FormatGeneral8(s.Eg);
    default: return {};
  }
}

std::array<std::string, kResultColumns> ResultRowTexts(const ShownPoint& s) {
  std::array<std::string, kResultColumns> cells;
  for (int c = 0; c < kResultColumns; ++c) cells[static_cast<std::size_t>(c)] = ResultCellText(s, c);
  return cells;
}

std::array<std::string, kResultColumns> ResultRowTexts(const CarrierPoint& point) {
  return ResultRowTexts(ShownUnits(point));
}

std::string_view ConductionTypeName(ConductionType type) {
  switch (type) {
    case ConductionType::Intrinsic: return "intrinsic";
    case ConductionType::NType: return "n-type";
    case ConductionType::PType: return "p-type";
    case ConductionType::Undecided: break;
  }
  return "undecided";
}

static_assert(sizeof(ResultRecord) == 48, "a record a point: keep it small");

ResultRecord::ResultRecord(const CarrierPoint& point, ConductionType type)
    : t_(point.T),
      n_(point.n),
      p_(point.p),
      eg_(point.Eg),
      type_(static_cast<std::uint8_t>(type)) {
  std::memcpy(ef_.data(), &point.EF, kExtendedBytes);
}

CarrierPoint ResultRecord::Point() const {
  CarrierPoint point;
  point.T = t_;
  point.n = n_;
  point.p = p_;
  point.Eg = eg_;
  point.EF = 0;  // the padding bytes zero, the value bits copied back
  std::memcpy(&point.EF, ef_.data(), kExtendedBytes);
  return point;
}

void AppendCsvRow(std::string& line, const ShownPoint& point, ConductionType type) {
  for (double v : {point.T, point.n, point.p, point.EF, point.Eg}) {
    line += FormatShortest(v);
    line.push_back(',');
  }
  line += ConductionTypeName(type);
}

CsvFormat::CsvFormat(std::span<const Impurity> donors, std::span<const Impurity> acceptors)
    : CsvFormat(donors, acceptors, donors.size(), acceptors.size()) {}

CsvFormat::CsvFormat(std::span<const Impurity> donors, std::span<const Impurity> acceptors,
                     std::size_t donorColumns, std::size_t acceptorColumns)
    : CsvFormat(donors, acceptors, CsvColumns{true, donorColumns, acceptorColumns}) {}

CsvFormat::CsvFormat(std::span<const Impurity> donors, std::span<const Impurity> acceptors,
                     const CsvColumns& columns)
    : donors_(donors.begin(), donors.end()),
      acceptors_(acceptors.begin(), acceptors.end()),
      columns_(columns) {
  if (columns_.Fractions) {
    columns_.DonorColumns = std::max(columns_.DonorColumns, donors.size());
    columns_.AcceptorColumns = std::max(columns_.AcceptorColumns, acceptors.size());
    donorFractions_.resize(donors.size());
    acceptorFractions_.resize(acceptors.size());
  } else {
    columns_.DonorColumns = columns_.AcceptorColumns = 0;
  }
}

void CsvFormat::AppendHeader(std::string& line) const {
  line += kExportCsvHeader;
  if (columns_.Transport) {
    line.push_back(',');
    line += kTransportCsvColumns;
  }
  for (std::size_t i = 1; i <= columns_.DonorColumns; ++i) {
    line.push_back(',');
    line += kIonisedDonorColumn;
    line += std::to_string(i);
  }
  for (std::size_t i = 1; i <= columns_.AcceptorColumns; ++i) {
    line.push_back(',');
    line += kIonisedAcceptorColumn;
    line += std::to_string(i);
  }
}

namespace {

// A cell of a number; empty for a value that is not one (R_H where no
// carrier moves), deliberately: "nan" would read as a measurement.
void AppendNumberCell(std::string& line, double value) {
  line.push_back(',');
  if (!std::isnan(value)) line += FormatShortest(value);
}

}  // namespace

void CsvFormat::AppendRow(std::string& line, const CarrierPoint& point, ConductionType type) {
  AppendCsvRow(line, ShownUnits(point), type);
  if (columns_.Transport) {
    if (const std::optional<TransportPoint> t =
            TransportAt(material_, point, donors_, acceptors_, columns_.HallFactor)) {
      for (double v : {t->MuN, t->MuP, t->Rho, t->Hall}) AppendNumberCell(line, v);
    } else {
      line.append(4, ',');
    }
  }
  if (!columns_.Fractions) return;
  if (!donors_.empty() || !acceptors_.empty())
    IonisedFractions(point, donors_, acceptors_, donorFractions_, acceptorFractions_);
  for (const auto& [fractions, columns] : {std::pair{&donorFractions_, columns_.DonorColumns},
                                           std::pair{&acceptorFractions_, columns_.AcceptorColumns}}) {
    for (double f : *fractions) {
      line.push_back(',');
      line += FormatShortest(f);
    }
    line.append(columns - fractions->size(), ',');
  }
}

CsvColumns ExportColumns(std::size_t donors, std::size_t acceptors, double hallFactor) {
  return CsvColumns{true, donors, acceptors, true, hallFactor};
}

void AppendCsvField(std::string& line, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += text;
    return;
  }
  line.push_back('"');
  for (char c : text) {
    if (c == '"') line.push_back('"');
    line.push_back(c);
  }
  line.push_back('"');
}

RunsCsvFormat::RunsCsvFormat(std::size_t mostDonors, std::size_t mostAcceptors)
    : RunsCsvFormat(CsvColumns{true, mostDonors, mostAcceptors}) {}

RunsCsvFormat::RunsCsvFormat(const CsvColumns& columns) : columns_(columns), csv_({}, {}, columns) {}

void RunsCsvFormat::AppendHeader(std::string& line) const {
  line += kRunColumn;
  line.push_back(',');
  csv_.AppendHeader(line);
}

void RunsCsvFormat::BeginRun(std::string_view name, std::span<const Impurity> donors,
                             std::span<const Impurity> acceptors, std::optional<Material> material) {
  nameField_.clear();
  AppendCsvField(nameField_, name);
  nameField_.push_back(',');
  if (columns_.Fractions && (donors.size() > columns_.DonorColumns || acceptors.size() > columns_.AcceptorColumns))
    throw std::invalid_argument("RunsCsvFormat::BeginRun: more species than fraction columns");
  if (columns_.Fractions || columns_.Transport) csv_ = CsvFormat(donors, acceptors, columns_);
  csv_.SetMaterial(material);
}

void RunsCsvFormat::AppendRow(std::string& line, const CarrierPoint& point, ConductionType type) {
  line += nameField_;
  csv_.AppendRow(line, point, type);
}

namespace {

RunsCsvFormat ExportFormat(std::span<const Run* const> runs, double hallFactor) {
  std::size_t donors = 0, acceptors = 0;
  for (const Run* run : runs) {
    donors = std::max(donors, run->Inputs.Donors.size());
    acceptors = std::max(acceptors, run->Inputs.Acceptors.size());
  }
  return RunsCsvFormat(ExportColumns(donors, acceptors, hallFactor));
}

}  // namespace

RunsCsvWriter::RunsCsvWriter(std::span<const Run* const> runs, double hallFactor)
    : runs_(runs), format_(ExportFormat(runs, hallFactor)) {}

bool RunsCsvWriter::Fill(std::string& block, std::size_t blockBytes) {
  if (!headed_) {
    format_.AppendHeader(block);
    block.push_back('\n');
    headed_ = true;
    if (!runs_.empty()) format_.BeginRun(runs_[0]->Name, runs_[0]->Inputs.Donors, runs_[0]->Inputs.Acceptors);
  }
  while (run_ < runs_.size() && block.size() < blockBytes) {
    const std::vector<ResultRecord>& points = runs_[run_]->Points;
    if (point_ < points.size()) {
      format_.SetMaterial(MobilityMaterialAt(*runs_[run_], point_));
      format_.AppendRow(block, points[point_].Point(), points[point_].Type());
      block.push_back('\n');
      ++point_;
      continue;
    }
    point_ = 0;
    if (++run_ < runs_.size())
      format_.BeginRun(runs_[run_]->Name, runs_[run_]->Inputs.Donors, runs_[run_]->Inputs.Acceptors);
  }
  return run_ < runs_.size();
}

void AppendRunsCsv(std::string& out, std::span<const Run* const> runs, double hallFactor) {
  RunsCsvWriter writer(runs, hallFactor);
  while (writer.Fill(out, static_cast<std::size_t>(-1))) {
  }
}

}  // namespace olvasti
