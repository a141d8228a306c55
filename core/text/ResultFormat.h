#pragma once
// The result table's titles (marked for translation; n(T) and p(T) are the
// same in every language) and cell texts, shared by the window's display
// and the batch command's --table output; the CSV rows of the batch command
// and of the window's export.

#include <array>
#include <string>
#include <string_view>

#include "core/physics/ConductionType.h"
#include "core/physics/Model.h"
#include "core/text/Message.h"

namespace olvasti {

inline constexpr int kResultColumns = 5;

inline constexpr std::array<std::string_view, kResultColumns> kResultTitles{
    OLVASTI_TR_NOOP("Olvasti", "温度Ｔ[K]"), "n(T)[cm^-3]", "p(T)[cm^-3]",
    OLVASTI_TR_NOOP("Olvasti", "フェルミ準位EF[eV]"), OLVASTI_TR_NOOP("Olvasti", "禁制帯幅Eg[eV]")};

// A point in the units shown: K, cm^-3, eV.
struct ShownPoint {
  double T = 0;
  double n = 0;
  double p = 0;
  double EF = 0;
  double Eg = 0;
};

ShownPoint ShownUnits(const CarrierPoint& point);

// The five cells of one table row: T, EF and Eg in FormatGeneral8, n and p
// in FormatExponent8.
std::array<std::string, kResultColumns> ResultRowTexts(const ShownPoint& shown);
std::array<std::string, kResultColumns> ResultRowTexts(const CarrierPoint& point);
// One of those cells alone.
std::string ResultCellText(const ShownPoint& shown, int column);

// One point as the window keeps it for export: the shown values and the type.
struct ResultRecord {
  ShownPoint Shown;
  ConductionType Type = ConductionType::Undecided;
};

// "intrinsic", "n-type", "p-type", "undecided".
std::string_view ConductionTypeName(ConductionType type);

// The header of every CSV the program writes: the batch command's output
// and the window's export. Units in the names, no blanks or brackets, so
// that the columns read as plain names in any tool.
inline constexpr std::string_view kExportCsvHeader = "T_K,n_cm3,p_cm3,EF_eV,Eg_eV,type";

// Appends "T,n,p,EF,Eg,type" without a line end: each number the shortest
// text that reads back to the same double.
void AppendCsvRow(std::string& line, const ShownPoint& point, ConductionType type);

}  // namespace olvasti
