// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ResultFormat.h"

#include <cstring>

#include "core/physics/Ionisation.h"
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
    : donors_(donors.begin(), donors.end()),
      acceptors_(acceptors.begin(), acceptors.end()),
      donorFractions_(donors.size()),
      acceptorFractions_(acceptors.size()) {}

void CsvFormat::AppendHeader(std::string& line) const {
  line += kExportCsvHeader;
  for (std::size_t i = 1; i <= donors_.size(); ++i) {
    line.push_back(',');
    line += kIonisedDonorColumn;
    line += std::to_string(i);
  }
  for (std::size_t i = 1; i <= acceptors_.size(); ++i) {
    line.push_back(',');
    line += kIonisedAcceptorColumn;
    line += std::to_string(i);
  }
}

void CsvFormat::AppendRow(std::string& line, const CarrierPoint& point, ConductionType type) {
  AppendCsvRow(line, ShownUnits(point), type);
  if (donors_.empty() && acceptors_.empty()) return;
  IonisedFractions(point, donors_, acceptors_, donorFractions_, acceptorFractions_);
  for (const std::vector<double>* fractions : {&donorFractions_, &acceptorFractions_}) {
    for (double f : *fractions) {
      line.push_back(',');
      line += FormatShortest(f);
    }
  }
}

}  // namespace olvasti
