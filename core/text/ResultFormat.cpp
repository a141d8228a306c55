#include "core/text/ResultFormat.h"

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

void AppendCsvRow(std::string& line, const ShownPoint& point, ConductionType type) {
  for (double v : {point.T, point.n, point.p, point.EF, point.Eg}) {
    line += FormatShortest(v);
    line.push_back(',');
  }
  line += ConductionTypeName(type);
}

}  // namespace olvasti
