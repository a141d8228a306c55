// SPDX-License-Identifier: GPL-3.0-or-later
// The window's record of a point and the CSV form both programs write: the
// record gives back the solver's point bit for bit, so that the fractions
// made from it are those of the batch command; the CSV's fraction columns.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/physics/Ionisation.h"
#include "core/physics/Solver.h"
#include "core/physics/Transport.h"
#include "core/text/NumberText.h"
#include "core/text/ResultFormat.h"
#include "core/sweep/Run.h"

namespace olvasti {
namespace {

const SampleParams kSi = MaterialConstants(Material::Si);
const std::vector<Impurity> kDonors{{1e16, 39}, {3e15, 45}};
const std::vector<Impurity> kAcceptors{{1e10, 45}};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == ',') cells.emplace_back();
    else cells.back().push_back(c);
  }
  return cells;
}

// EF keeps all 64 bits of its significand: a double would change the last
// bits of about one fraction in seven.
TEST(ResultRecord, GivesBackTheSolversPointBitForBit) {
  std::vector<CarrierPoint> points;
  for (double T : {1.0, 4.2, 23.13, 77.0, 300.0, 1000.0})
    points.push_back(SolveFermiLevel(T, kSi, kDonors, kAcceptors, Statistics::Boltzmann));
  const std::vector<Impurity> degenerate{{1e19, 45}};
  points.push_back(SolveFermiLevel(300, kSi, degenerate, {}, Statistics::FermiDirac));
  CarrierPoint below;  // EF below Ev, negative zero densities
  below.T = 12.5;
  below.n = -0.0;
  below.EF = -8.01e-20L * (1 + 0x1p-62L);
  points.push_back(below);

  for (const CarrierPoint& p : points) {
    for (ConductionType type : {ConductionType::Intrinsic, ConductionType::NType,
                                ConductionType::PType, ConductionType::Undecided}) {
      const ResultRecord record(p, type);
      const CarrierPoint back = record.Point();
      EXPECT_TRUE(SameBits(back.T, p.T) && SameBits(back.n, p.n) && SameBits(back.p, p.p) &&
                  SameBits(back.Eg, p.Eg))
          << p.T;
      EXPECT_EQ(back.EF, p.EF) << p.T;
      EXPECT_EQ(std::signbit(back.EF), std::signbit(p.EF));
      EXPECT_EQ(record.T(), p.T);
      EXPECT_EQ(record.Type(), type);
      const ShownPoint shown = record.Shown(), want = ShownUnits(p);
      EXPECT_TRUE(SameBits(shown.n, want.n) && SameBits(shown.EF, want.EF) &&
                  SameBits(shown.Eg, want.Eg))
          << p.T;
    }
  }
}

TEST(CsvFormat, WithoutListsIsTheSweepsCsv) {
  const CarrierPoint p = SolveFermiLevel(300, kSi, kDonors, kAcceptors);
  for (CsvFormat csv : {CsvFormat(), CsvFormat({}, {})}) {
    std::string header, row, plain;
    csv.AppendHeader(header);
    EXPECT_EQ(header, kExportCsvHeader);
    csv.AppendRow(row, p, ConductionType::NType);
    AppendCsvRow(plain, ShownUnits(p), ConductionType::NType);
    EXPECT_EQ(row, plain);
  }
}

// A column a list row after the type, donors first; each value the shortest
// text that reads back to IonisedFractions of the point.
TEST(CsvFormat, FractionColumnsFollowTheType) {
  CsvFormat csv(kDonors, kAcceptors);
  std::string header;
  csv.AppendHeader(header);
  EXPECT_EQ(header, std::string(kExportCsvHeader) + ",ionised_donor_1,ionised_donor_2,ionised_acceptor_1");
  for (double T : {4.2, 30.0, 300.0}) {
    const CarrierPoint p = SolveFermiLevel(T, kSi, kDonors, kAcceptors);
    std::string row = "start,";
    csv.AppendRow(row, p, ConductionType::NType);
    std::string plain = "start,";
    AppendCsvRow(plain, ShownUnits(p), ConductionType::NType);
    ASSERT_EQ(row.substr(0, plain.size()), plain) << "appended after what was there";
    const std::vector<std::string> cells = Cells(row);
    ASSERT_EQ(cells.size(), 1u + 6u + 3u);
    double donors[2], acceptors[1];
    IonisedFractions(p, kDonors, kAcceptors, donors, acceptors);
    const double wanted[] = {donors[0], donors[1], acceptors[0]};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(cells[7 + i], FormatShortest(wanted[i])) << T;
      EXPECT_EQ(StrToFloat(cells[7 + i]), wanted[i]);
      EXPECT_GE(wanted[i], 0);
      EXPECT_LE(wanted[i], 1);
    }
  }
}

// The transport columns come after the type and before the fractions; each
// number the shortest text of TransportAt's, for the material in force.
TEST(CsvFormat, TransportColumnsBeforeTheFractions) {
  const std::string transport = ",mu_n_cm2_Vs,mu_p_cm2_Vs,rho_ohm_cm,hall_cm3_C";
  for (const bool fractions : {false, true}) {
    CsvFormat csv(kDonors, kAcceptors, CsvColumns{fractions, 0, 0, true, 1.2});
    std::string header;
    csv.AppendHeader(header);
    EXPECT_EQ(header, std::string(kExportCsvHeader) + transport +
                          (fractions ? ",ionised_donor_1,ionised_donor_2,ionised_acceptor_1" : ""));
    for (const std::optional<Material> material :
         {std::optional<Material>(Material::Si), std::optional<Material>(Material::Ge), std::optional<Material>()}) {
      csv.SetMaterial(material);
      const CarrierPoint p = SolveFermiLevel(300, material == Material::Ge ? MaterialConstants(Material::Ge) : kSi,
                                             kDonors, kAcceptors);
      std::string row, plain;
      csv.AppendRow(row, p, ConductionType::NType);
      CsvFormat(kDonors, kAcceptors, CsvColumns{fractions}).AppendRow(plain, p, ConductionType::NType);
      const std::vector<std::string> cells = Cells(row), plainCells = Cells(plain);
      ASSERT_EQ(cells.size(), plainCells.size() + 4);
      // The other cells are those of the CSV without the transport columns.
      for (std::size_t i = 0; i < plainCells.size(); ++i)
        EXPECT_EQ(cells[i < 6 ? i : i + 4], plainCells[i]) << i;
      const std::optional<TransportPoint> t = TransportAt(material, p, kDonors, kAcceptors, 1.2);
      ASSERT_EQ(t.has_value(), material.has_value());
      // Typed constants: no mobility model, empty cells.
      const std::vector<std::string> want =
          t ? std::vector<std::string>{FormatShortest(t->MuN), FormatShortest(t->MuP), FormatShortest(t->Rho),
                                       FormatShortest(t->Hall)}
            : std::vector<std::string>(4);
      for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(cells[6 + i], want[i]) << i;
    }
  }
}

// Where no carrier moves the resistivity is "inf", which strtod (C, Python,
// most CSV readers) reads back as infinity, and the Hall coefficient is
// empty rather than "nan".
TEST(CsvFormat, NoCarrierGivesInfiniteResistivityAndNoHallCoefficient) {
  CsvFormat csv(kDonors, {}, CsvColumns{false, 0, 0, true});
  csv.SetMaterial(Material::Si);
  CarrierPoint zero;  // T = 0
  zero.Eg = kSi.Eg0 * phys::q;
  std::string row;
  csv.AppendRow(row, zero, ConductionType::Undecided);
  const std::vector<std::string> cells = Cells(row);
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(cells[6], "0");
  EXPECT_EQ(cells[7], "0");
  EXPECT_EQ(cells[8], "inf");
  EXPECT_EQ(std::strtod(cells[8].c_str(), nullptr), std::numeric_limits<double>::infinity());
  EXPECT_EQ(cells[9], "");
}

struct FieldCase {
  const char* text;
  const char* field;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.text; }

class CsvField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, QuotedOnlyWhenItMust) {
  std::string line = "x,";
  AppendCsvField(line, GetParam().text);
  EXPECT_EQ(line, std::string("x,") + GetParam().field);
}

// RFC 4180: a comma, a double quote, CR or LF puts the field in quotes and
// doubles its quotes; blanks and other text stay as they are.
INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvField,
                         ::testing::Values(FieldCase{"Si 1e15", "Si 1e15"}, FieldCase{"", ""},
                                           FieldCase{"Si P 1e15 / B 1e13 (FD)", "Si P 1e15 / B 1e13 (FD)"},
                                           FieldCase{"試料 Ａ", "試料 Ａ"}, FieldCase{"Ge, 300 K", "\"Ge, 300 K\""},
                                           FieldCase{"the \"best\"", "\"the \"\"best\"\"\""},
                                           FieldCase{"\"", "\"\"\"\""}, FieldCase{"a\nb", "\"a\nb\""},
                                           FieldCase{"a\rb", "\"a\rb\""}, FieldCase{",", "\",\""}));

// The CSV of one run alone, as the batch command and the export write it.
std::vector<std::string> LoneCsv(const std::vector<CarrierPoint>& points, std::span<const Impurity> donors,
                                 std::span<const Impurity> acceptors) {
  CsvFormat csv(donors, acceptors);
  std::vector<std::string> lines(1);
  csv.AppendHeader(lines[0]);
  for (const CarrierPoint& p : points) csv.AppendRow(lines.emplace_back(), p, ConductionType::NType);
  return lines;
}

std::vector<CarrierPoint> PointsOf(std::span<const Impurity> donors, std::span<const Impurity> acceptors) {
  std::vector<CarrierPoint> points;
  for (double T : {20.0, 300.0}) points.push_back(SolveFermiLevel(T, kSi, donors, acceptors));
  return points;
}

// Each row of a run is its name and the row the run alone gives; the
// header is "run," and the header of the run with the most species.
TEST(RunsCsvFormat, EachRowIsTheNameAndTheRunsOwnRow) {
  const std::vector<Impurity> oneDonor{{5e15, 45}};
  for (const bool fractions : {false, true}) {
    RunsCsvFormat format = fractions ? RunsCsvFormat(2, 1) : RunsCsvFormat();
    std::string header;
    format.AppendHeader(header);
    const std::vector<std::string> wide = LoneCsv({}, fractions ? kDonors : std::vector<Impurity>{},
                                                  fractions ? kAcceptors : std::vector<Impurity>{});
    EXPECT_EQ(header, "run," + wide[0]);
    // The first run has every column of its own.
    const std::vector<CarrierPoint> first = PointsOf(kDonors, kAcceptors);
    format.BeginRun("Si, 2 donors", kDonors, kAcceptors);
    const std::vector<std::string> firstAlone =
        fractions ? LoneCsv(first, kDonors, kAcceptors) : LoneCsv(first, {}, {});
    for (std::size_t i = 0; i < first.size(); ++i) {
      std::string row;
      format.AppendRow(row, first[i], ConductionType::NType);
      EXPECT_EQ(row, "\"Si, 2 donors\"," + firstAlone[i + 1]);
    }
    // The second has one donor and no acceptor: its second donor cell and
    // its acceptor cell are empty, and only those set it apart from its own CSV.
    const std::vector<CarrierPoint> second = PointsOf(oneDonor, {});
    format.BeginRun("P", oneDonor, {});
    const std::vector<std::string> secondAlone = fractions ? LoneCsv(second, oneDonor, {}) : LoneCsv(second, {}, {});
    for (std::size_t i = 0; i < second.size(); ++i) {
      std::string row;
      format.AppendRow(row, second[i], ConductionType::NType);
      EXPECT_EQ(row, "P," + secondAlone[i + 1] + (fractions ? ",," : ""));
      EXPECT_EQ(Cells(row).size(), Cells(header).size());
    }
  }
}

TEST(RunsCsvFormat, MoreSpeciesThanColumnsIsRefused) {
  RunsCsvFormat format(1, 1);
  EXPECT_THROW(format.BeginRun("x", kDonors, kAcceptors), std::invalid_argument);
  // Without fraction columns the lists are not read.
  RunsCsvFormat plain;
  EXPECT_NO_THROW(plain.BeginRun("x", kDonors, kAcceptors));
}

TEST(RunSample, InForceAtEachPoint) {
  olvasti::Run run;
  EXPECT_EQ(SampleAt(run, 0), nullptr);
  run.Samples = {{0, Material::Si, kSi}, {5, std::nullopt, kSi}, {6, Material::Ge, MaterialConstants(Material::Ge)}};
  for (const auto& [k, from] : {std::pair<std::size_t, std::uint64_t>{0, 0}, {4, 0}, {5, 5}, {6, 6}, {100, 6}})
    EXPECT_EQ(SampleAt(run, k)->FromIndex, from) << k;
}

// The mobility model of a sample: the material chosen, or the one its name
// names, when the constants are that material's row.
TEST(RunSample, MobilityMaterialOnlyForAMaterialsOwnConstants) {
  SampleParams altered = kSi;
  altered.MeRatio = 0.26;
  const SampleParams ge = MaterialConstants(Material::Ge);
  struct Case {
    RunSample sample;
    const char* name;
    std::optional<Material> want;
  };
  for (const Case& c : {Case{{0, Material::Si, kSi}, "", Material::Si},            // chosen from the list
                        Case{{0, std::nullopt, kSi}, "Si", Material::Si},          // a file opened in the window
                        Case{{0, std::nullopt, ge}, "Ge", Material::Ge},
                        Case{{0, std::nullopt, kSi}, "Si-like", std::nullopt},     // typed constants
                        Case{{0, std::nullopt, kSi}, "Ge", std::nullopt},          // named otherwise
                        Case{{0, std::nullopt, altered}, "Si", std::nullopt},      // silicon's name, other constants
                        Case{{0, Material::Si, altered}, "Si", std::nullopt}})     // as a file's run records it
    EXPECT_EQ(MobilityMaterial(c.sample, c.name), c.want) << c.name;
}

// The CSV of one run as the window's exports write it: the transport and
// fraction columns, each point with the material of `materials` at it.
std::vector<std::string> ExportRows(const std::vector<CarrierPoint>& points, std::span<const Impurity> donors,
                                    std::span<const Impurity> acceptors,
                                    const std::vector<std::optional<Material>>& materials) {
  CsvFormat csv(donors, acceptors, ExportColumns(donors.size(), acceptors.size(), kDefaultHallFactor));
  std::vector<std::string> lines(1);
  csv.AppendHeader(lines[0]);
  for (std::size_t i = 0; i < points.size(); ++i) {
    csv.SetMaterial(materials[i]);
    csv.AppendRow(lines.emplace_back(), points[i], ConductionType::NType);
  }
  return lines;
}

// The window's CSV of kept runs: the transport and fraction columns always,
// each run's lists from its inputs, each point's material from the sample
// in force there (a run's sample can change during the run), the same
// bytes whatever the block size.
TEST(RunsCsvWriter, RunsOneAfterAnotherInBlocks) {
  std::vector<olvasti::Run> runs(3);
  runs[0].Name = "a";
  runs[0].Inputs.Donors = kDonors;
  runs[0].Inputs.Acceptors = kAcceptors;
  // Silicon at the first point, typed constants from the second on.
  runs[0].Samples = {{0, Material::Si, kSi}, {1, std::nullopt, kSi}};
  runs[1].Name = "empty";
  runs[2].Name = "b\"c";
  runs[2].Inputs.Acceptors = kAcceptors;
  runs[2].Samples = {{0, Material::Ge, MaterialConstants(Material::Ge)}};
  for (olvasti::Run* run : {&runs[0], &runs[2]})
    for (const CarrierPoint& p : PointsOf(run->Inputs.Donors, run->Inputs.Acceptors))
      run->Points.emplace_back(p, ConductionType::NType);
  const std::vector<const olvasti::Run*> shown{&runs[0], &runs[1], &runs[2]};
  std::string whole;
  AppendRunsCsv(whole, shown);
  std::string expected = "run," + ExportRows({}, kDonors, kAcceptors, {})[0] + "\n";
  const std::vector<std::string> first =
      ExportRows(PointsOf(kDonors, kAcceptors), kDonors, kAcceptors, {Material::Si, std::nullopt});
  EXPECT_NE(Cells(first[1])[6], "") << "silicon at the first point";
  EXPECT_EQ(Cells(first[2])[6], "") << "no material at the second";
  for (const std::string& row : std::span(first).subspan(1)) expected += "a," + row + "\n";
  const std::vector<std::string> third =
      ExportRows(PointsOf({}, kAcceptors), {}, kAcceptors, {Material::Ge, Material::Ge});
  for (const std::string& row : std::span(third).subspan(1)) {
    // No donors: both donor cells empty, before the acceptor's fraction.
    std::size_t donorCells = 0;
    for (int i = 0; i < 10; ++i) donorCells = row.find(',', donorCells) + 1;
    expected += "\"b\"\"c\"," + row.substr(0, donorCells) + ",," + row.substr(donorCells) + "\n";
  }
  EXPECT_EQ(whole, expected);
  for (std::size_t blockBytes : {std::size_t{1}, std::size_t{100}}) {
    RunsCsvWriter writer(shown);
    std::string blocks;
    for (bool more = true; more;) {
      std::string block;
      more = writer.Fill(block, blockBytes);
      blocks += block;
    }
    EXPECT_EQ(blocks, whole) << blockBytes;
  }
  // The Hall factor reaches the Hall coefficient.
  std::string scaled;
  AppendRunsCsv(scaled, shown, 2.0);
  const auto secondLine = [](const std::string& csv) {
    const std::size_t at = csv.find('\n') + 1;
    return Cells(csv.substr(at, csv.find('\n', at) - at));
  };
  const std::vector<std::string> one = secondLine(whole), two = secondLine(scaled);
  EXPECT_EQ(StrToFloat(two[10]), 2 * StrToFloat(one[10]));
  EXPECT_EQ(two[9], one[9]);
}

}  // namespace
}  // namespace olvasti
