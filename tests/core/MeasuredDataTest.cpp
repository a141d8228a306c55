// SPDX-License-Identifier: GPL-3.0-or-later
// The measured-data reader: the columns it knows, the separators, comments,
// the program's own CSV read back as measured data, and every refusal naming
// the file, the line and the column.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/measured/MeasuredData.h"
#include "core/physics/Solver.h"
#include "core/text/ResultFormat.h"

namespace olvasti {
namespace {

MeasuredSet Parsed(std::string_view text) {
  auto result = ParseMeasuredText(text, "sample.csv");
  if (auto* message = std::get_if<Message>(&result)) {
    ADD_FAILURE() << message->Format();
    return {};
  }
  return std::get<MeasuredSet>(std::move(result));
}

// ---- what is read

struct ReadCase {
  const char* name;
  const char* text;
  std::vector<double> T;
  MeasuredQuantity quantity;  // of the one series
  std::vector<double> values;
  std::vector<double> errors;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class MeasuredRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MeasuredRead, GivesTheColumnsPoints) {
  const ReadCase& c = GetParam();
  const MeasuredSet set = Parsed(c.text);
  EXPECT_EQ(set.Name, "sample");
  EXPECT_EQ(set.T, c.T);
  ASSERT_EQ(set.Series.size(), 1u);
  EXPECT_EQ(set.Series[0].Quantity, c.quantity);
  EXPECT_EQ(set.Series[0].Values, c.values);
  EXPECT_EQ(set.Series[0].Errors, c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, MeasuredRead,
    ::testing::Values(
        ReadCase{"ElectronsCommaWithTK", "T_K,n_cm3\n100,1e15\n200,2e15\n", {100, 200},
                 MeasuredQuantity::ElectronDensity, {1e15, 2e15}, {}},
        ReadCase{"HolesWithT", "T,p_cm3\n50,3e14\n", {50}, MeasuredQuantity::HoleDensity, {3e14}, {}},
        ReadCase{"ResistivityWithError", "T_K,rho_ohm_cm,rho_ohm_cm_err\n300,4.5,0.1\n", {300},
                 MeasuredQuantity::Resistivity, {4.5}, {0.1}},
        // R_H is signed: holes positive, electrons negative.
        ReadCase{"HallOfEitherSign", "T_K,hall_cm3_C\n100,-625\n400,12.5\n", {100, 400},
                 MeasuredQuantity::HallCoefficient, {-625, 12.5}, {}},
        ReadCase{"TabSeparated", "T_K\tn_cm3\tn_cm3_err\n100\t1e15\t3e13\n", {100},
                 MeasuredQuantity::ElectronDensity, {1e15}, {3e13}},
        ReadCase{"BlankSeparatedWithRunsOfBlanks", "  T_K   n_cm3\n 100    1e15\n200 \t 2e15\n", {100, 200},
                 MeasuredQuantity::ElectronDensity, {1e15, 2e15}, {}},
        ReadCase{"CommentsAndBlankLinesAnywhere",
                 "# sample 7, Hall bar\n\n#T_K,p_cm3\nT_K, p_cm3\n# cooled\n\n 77 , 1e14\r\n   \n300,2e15\n# end",
                 {77, 300}, MeasuredQuantity::HoleDensity, {1e14, 2e15}, {}},
        ReadCase{"UnknownColumnsIgnoredWhateverTheyHold", "sample,T_K,note,n_cm3\nA,100,cooled,1e15\n", {100},
                 MeasuredQuantity::ElectronDensity, {1e15}, {}},
        ReadCase{"ErrorColumnWithoutItsQuantityIgnored", "T_K,p_cm3_err,n_cm3\n100,x,1e15\n", {100},
                 MeasuredQuantity::ElectronDensity, {1e15}, {}},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBFT_K,n_cm3\n100,1e15\n", {100}, MeasuredQuantity::ElectronDensity,
                 {1e15}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasuredRead, EmptyCellIsAPointWithoutThatValue) {
  const MeasuredSet set = Parsed("T_K,n_cm3,n_cm3_err,p_cm3\n100,1e15,1e13,\n200,,,4e14\n");
  ASSERT_EQ(set.Series.size(), 2u);
  EXPECT_EQ(set.Series[0].Quantity, MeasuredQuantity::ElectronDensity);
  EXPECT_EQ(set.Series[1].Quantity, MeasuredQuantity::HoleDensity);
  EXPECT_EQ(set.Series[0].Values[0], 1e15);
  EXPECT_TRUE(std::isnan(set.Series[0].Values[1]));
  ASSERT_EQ(set.Series[0].Errors.size(), 2u);
  EXPECT_TRUE(std::isnan(set.Series[0].Errors[1]));
  EXPECT_TRUE(std::isnan(set.Series[1].Values[0]));
  EXPECT_EQ(set.Series[1].Values[1], 4e14);
  EXPECT_TRUE(set.Series[1].Errors.empty());
}

// The series keep the file's column order, whatever order the names have.
TEST(MeasuredRead, SeriesInTheFilesColumnOrder) {
  const MeasuredSet set = Parsed("hall_cm3_C,T,rho_ohm_cm,p_cm3,n_cm3\n-1,10,2,3,4\n");
  ASSERT_EQ(set.Series.size(), 4u);
  EXPECT_EQ(set.Series[0].Quantity, MeasuredQuantity::HallCoefficient);
  EXPECT_EQ(set.Series[1].Quantity, MeasuredQuantity::Resistivity);
  EXPECT_EQ(set.Series[2].Quantity, MeasuredQuantity::HoleDensity);
  EXPECT_EQ(set.Series[3].Quantity, MeasuredQuantity::ElectronDensity);
  EXPECT_EQ(set.Series[3].Values[0], 4);
}

// The program's own CSV (the window's export: transport columns and the
// fractions, with "type" and EF_eV between) reads back as measured data,
// every number as the solver gave it.
TEST(MeasuredRead, TheProgramsOwnCsvExportReadsBack) {
  const SampleParams si = MaterialConstants(Material::Si);
  const std::vector<Impurity> donors{{1e16, 45}}, acceptors{{1e14, 45}};
  CsvFormat csv(donors, acceptors, ExportColumns(1, 1, kDefaultHallFactor));
  csv.SetMaterial(Material::Si);
  std::string text;
  csv.AppendHeader(text);
  text += '\n';
  std::vector<CarrierPoint> points;
  for (double T : {20.0, 77.0, 300.0, 600.0}) {
    points.push_back(SolveFermiLevel(T, si, donors, acceptors));
    csv.AppendRow(text, points.back(), ConductionType::NType);
    text += '\n';
  }
  const MeasuredSet set = Parsed(text);
  ASSERT_EQ(set.T.size(), points.size());
  ASSERT_EQ(set.Series.size(), 4u);  // n, p, rho, R_H; the mobilities are not measured quantities
  EXPECT_EQ(set.Series[0].Quantity, MeasuredQuantity::ElectronDensity);
  EXPECT_EQ(set.Series[1].Quantity, MeasuredQuantity::HoleDensity);
  EXPECT_EQ(set.Series[2].Quantity, MeasuredQuantity::Resistivity);
  EXPECT_EQ(set.Series[3].Quantity, MeasuredQuantity::HallCoefficient);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(set.T[i], points[i].T);
    EXPECT_EQ(set.Series[0].Values[i], points[i].n * phys::PerM3ToPerCm3);
    EXPECT_EQ(set.Series[1].Values[i], points[i].p * phys::PerM3ToPerCm3);
    const auto t = TransportAt(Material::Si, points[i], donors, acceptors, kDefaultHallFactor);
    EXPECT_EQ(set.Series[2].Values[i], t->Rho);
    EXPECT_EQ(set.Series[3].Values[i], t->Hall);
  }
}

TEST(MeasuredRead, FileNamesTheSetAndTheMessages) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("olvasti-measured-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Si P 1e15.run2.csv") << "T_K,n_cm3\n100,1e15\n";
  std::ofstream(dir / "bad.txt") << "T_K,n_cm3\n100,x\n";
  const auto good = ReadMeasuredFile((dir / "Si P 1e15.run2.csv").string());
  const auto bad = ReadMeasuredFile((dir / "bad.txt").string());
  const auto missing = ReadMeasuredFile((dir / "none.csv").string());
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(std::holds_alternative<MeasuredSet>(good));
  EXPECT_EQ(std::get<MeasuredSet>(good).Name, "Si P 1e15.run2");
  ASSERT_TRUE(std::holds_alternative<Message>(bad));
  EXPECT_EQ(std::get<Message>(bad).Format(), "bad.txt の 2 行目 2 列目（n_cm3）の 'x' は数ではありません。");
  ASSERT_TRUE(std::holds_alternative<Message>(missing));
  EXPECT_EQ(std::get<Message>(missing).Format(), "none.csv を開けませんでした（ファイルがありません）。");
}

// ---- what is refused

struct RefusalCase {
  const char* name;
  std::string text;
  const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class MeasuredRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MeasuredRefusal, NamesFileLineAndColumn) {
  const RefusalCase& c = GetParam();
  const auto result = ParseMeasuredText(c.text, "sample.csv");
  ASSERT_TRUE(std::holds_alternative<Message>(result));
  EXPECT_EQ(std::get<Message>(result).Format(), c.message);
}

std::string TooManyPoints() {
  std::string text = "# many\nT_K,n_cm3\n";
  for (std::size_t i = 0; i <= kMostMeasuredPoints; ++i) text += "1,1\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, MeasuredRefusal,
    ::testing::Values(
        RefusalCase{"NothingButComments", "# only\n\n", "sample.csv には見出しの行がありません。"},
        RefusalCase{"HeaderWithoutRows", "T_K,n_cm3\n# none\n", "sample.csv には測定点の行がありません。"},
        RefusalCase{"NoTemperature", "# x\nK,n_cm3\n1,2\n",
                    "sample.csv の 2 行目の見出しに温度の列（T_K または T）がありません。"},
        RefusalCase{"NoQuantity", "T_K,EF_eV\n1,2\n",
                    "sample.csv の 1 行目の見出しに測定値の列（n_cm3、p_cm3、rho_ohm_cm、hall_cm3_C のどれか）がありません。"},
        RefusalCase{"DuplicatedQuantity", "T_K,n_cm3,n_cm3\n1,2,3\n",
                    "sample.csv の 1 行目 3 列目の見出し n_cm3 は 2 列目と同じ量なので、どちらかを消してください。"},
        RefusalCase{"TandTK", "T,n_cm3,T_K\n1,2,3\n",
                    "sample.csv の 1 行目 3 列目の見出し T_K は 1 列目と同じ量なので、どちらかを消してください。"},
        RefusalCase{"DuplicatedError", "T_K,n_cm3,n_cm3_err,n_cm3_err\n1,2,3,3\n",
                    "sample.csv の 1 行目 4 列目の見出し n_cm3_err は 3 列目と同じ量なので、どちらかを消してください。"},
        RefusalCase{"QuotedField", "run,T_K,n_cm3\nA,1,2\n\"B, C\",1,2\n",
                    "sample.csv の 3 行目 1 列目が引用符で始まっていますが、引用符で囲んだ欄は読めません。"},
        RefusalCase{"TooFewCells", "T_K,n_cm3,p_cm3\n1,2,3\n1,2\n",
                    "sample.csv の 3 行目には 2 列ありますが、見出しは 3 列です。"},
        RefusalCase{"TooManyBlankSeparatedCells", "T_K n_cm3\n1 2 3\n",
                    "sample.csv の 2 行目には 3 列ありますが、見出しは 2 列です。"},
        RefusalCase{"NotANumber", "T_K,n_cm3\n1,2\n3,1e15x\n",
                    "sample.csv の 3 行目 2 列目（n_cm3）の '1e15x' は数ではありません。"},
        RefusalCase{"BeyondTheDoubleRange", "T_K,n_cm3\n1,1e400\n",
                    "sample.csv の 2 行目 2 列目（n_cm3）の '1e400' は数ではありません。"},
        RefusalCase{"EmptyTemperature", "n_cm3,T\n2,\n", "sample.csv の 2 行目 2 列目（T）の '' は数ではありません。"},
        RefusalCase{"ZeroTemperature", "T_K,n_cm3\n0,2\n",
                    "sample.csv の 2 行目 1 列目（T_K）の温度が 0 以下なので、0 より大きくしてください。"},
        RefusalCase{"NegativeTemperature", "T_K\tp_cm3\n-4\t2\n",
                    "sample.csv の 2 行目 1 列目（T_K）の温度が 0 以下なので、0 より大きくしてください。"},
        RefusalCase{"NegativeDensity", "T_K,p_cm3\n4,-2\n",
                    "sample.csv の 2 行目 2 列目（p_cm3）の値が負なので、0 以上にしてください。"},
        RefusalCase{"NegativeResistivity", "T_K,hall_cm3_C,rho_ohm_cm\n4,-2,-1\n",
                    "sample.csv の 2 行目 3 列目（rho_ohm_cm）の値が負なので、0 以上にしてください。"},
        RefusalCase{"ZeroError", "T_K,n_cm3,n_cm3_err\n4,2,0\n",
                    "sample.csv の 2 行目 3 列目（n_cm3_err）の不確かさが空か 0 以下なので、0 より大きい数を入れてください。"},
        RefusalCase{"NegativeError", "T_K,n_cm3_err,n_cm3\n4,-1,2\n",
                    "sample.csv の 2 行目 2 列目（n_cm3_err）の不確かさが空か 0 以下なので、0 より大きい数を入れてください。"},
        RefusalCase{"ErrorMissingBesideAValue", "T_K,n_cm3,n_cm3_err\n4,2,\n",
                    "sample.csv の 2 行目 3 列目（n_cm3_err）の不確かさが空か 0 以下なので、0 より大きい数を入れてください。"},
        RefusalCase{"TooManyPoints", TooManyPoints(),
                    "sample.csv の 100003 行目で測定点が 100000 点を超えたので、点を減らしてください。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvasti
