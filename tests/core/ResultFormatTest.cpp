// SPDX-License-Identifier: GPL-3.0-or-later
// The window's record of a point and the CSV form both programs write: the
// record gives back the solver's point bit for bit, so that the fractions
// made from it are those of the batch command; the CSV's fraction columns.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/physics/Ionisation.h"
#include "core/physics/Solver.h"
#include "core/text/NumberText.h"
#include "core/text/ResultFormat.h"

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

}  // namespace
}  // namespace olvasti
