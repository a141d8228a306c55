// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result table's titles (marked for translation; n(T) and p(T) are the
// same in every language) and cell texts, shared by the window's display
// and the batch command's --table output; the CSV rows of the batch command
// and of the window's export.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/materials/MaterialTables.h"
#include "core/physics/ConductionType.h"
#include "core/physics/Model.h"
#include "core/physics/Transport.h"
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

// One point as the window keeps it, in 48 bytes: the solver's numbers as
// they came, EF with its whole 64-bit significand, and the type. The shown
// values are made from it as from the solver's point, and so are the
// ionised fractions, which are therefore not stored per species.
class ResultRecord {
 public:
  ResultRecord() = default;
  ResultRecord(const CarrierPoint& point, ConductionType type);

  CarrierPoint Point() const;
  ShownPoint Shown() const { return ShownUnits(Point()); }
  ConductionType Type() const { return static_cast<ConductionType>(type_); }
  double T() const { return t_; }

 private:
  // The x87 value is 10 bytes; its slot of 16 holds padding.
  static constexpr std::size_t kExtendedBytes = 10;
  double t_ = 0;
  double n_ = 0;
  double p_ = 0;
  double eg_ = 0;
  std::array<unsigned char, kExtendedBytes> ef_{};
  std::uint8_t type_ = static_cast<std::uint8_t>(ConductionType::Undecided);
};

// "intrinsic", "n-type", "p-type", "undecided".
std::string_view ConductionTypeName(ConductionType type);

// The header of every CSV the program writes: the batch command's output
// and the window's export. Units in the names, no blanks or brackets, so
// that the columns read as plain names in any tool.
inline constexpr std::string_view kExportCsvHeader = "T_K,n_cm3,p_cm3,EF_eV,Eg_eV,type";
// The columns of the ionised fractions after the type: one per list row,
// "ionised_donor_1", ..., "ionised_acceptor_1", ...
inline constexpr std::string_view kIonisedDonorColumn = "ionised_donor_";
inline constexpr std::string_view kIonisedAcceptorColumn = "ionised_acceptor_";
// The transport columns after the type, before any fraction columns: the
// mobilities, the resistivity and the Hall coefficient (TransportAt).
inline constexpr std::string_view kTransportCsvColumns = "mu_n_cm2_Vs,mu_p_cm2_Vs,rho_ohm_cm,hall_cm3_C";

// Appends "T,n,p,EF,Eg,type" without a line end: each number the shortest
// text that reads back to the same double.
void AppendCsvRow(std::string& line, const ShownPoint& point, ConductionType type);

// The columns of a CSV after the type.
struct CsvColumns {
  // The ionised fraction of each species, `DonorColumns` and
  // `AcceptorColumns` of them (at least the lists' rows): a run of fewer
  // species leaves the cells after its own empty, so that runs of different
  // lists share one header.
  bool Fractions = false;
  std::size_t DonorColumns = 0;
  std::size_t AcceptorColumns = 0;
  // The transport columns, with this Hall factor r_H.
  bool Transport = false;
  double HallFactor = kDefaultHallFactor;
};

// The CSV of a run, header and rows: kExportCsvHeader's columns, then the
// transport columns when asked for, then the ionised fraction of each
// species (IonisedFractions of the solver's point) when asked for, each
// number in the shortest text that reads back to the same double. The one
// form of both the batch command and the window's export, so that the same
// run gives the same bytes.
//
// The transport cells of a row are empty while no built-in material is in
// force (typed constants have no mobility model); where no carrier moves,
// rho is "inf" and R_H empty (TransportAt).
class CsvFormat {
 public:
  // No columns after the type.
  CsvFormat() = default;
  // The fraction columns of the lists' rows.
  CsvFormat(std::span<const Impurity> donors, std::span<const Impurity> acceptors);
  // The fraction columns of `donorColumns` and `acceptorColumns` rows.
  CsvFormat(std::span<const Impurity> donors, std::span<const Impurity> acceptors,
            std::size_t donorColumns, std::size_t acceptorColumns);
  // Any columns; the lists give the fractions and the ionised impurity density.
  CsvFormat(std::span<const Impurity> donors, std::span<const Impurity> acceptors, const CsvColumns& columns);

  // The material of the rows from now on: that of the sample in force.
  void SetMaterial(std::optional<Material> material) { material_ = material; }

  // Without a line end, as the rows.
  void AppendHeader(std::string& line) const;
  // Allocates nothing beyond the number texts.
  void AppendRow(std::string& line, const CarrierPoint& point, ConductionType type);

 private:
  std::vector<Impurity> donors_;
  std::vector<Impurity> acceptors_;
  CsvColumns columns_;
  std::optional<Material> material_;
  // One fraction a species, reused from row to row.
  std::vector<double> donorFractions_;
  std::vector<double> acceptorFractions_;
};

// The columns of the window's exports, those of the batch command's
// --transport --ionisation: the transport columns with `hallFactor`, and
// the fractions of `donors` and `acceptors` list rows.
CsvColumns ExportColumns(std::size_t donors, std::size_t acceptors, double hallFactor);

// The first column of a CSV of several runs: the run's name.
inline constexpr std::string_view kRunColumn = "run";

// Appends `text` as one CSV field (RFC 4180): in double quotes, each quote
// doubled, when it holds a comma, a double quote, CR or LF; as it is
// otherwise. A name the user typed can never shift the columns.
void AppendCsvField(std::string& line, std::string_view text);

// The CSV of several runs, one run's rows after another's: the header is
// "run," and CsvFormat's header, each row the run's name as a CSV field,
// a comma, and the very row that run alone gives. With fraction columns,
// there are as many as the most donors and acceptors of any run; a run of
// fewer species leaves the rest of its side empty, and only by those empty
// cells does its row differ from its own CSV. The batch command streams
// its files through it; the window writes its runs with RunsCsvWriter.
class RunsCsvFormat {
 public:
  // No columns after the type.
  RunsCsvFormat() = default;
  // Fraction columns for the most donors and acceptors of the runs to come.
  RunsCsvFormat(std::size_t mostDonors, std::size_t mostAcceptors);
  // Any columns; the fraction columns for the most species of the runs to come.
  explicit RunsCsvFormat(const CsvColumns& columns);

  // Without a line end, as the rows.
  void AppendHeader(std::string& line) const;
  // The rows from now on are of this run, its material `material` until
  // SetMaterial says otherwise. Its lists give the fractions when there
  // are fraction columns (throws std::invalid_argument for more species
  // than columns) and the ionised impurity density when there are
  // transport columns; without either, they are not read.
  void BeginRun(std::string_view name, std::span<const Impurity> donors, std::span<const Impurity> acceptors,
                std::optional<Material> material = std::nullopt);
  void SetMaterial(std::optional<Material> material) { csv_.SetMaterial(material); }
  void AppendRow(std::string& line, const CarrierPoint& point, ConductionType type);

 private:
  CsvColumns columns_;
  std::string nameField_;  // the run's name as a CSV field, with its comma
  CsvFormat csv_;
};

struct Run;

// The CSV of kept runs as the window exports it: RunsCsvFormat with the
// transport and fraction columns (the batch command's --transport
// --ionisation), each run's lists from its inputs and each point's material
// from the sample in force there (MobilityMaterialAt), LF-ended lines, written a
// block at a time. The runs must outlive the writer.
class RunsCsvWriter {
 public:
  explicit RunsCsvWriter(std::span<const Run* const> runs, double hallFactor = kDefaultHallFactor);
  // Appends lines (the header first) until `block` holds `blockBytes` or
  // more; false once every line is in.
  bool Fill(std::string& block, std::size_t blockBytes);

 private:
  std::span<const Run* const> runs_;
  RunsCsvFormat format_;
  bool headed_ = false;
  std::size_t run_ = 0;
  std::size_t point_ = 0;
};

// The whole of RunsCsvWriter's output at once.
void AppendRunsCsv(std::string& out, std::span<const Run* const> runs, double hallFactor = kDefaultHallFactor);

}  // namespace olvasti
