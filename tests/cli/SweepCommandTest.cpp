// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built olvasti-sweep on the files in tests/data and checks its
// output and exit codes.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#ifdef OLVASTI_SWEEP_CHARTS
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#endif

#include "LicenceLine.h"
#include "SweepCases.h"
#include "Tolerance.h"
#include "core/physics/ActivationEnergy.h"
#include "core/physics/BoltzmannValidity.h"
#include "core/physics/HeavyDoping.h"
#include "core/physics/Ionisation.h"
#include "core/physics/Solver.h"
#include "core/physics/Transport.h"
#include "core/sweep/Sweep.h"
#include "core/materials/MaterialLibrary.h"
#include "core/materials/MaterialTables.h"
#include "core/npfile/BoundedRead.h"
#include "core/npfile/NpFormat.h"
#include "core/sweep/RangeCheck.h"
#include "core/text/ActivationText.h"
#include "core/text/ResultFormat.h"
#include "core/text/NumberText.h"
#include "Version.h"  // generated from core/Version.h.in

extern char** environ;

namespace olvasti {
namespace {

namespace fs = std::filesystem;

const std::string kCommand = OLVASTI_SWEEP_PATH;
const std::string kData = OLVASTI_DATA_DIR;
const std::string_view kJobsRefused = "-j には 1 から 256 までの整数を指定してください。\n";
const std::string_view kActivationRefused =
    "--activation には T1:T2 の形で温度の範囲 [K] を指定してください（0 <= T1 <= T2）。\n";

std::string Data(const char* file) { return kData + "/" + file; }

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the command with stdout and stderr in files (stdout into `outPath`
// when given, e.g. /dev/full).
Outcome RunCommand(const std::vector<std::string>& args, const std::string& outPath = "") {
  const fs::path dir = fs::temp_directory_path() / ("olvasti-cli-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string outFile = outPath.empty() ? (dir / "out").string() : outPath;
  const std::string errFile = (dir / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv{const_cast<char*>(kCommand.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  Outcome o;
  const int spawned = posix_spawn(&pid, kCommand.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << kCommand;
  if (spawned != 0) return o;
  int status = 0;
  waitpid(pid, &status, 0);
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (outPath.empty()) o.out = Slurp(outFile);
  o.err = Slurp(errFile);
  fs::remove_all(dir);
  return o;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cells of a CSV line.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// The CSV row of an n-type point.
std::string CsvRow(const CarrierPoint& point) {
  const ShownPoint s = ShownUnits(point);
  return FormatShortest(s.T) + "," + FormatShortest(s.n) + "," + FormatShortest(s.p) + "," +
         FormatShortest(s.EF) + "," + FormatShortest(s.Eg) + ",n-type";
}

TEST(SweepCommand, CsvOfTheWorkedExample) {
  const Outcome o = RunCommand({Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");  // no progress line when stderr is not a terminal
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0], "T_K,n_cm3,p_cm3,EF_eV,Eg_eV,type");
  const ShownPoint s = ShownUnits(WorkedPoint(300));
  EXPECT_EQ(lines[30], "300," + FormatShortest(s.n) + "," + FormatShortest(s.p) + "," + FormatShortest(s.EF) +
                           "," + FormatShortest(s.Eg) + ",n-type");
  EXPECT_EQ(lines[100].substr(0, 5), "1000,");
  // Every number reads back to the engine's double.
  std::istringstream row(lines[30]);
  std::string cell;
  std::getline(row, cell, ',');
  std::getline(row, cell, ',');
  EXPECT_EQ(StrToFloat(cell), WorkedPoint(300).n * phys::PerM3ToPerCm3);
}

// Steps of 0.1 K from 10 to 1000 K: 9,901 rows, the last at 1000 K, and
// every temperature as typed (repeated addition gave 9,900 rows ending at
// 999.9000000001588, and 10.299999999999999 for the fourth).
TEST(SweepCommand, TemperaturesOfAFineStepAsTyped) {
  CalculationInputs r;
  r.SampleName = "Si";
  r.Donors = {{"Sb", "1e16", "39"}};
  r.Acceptors = {{"B", "1e10", "45"}};
  r.Range = {10, 1000, 0.1};
  r.Sample = MaterialConstants(Material::Si);
  const fs::path file = fs::temp_directory_path() / ("olvasti-tenths-" + std::to_string(getpid()) + ".n_p");
  std::ofstream(file, std::ios::binary) << std::get<std::string>(WriteNpFile(r));
  const Outcome o = RunCommand({file.string()});
  fs::remove(file);
  EXPECT_EQ(o.exitCode, 0) << o.err;
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 9902u);
  EXPECT_EQ(Cells(lines[4])[0], "10.3");
  EXPECT_EQ(Cells(lines[9901])[0], "1000");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string T = Cells(lines[i])[0];
    const std::size_t point = T.find('.');
    ASSERT_TRUE(point == std::string::npos || point + 2 == T.size()) << i << ": " << T;
  }
  EXPECT_EQ(lines[9901], CsvRow(WorkedPoint(1000)));
}

// The usage names the header the output has: the one of the window's export.
TEST(SweepCommand, HelpNamesTheCsvHeader) {
  const Outcome o = RunCommand({"--help"});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_NE(o.out.find("既定の出力は CSV: " + std::string(kExportCsvHeader) + "\n"), std::string::npos) << o.out;
  EXPECT_EQ(Lines(RunCommand({Data("worked-example.n_p")}).out).at(0), kExportCsvHeader);
  EXPECT_NE(o.out.find("[--statistics boltzmann|fermi-dirac]"), std::string::npos) << o.out;
}

// The version of project() in CMakeLists.txt, then the licence; the usage
// names the option.
TEST(SweepCommand, VersionFromTheProject) {
  const Outcome o = RunCommand({"--version"});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out, "olvasti-sweep " + std::string(kVersion) + "\n" + std::string(test::kJapaneseLicenceLine) + "\n");
  EXPECT_EQ(o.err, "");
  EXPECT_NE(RunCommand({"--help"}).out.find("--version"), std::string::npos);
  // After "--" it is a file name like any other.
  EXPECT_EQ(RunCommand({"--", "--version"}).err, "--version を開けませんでした（ファイルがありません）。\n");
}

TEST(SweepCommand, TableRowsAsTheWindowShowsThem) {
  const Outcome o = RunCommand({"--table", Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 0);
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0], "温度Ｔ[K]\tn(T)[cm^-3]\tp(T)[cm^-3]\tフェルミ準位EF[eV]\t禁制帯幅Eg[eV]");
  for (int i : {1, 30}) {
    const auto cells = ResultRowTexts(WorkedPoint(10.0 * i));
    std::string expected;
    for (const std::string& c : cells) expected += c + "\t";
    EXPECT_EQ(lines[static_cast<std::size_t>(i)], expected + "n形半導体\t電子");
  }
  EXPECT_EQ(lines[1].substr(0, 3), "10\t");
  EXPECT_EQ(lines[30].substr(0, 4), "300\t");
}

// --ionisation: after the type, the ionised fraction of each list row, as
// IonisedFractions gives it for the solver's point; the row before it as
// without the option.
TEST(SweepCommand, IonisationColumnsAfterTheType) {
  const Outcome plain = RunCommand({Data("worked-example.n_p")});
  const Outcome o = RunCommand({"--ionisation", Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");
  const auto lines = Lines(o.out);
  const auto plainLines = Lines(plain.out);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0], std::string(kExportCsvHeader) + ",ionised_donor_1,ionised_acceptor_1");
  for (int i : {1, 2, 30, 100}) {
    double donor[1], acceptor[1];
    IonisedFractions(WorkedPoint(10.0 * i), kWorkedDonors, kWorkedAcceptors, donor, acceptor);
    const std::size_t row = static_cast<std::size_t>(i);
    EXPECT_EQ(lines[row], plainLines[row] + "," + FormatShortest(donor[0]) + "," + FormatShortest(acceptor[0]));
  }
  // Sb is mostly frozen out at 10 K, B is charged throughout.
  const auto cold = Cells(lines[1]);
  ASSERT_EQ(cold.size(), 8u);
  EXPECT_LT(StrToFloat(cold[6]), 1e-5);
  EXPECT_EQ(cold[7], "1");
}

// --transport: the mobilities, resistivity and Hall coefficient after the
// type, before any fraction columns, each the shortest text of TransportAt's
// for the file's material; the other cells as without it.
TEST(SweepCommand, TransportColumnsAfterTheType) {
  const std::string transport = ",mu_n_cm2_Vs,mu_p_cm2_Vs,rho_ohm_cm,hall_cm3_C";
  const Outcome plain = RunCommand({"--ionisation", Data("worked-example.n_p")});
  const auto plainLines = Lines(plain.out);
  for (const bool ionisation : {false, true}) {
    std::vector<std::string> args{"--transport"};
    if (ionisation) args.push_back("--ionisation");
    args.push_back(Data("worked-example.n_p"));
    const Outcome o = RunCommand(args);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.err, "");
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], std::string(kExportCsvHeader) + transport +
                            (ionisation ? ",ionised_donor_1,ionised_acceptor_1" : ""));
    for (std::size_t row : {1u, 30u, 100u}) {
      const CarrierPoint point = WorkedPoint(10.0 * static_cast<double>(row));
      const TransportPoint t = *TransportAt(Material::Si, point, kWorkedDonors, kWorkedAcceptors, kDefaultHallFactor);
      const auto cells = Cells(lines[row]), plainCells = Cells(plainLines[row]);
      ASSERT_EQ(cells.size(), ionisation ? 12u : 10u);
      for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(cells[i], plainCells[i]);
      EXPECT_EQ(cells[6], FormatShortest(t.MuN));
      EXPECT_EQ(cells[7], FormatShortest(t.MuP));
      EXPECT_EQ(cells[8], FormatShortest(t.Rho));
      EXPECT_EQ(cells[9], FormatShortest(t.Hall));
      if (ionisation) {
        EXPECT_EQ(cells[10], plainCells[6]);
        EXPECT_EQ(cells[11], plainCells[7]);
      }
    }
  }
}

// --hall-factor scales the Hall coefficient only.
TEST(SweepCommand, HallFactorScalesTheHallCoefficientOnly) {
  const auto one = Lines(RunCommand({"--transport", Data("worked-example.n_p")}).out);
  const Outcome o = RunCommand({"--transport", "--hall-factor", "1.93", Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  const auto scaled = Lines(o.out);
  ASSERT_EQ(scaled.size(), one.size());
  EXPECT_EQ(scaled[0], one[0]);
  for (std::size_t row : {1u, 30u, 100u}) {
    const auto a = Cells(one[row]), b = Cells(scaled[row]);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(b[i], a[i]) << i;
    EXPECT_TRUE(test::Near(StrToFloat(b[9]), 1.93 * StrToFloat(a[9]), 1e-15));
  }
}

// Typed constants have no mobility model: empty transport cells, and one
// warning naming the file after the rows; the run still succeeds.
TEST(SweepCommand, TransportOfTypedConstantsIsEmpty) {
  const fs::path file = fs::temp_directory_path() / ("olvasti-typed-" + std::to_string(getpid()) + ".n_p");
  std::ofstream(file, std::ios::binary) << std::get<std::string>(WriteNpFile(
      {"Si-like", {{"Sb", "1e16", "39"}}, {}, {100, 300, 100}, MaterialConstants(Material::Si)}));
  const Outcome o = RunCommand({"--transport", "--ionisation", file.string()});
  const Outcome several = RunCommand({"--transport", file.string(), Data("worked-example.n_p")});
  fs::remove(file);
  EXPECT_EQ(o.exitCode, 0);
  const std::string warning = file.string() +
                              " の試料は組み込みの材料（Si, Ge）ではなく移動度のモデルがないので、輸送の欄は空です。\n";
  EXPECT_EQ(o.err, warning);
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const auto cells = Cells(lines[row]);
    ASSERT_EQ(cells.size(), 11u);
    for (std::size_t i = 6; i < 10; ++i) EXPECT_EQ(cells[i], "") << row;
    EXPECT_NE(cells[10], "");
  }
  // Among several files only that file's rows are empty, and it is named once.
  EXPECT_EQ(several.exitCode, 0);
  EXPECT_EQ(several.err, warning);
  const auto rows = Lines(several.out);
  ASSERT_EQ(rows.size(), 1 + 3 + 100u);
  EXPECT_EQ(Cells(rows[1])[7], "");
  EXPECT_NE(Cells(rows[4])[7], "");
}

// --activation T1:T2: the fits of n and p over the points from T1 to T2,
// as FitActivationEnergy gives them for the densities the rows show.
TEST(SweepCommand, ActivationOfTheWorkedExample) {
  const Outcome o = RunCommand({"--activation", "20:60", Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");
  std::vector<double> T, n, p;
  for (double t = 20; t <= 60; t += 10) {
    const ShownPoint s = ShownUnits(WorkedPoint(t));
    T.push_back(s.T);
    n.push_back(s.n);
    p.push_back(s.p);
  }
  std::string expected = std::string(kActivationCsvHeader) + "\n";
  for (const auto& [carrier, densities] : {std::pair{"n", &n}, std::pair{"p", &p}}) {
    const auto fit = FitActivationEnergy(T, *densities, 20, 60);
    ASSERT_TRUE(std::holds_alternative<ActivationFit>(fit)) << carrier;
    EXPECT_EQ(std::get<ActivationFit>(fit).Points, 5u);
    AppendActivationCsvRow(expected, carrier, fit, 5);
    expected += "\n";
  }
  EXPECT_EQ(o.out, expected);
  // Freeze-out of Sb (39 meV): n rises with about half the depth.
  const double energy = std::get<ActivationFit>(FitActivationEnergy(T, n, 20, 60)).Energy;
  EXPECT_GT(energy, 0.015);
  EXPECT_LT(energy, 0.025);
}

// Both rows are written; a carrier with fewer than two usable points has
// no value, is named on stderr, and fails the command.
TEST(SweepCommand, ActivationWithTooFewPoints) {
  const Outcome o = RunCommand({"--activation", "5:10", Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.out, "carrier,activation_eV,points\nn,,1\np,,0\n");  // p underflows to 0 at 10 K
  EXPECT_EQ(o.err, ActivationFailureMessage("n", ActivationFitError::TooFewPoints, 5, 10, 1).Format() + "\n" +
                       ActivationFailureMessage("p", ActivationFitError::TooFewPoints, 5, 10, 0).Format() + "\n");
  // A span between two points holds none.
  const Outcome between = RunCommand({"--activation", "21:29", Data("worked-example.n_p")});
  EXPECT_EQ(between.exitCode, 1);
  EXPECT_EQ(between.out, "carrier,activation_eV,points\nn,,0\np,,0\n");
}

TEST(SweepCommand, LfLineEndsGiveTheSameOutput) {
  std::string bytes = Slurp(Data("worked-example.n_p"));
  std::erase(bytes, '\r');
  const fs::path file = fs::temp_directory_path() / ("olvasti-lf-" + std::to_string(getpid()) + ".n_p");
  std::ofstream(file, std::ios::binary) << bytes;
  const Outcome lf = RunCommand({file.string()});
  fs::remove(file);
  EXPECT_EQ(lf.exitCode, 0);
  EXPECT_EQ(lf.out, RunCommand({Data("worked-example.n_p")}).out);
}

// Failures: message on stderr, nothing on stdout, the exit code.
// The largest double as a level is a number: it reopens as itself (15
// digits, 1.79769313486232E308, would lie beyond the double range) and runs.
TEST(SweepCommand, LargestLevelRunsAsRead) {
  const Outcome o = RunCommand({Data("largest-level.n_p")});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(Lines(o.out).size(), 101u);
}

struct FailureCase {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string message;  // the start of stderr
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SweepCommandFails : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SweepCommandFails, WithMessageAndExitCode) {
  const FailureCase& c = GetParam();
  const Outcome o = RunCommand(c.args);
  EXPECT_EQ(o.exitCode, c.exitCode);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err.substr(0, c.message.size()), c.message) << o.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SweepCommandFails,
    ::testing::Values(
        FailureCase{"EndNotAboveStart", {Data("end-not-above-start.n_p")}, 1,
                    "終了値を開始値より大きくしてください。\n"},
        FailureCase{"SavedBeforeAnyRun", {Data("saved-before-any-run.n_p")}, 1,
                    "終了値を開始値より大きくしてください。\n"},
        FailureCase{"AboveLimit", {Data("above-limit.n_p")}, 1,
                    "開始値または終了値を1000より大きくしないでください。\n"},
        FailureCase{"StepZero", {Data("step-zero.n_p")}, 1, std::string(RangeMessage(RangeVerdict::StepNotPositive)) + "\n"},
        FailureCase{"StartZero", {Data("start-zero.n_p")}, 1,
                    std::string(RangeMessage(RangeVerdict::StartNotPositive)) + "\n"},
        // 10 + 1e-300 == 10: refused before the first point, not one row and success.
        FailureCase{"StepTooSmall", {Data("step-too-small.n_p")}, 1,
                    "増加幅が小さすぎて温度が上がりません。増加幅を大きくしてください。\n"},
        // Saved before a sample was chosen: six zero constants gave n = p = 0 silently.
        FailureCase{"NoSampleChosen", {Data("no-sample-chosen.n_p")}, 1,
                    "試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください。\n"},
        // Each file refused at its line, named with the file and what belongs there.
        FailureCase{"CutInDonors", {Data("cut-in-donors.n_p")}, 1,
                    Data("cut-in-donors.n_p") + " は 5 行しかなく、6 行目にあるはずのドナー 1 の準位がありません。\n"},
        // Si with alpha 40: Eg(T) falls below 0 between 600 and 610 K, where
        // n ran to 1e26 cm^-3 with success.
        FailureCase{"NegativeGap", {Data("negative-gap.n_p")}, 1,
                    "T = 610 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。\n"},
        // beta = -300 K: Eg(300 K) divides by zero, -infinity; above 300 K far below 0.
        FailureCase{"GapMinusInfinity", {Data("beta-minus-t.n_p")}, 1,
                    "T = 300 K で禁制帯幅 Eg(T) が 0 より小さくなるので、"},
        FailureCase{"MisspeltMarker", {"--table", Data("misspelt-marker.n_p")}, 1,
                    Data("misspelt-marker.n_p") +
                        " の 7 行目にはアクセプタの見出し（----------アクセプタ-----------）が必要ですが、"
                        "'----------アクセブタ-----------' がありました。\n"},
        FailureCase{"LevelOutOfRange", {Data("level-out-of-range.n_p")}, 1,
                    Data("level-out-of-range.n_p") +
                        " の 6 行目のドナー 1 の準位 '1e400 ' は範囲外です"
                        "（数として扱えるのは -1.8E+308 から 1.8E+308 までです）。\n"},
        // A donor of -1e16 would act as an acceptor, a level of -45 meV put ED above Ec.
        FailureCase{"NegativeDensity", {Data("negative-density.n_p")}, 1,
                    "ドナーの 1 行目の密度が負なので、0 以上にしてください。\n"},
        FailureCase{"NegativeLevel", {"--table", Data("negative-level.n_p")}, 1,
                    "ドナーの 1 行目の準位が負なので、0 以上にしてください。\n"},
        // A file that cannot be read: its name and the system's reason.
        FailureCase{"MissingFile", {Data("no-such-file.n_p")}, 1,
                    Data("no-such-file.n_p") + " を開けませんでした（ファイルがありません）。\n"},
        FailureCase{"Directory", {kData}, 1, kData + " を開けませんでした（フォルダです）。\n"},
        FailureCase{"EndlessInput", {"/dev/zero"}, 1, "/dev/zero は大きすぎます。開けるのは 1 MiB までのファイルです。\n"},
        FailureCase{"NoFile", {}, 2, "使い方: olvasti-sweep"},
        FailureCase{"UnknownOption", {"--csv", Data("worked-example.n_p")}, 2, "使い方: olvasti-sweep"},
        FailureCase{"UnknownStatistics", {"--statistics", "fd", Data("worked-example.n_p")}, 2,
                    "使い方: olvasti-sweep"},
        FailureCase{"StatisticsInCapitals", {"--statistics", "Boltzmann", Data("worked-example.n_p")}, 2,
                    "使い方: olvasti-sweep"},
        FailureCase{"StatisticsWithoutWord", {Data("worked-example.n_p"), "--statistics"}, 2,
                    "使い方: olvasti-sweep"},
        // Run as Boltzmann, a file saved for another statistics would mislead.
        FailureCase{"UnknownStatisticsInFile", {Data("unknown-statistics.n_p")}, 1,
                    Data("unknown-statistics.n_p") +
                        " の 23 行目には統計の名前（FermiDirac か Boltzmann）が必要ですが、'Fermi-Dirac' がありました。\n"},
        FailureCase{"NoThreads", {"-j", "0", Data("worked-example.n_p")}, 2, std::string(kJobsRefused)},
        FailureCase{"TooManyThreads", {"-j257", Data("worked-example.n_p")}, 2, std::string(kJobsRefused)},
        FailureCase{"ThreadsNotANumber", {"-j", "two", Data("worked-example.n_p")}, 2, std::string(kJobsRefused)},
        FailureCase{"ThreadsNegative", {"-j-1", Data("worked-example.n_p")}, 2, std::string(kJobsRefused)},
        FailureCase{"ThreadCountMissing", {Data("worked-example.n_p"), "-j"}, 2, "使い方: olvasti-sweep"},
        // One form of output at a time.
        FailureCase{"TableAndIonisation", {"--table", "--ionisation", Data("worked-example.n_p")}, 2,
                    "使い方: olvasti-sweep"},
        FailureCase{"ActivationAndTable", {"--activation", "20:60", "--table", Data("worked-example.n_p")}, 2,
                    "使い方: olvasti-sweep"},
        FailureCase{"ActivationAndIonisation",
                    {"--ionisation", "--activation", "20:60", Data("worked-example.n_p")}, 2,
                    "使い方: olvasti-sweep"},
        FailureCase{"ActivationWithoutSpan", {Data("worked-example.n_p"), "--activation"}, 2,
                    "使い方: olvasti-sweep"},
        FailureCase{"ActivationOneNumber", {"--activation", "20", Data("worked-example.n_p")}, 2,
                    std::string(kActivationRefused)},
        FailureCase{"ActivationNoUpperEnd", {"--activation", "20:", Data("worked-example.n_p")}, 2,
                    std::string(kActivationRefused)},
        FailureCase{"ActivationNoLowerEnd", {"--activation", ":60", Data("worked-example.n_p")}, 2,
                    std::string(kActivationRefused)},
        FailureCase{"ActivationReversed", {"--activation", "60:20", Data("worked-example.n_p")}, 2,
                    std::string(kActivationRefused)},
        FailureCase{"ActivationNegative", {"--activation", "-5:20", Data("worked-example.n_p")}, 2,
                    std::string(kActivationRefused)},
        FailureCase{"ActivationThreeNumbers", {"--activation", "20:40:60", Data("worked-example.n_p")}, 2,
                    std::string(kActivationRefused)},
        FailureCase{"ActivationNotNumbers", {"--activation", "low:high", Data("worked-example.n_p")}, 2,
                    std::string(kActivationRefused)},
        FailureCase{"ActivationBeyondDoubles", {"--activation", "1:1e999", Data("worked-example.n_p")}, 2,
                    std::string(kActivationRefused)},

        FailureCase{"HallFactorZero", {"--transport", "--hall-factor", "0", Data("worked-example.n_p")}, 2,
                    "--hall-factor には正の有限の数を指定してください。\n"},
        FailureCase{"HallFactorNegative", {"--hall-factor", "-1", Data("worked-example.n_p")}, 2,
                    "--hall-factor には正の有限の数を指定してください。\n"},
        FailureCase{"HallFactorInfinite", {"--hall-factor", "1e999", Data("worked-example.n_p")}, 2,
                    "--hall-factor には正の有限の数を指定してください。\n"},
        FailureCase{"HallFactorNotANumber", {"--hall-factor", "x", Data("worked-example.n_p")}, 2,
                    "--hall-factor には正の有限の数を指定してください。\n"},
        FailureCase{"HallFactorMissing", {Data("worked-example.n_p"), "--hall-factor"}, 2, "使い方: olvasti-sweep"},
        FailureCase{"TransportWithTable", {"--transport", "--table", Data("worked-example.n_p")}, 2,
                    "使い方: olvasti-sweep"},
        FailureCase{"TransportWithActivation", {"--transport", "--activation", "10:50", Data("worked-example.n_p")},
                    2, "使い方: olvasti-sweep"},
        FailureCase{"UnknownLanguage", {"--lang", "fr", Data("worked-example.n_p")}, 2,
                    "--lang には ja か en を指定してください（'fr' は使えません）。\n"},
        FailureCase{"LanguageMissing", {Data("worked-example.n_p"), "--lang"}, 2,
                    "--lang には ja か en を指定してください（'' は使えません）。\n"}));

// ---- --fit: the doping fitted to measured data

// The measured data of the fit tests: the program's own CSV of the worked
// example (Sb 1e16 cm^-3 at 39 meV, B 1e10), with the transport columns,
// from 30 to 600 K (below, p is 0 in the double range and has no logarithm).
class SweepCommandFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const Outcome o = RunCommand({"--transport", Data("worked-example.n_p")});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    std::string kept;
    for (const std::string& line : Lines(o.out)) {
      const std::string T = Cells(line)[0];
      if (T == "T_K" || (std::stod(T) >= 30 && std::stod(T) <= 600)) kept += line + "\n";
    }
    data_ = new std::string((fs::temp_directory_path() / ("olvasti-fit-" + std::to_string(getpid()) + ".csv")).string());
    std::ofstream(*data_) << kept;
  }
  static void TearDownTestSuite() {
    fs::remove(*data_);
    delete data_;
  }
  static std::string* data_;
};
std::string* SweepCommandFit::data_ = nullptr;

// From Sb 3e15 at 55 meV (fit-start.n_p) back to the example's 1e16 and 39.
TEST_F(SweepCommandFit, WritesEachParameterWithItsError) {
  const Outcome o = RunCommand({Data("fit-start.n_p"), "--fit", *data_, "--free", "donor1.density,donor1.level"});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 3u) << o.out;
  EXPECT_EQ(lines[0], "parameter,value,std_error");
  const std::vector<std::string> density = Cells(lines[1]), level = Cells(lines[2]);
  ASSERT_EQ(density.size(), 3u);
  ASSERT_EQ(level.size(), 3u);
  EXPECT_EQ(density[0], "donor1.density");
  EXPECT_EQ(level[0], "donor1.level");
  EXPECT_TRUE(test::Near(std::stod(density[1]), 1e16, 1e-6));
  EXPECT_TRUE(test::Within(std::stod(level[1]), 39, 1e-5));
  // Numbers in the shortest form that reads back.
  EXPECT_EQ(FormatShortest(std::stod(density[1])), density[1]);
  EXPECT_EQ(FormatShortest(std::stod(level[2])), level[2]);
  EXPECT_LT(std::stod(level[2]), 1e-3);
  // The summary: chi^2/dof and the counts, then the correlations in the
  // order of --free, a row each.
  const std::vector<std::string> err = Lines(o.err);
  ASSERT_EQ(err.size(), 4u) << o.err;
  EXPECT_TRUE(err[0].starts_with("χ²/自由度 = ")) << err[0];
  EXPECT_NE(err[0].find("測定値 232 個、開始値 6 通り、反復 "), std::string::npos) << err[0];
  EXPECT_EQ(err[1], "相関行列（donor1.density, donor1.level の順）:");
  EXPECT_TRUE(err[2].starts_with("1 ")) << err[2];
  EXPECT_TRUE(err[3].ends_with(" 1")) << err[3];
}

// The statistics of --statistics are the model's: Fermi-Dirac on data made
// under Boltzmann statistics no longer meets every point.
TEST_F(SweepCommandFit, StatisticsApply) {
  const std::vector<std::string> args{Data("fit-start.n_p"), "--fit", *data_, "--free", "donor1.density,donor1.level"};
  std::vector<std::string> fermiDirac = args;
  fermiDirac.insert(fermiDirac.end(), {"--statistics", "fermi-dirac"});
  const Outcome boltzmann = RunCommand(args), fd = RunCommand(fermiDirac);
  EXPECT_EQ(boltzmann.exitCode, 0);
  EXPECT_EQ(fd.exitCode, 0) << fd.err;
  EXPECT_NE(boltzmann.out, fd.out);
  const double chiBoltzmann = std::stod(Lines(boltzmann.err)[0].substr(std::string("χ²/自由度 = ").size()));
  const double chiFermiDirac = std::stod(Lines(fd.err)[0].substr(std::string("χ²/自由度 = ").size()));
  EXPECT_GT(chiFermiDirac, 1e6 * chiBoltzmann);
}

// Acceptors a millionth of the donors: nothing in the data depends on their level.
TEST_F(SweepCommandFit, UnconstrainedParameterIsNamedAndFails) {
  const Outcome o = RunCommand(
      {Data("fit-start.n_p"), "--fit", *data_, "--free", "donor1.density,donor1.level,acceptor1.level"});
  EXPECT_EQ(o.exitCode, 1);
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 4u) << o.out;
  EXPECT_EQ(Cells(lines[3])[0], "acceptor1.level");
  EXPECT_EQ(Cells(lines[3])[2], "inf");
  const std::vector<std::string> err = Lines(o.err);
  ASSERT_FALSE(err.empty());
  EXPECT_EQ(err.back(), "測定データでは acceptor1.level が決まらないので、固定するかデータを増やしてください。");
  EXPECT_EQ(err[4], "- - -");
}

// Refusals of the command line exit 2, of the data 1; nothing on stdout.
TEST_F(SweepCommandFit, Refusals) {
  const std::string start = Data("fit-start.n_p");
  const std::string missing = (fs::temp_directory_path() / "olvasti-no-such-data.csv").string();
  const std::string usage = "使い方: olvasti-sweep";
  const FailureCase cases[] = {
      {"UnknownName", {start, "--fit", *data_, "--free", "donor1.density,donor1.dens"}, 2,
       "--free の donor1.dens はパラメータの名前ではないので、donor1.density, donor1.level, acceptor1.density, "
       "acceptor1.level のように書いてください。\n"},
      {"EmptyName", {start, "--fit", *data_, "--free", "donor1.density,"}, 2, "--free の  はパラメータの名前"},
      {"RowBeyondTheList", {start, "--fit", *data_, "--free", "donor2.density"}, 2,
       "donor2.density に当たる行がリストにないので、フィットできません。\n"},
      {"SameTwice", {start, "--fit", *data_, "--free", "donor1.level,donor1.level"}, 2,
       "donor1.level が二度選ばれています。\n"},
      {"FreeWithoutFit", {start, "--free", "donor1.density"}, 2, usage},
      {"FitWithoutFree", {start, "--fit", *data_}, 2, usage},
      {"FitMissingItsFile", {start, "--free", "donor1.density", "--fit"}, 2, usage},
      {"FitTwice", {start, "--fit", *data_, "--fit", *data_, "--free", "donor1.density"}, 2, usage},
      {"SeveralFiles", {start, start, "--fit", *data_, "--free", "donor1.density"}, 2, usage},
      {"WithTable", {start, "--table", "--fit", *data_, "--free", "donor1.density"}, 2, usage},
      {"WithActivation", {start, "--activation", "10:50", "--fit", *data_, "--free", "donor1.density"}, 2, usage},
      {"WithTransport", {start, "--transport", "--fit", *data_, "--free", "donor1.density"}, 2, usage},
      {"WithIonisation", {start, "--ionisation", "--fit", *data_, "--free", "donor1.density"}, 2, usage},
      {"DataMissing", {start, "--fit", missing, "--free", "donor1.density"}, 1,
       "olvasti-no-such-data.csv を開けませんでした（ファイルがありません）。\n"},
      {"StartRefused", {Data("negative-gap.n_p"), "--fit", *data_, "--free", "donor1.density"}, 1,
       "T = 610 K で禁制帯幅 Eg(T) が 0 より小さくなるので"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = RunCommand(c.args);
    EXPECT_EQ(o.exitCode, c.exitCode);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.substr(0, c.message.size()), c.message) << o.err;
  }
}

// ---- several files: one output, each row after its run's name

// The fraction cells a lone --ionisation header has: donors, acceptors.
std::pair<std::size_t, std::size_t> FractionColumns(const std::string& header) {
  std::size_t donors = 0, acceptors = 0;
  for (const std::string& cell : Cells(header)) {
    donors += cell.starts_with(kIonisedDonorColumn);
    acceptors += cell.starts_with(kIonisedAcceptorColumn);
  }
  return {donors, acceptors};
}

// A lone row with the fraction columns widened to `most`: each side's
// cells after its own empty.
std::string Widened(const std::string& row, std::pair<std::size_t, std::size_t> own,
                    std::pair<std::size_t, std::size_t> most) {
  const std::vector<std::string> cells = Cells(row);
  // The cells before the fractions: the sweep's six and any transport cells.
  const std::size_t lead = cells.size() - own.first - own.second;
  std::string wide;
  for (std::size_t i = 0; i < lead + own.first; ++i) wide += (i ? "," : "") + cells[i];
  wide.append(most.first - own.first, ',');
  for (std::size_t i = 0; i < own.second; ++i) wide += "," + cells[lead + own.first + i];
  wide.append(most.second - own.second, ',');
  return wide;
}

struct SeveralCase {
  const char* name;
  std::vector<std::string> options;
  bool ionisation;
  bool boltzmann = true;
};

void PrintTo(const SeveralCase& c, std::ostream* os) { *os << c.name; }

class SweepCommandSeveralFiles : public ::testing::TestWithParam<SeveralCase> {};

// Every row of each run is the row the file alone gives, after the file's
// name without .n_p; the runs in the order given, the header "run," and
// the lone header (with --ionisation, of the most species of any file).
TEST_P(SweepCommandSeveralFiles, EachRunAsItsLoneOutput) {
  const SeveralCase& c = GetParam();
  const std::vector<std::pair<std::string, std::string>> files{
      {"four-species", Data("four-species.n_p")},
      {"worked-example", Data("worked-example.n_p")},
      {"degenerate", Data("degenerate.n_p")}};
  std::vector<std::string> args = c.options;
  std::vector<std::vector<std::string>> alone;
  std::pair<std::size_t, std::size_t> most{0, 0};
  // Each file's warnings, as it gives them alone, after its name.
  std::string warnings;
  for (const auto& [name, path] : files) {
    args.push_back(path);
    std::vector<std::string> lone = c.options;
    lone.push_back(path);
    const Outcome loneOutcome = RunCommand(lone);
    alone.push_back(Lines(loneOutcome.out));
    for (const std::string& warning : Lines(loneOutcome.err)) warnings += path + ": " + warning + "\n";
    const auto own = FractionColumns(alone.back().at(0));
    most = {std::max(most.first, own.first), std::max(most.second, own.second)};
  }
  EXPECT_EQ(most.first + most.second, c.ionisation ? 4u : 0u);
  const Outcome o = RunCommand(args);
  EXPECT_EQ(o.exitCode, 0) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 1 + 3 * 100u);
  EXPECT_EQ(lines[0], "run," + alone[0][0]) << "the widest header is the first file's";
  std::size_t line = 1;
  for (std::size_t f = 0; f < files.size(); ++f) {
    ASSERT_EQ(alone[f].size(), 101u);
    const auto own = FractionColumns(alone[f][0]);
    for (std::size_t i = 1; i < alone[f].size(); ++i, ++line)
      ASSERT_EQ(lines[line], files[f].first + "," + Widened(alone[f][i], own, most)) << line;
  }
  // The degenerate sample (P 1e19, above its Mott density) leaves the
  // Boltzmann ground: its warnings are named.
  EXPECT_EQ(o.err, warnings);
  EXPECT_EQ(o.err.find("3kT") != std::string::npos, c.boltzmann);
  EXPECT_NE(o.err.find("Mott"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cli, SweepCommandSeveralFiles,
                         ::testing::Values(SeveralCase{"Csv", {}, false},
                                           SeveralCase{"Ionisation", {"--ionisation"}, true},
                                           SeveralCase{"TransportIonisation", {"--transport", "--ionisation"}, true},
                                           SeveralCase{"OneThreadFermiDirac", {"-j", "1", "--statistics", "fermi-dirac"}, false,
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --table and --activation: the same run column first, the lone rows after it.
TEST(SweepCommand, SeveralFilesTableAndActivation) {
  const std::string worked = Data("worked-example.n_p"), degenerate = Data("degenerate.n_p");
  for (const std::vector<std::string>& option : {std::vector<std::string>{"--table"},
                                                 std::vector<std::string>{"--activation", "20:60"}}) {
    const bool table = option[0] == "--table";
    const std::string separator = table ? "\t" : ",";
    std::vector<std::string> args = option;
    args.insert(args.end(), {degenerate, worked});
    const std::vector<std::string> lines = Lines(RunCommand(args).out);
    std::vector<std::string> expected;
    for (const auto& [name, path] : {std::pair{"degenerate", degenerate}, std::pair{"worked-example", worked}}) {
      std::vector<std::string> lone = option;
      lone.push_back(path);
      const std::vector<std::string> own = Lines(RunCommand(lone).out);
      if (expected.empty()) expected.push_back((table ? "ファイル" : "run") + separator + own.at(0));
      for (std::size_t i = 1; i < own.size(); ++i) expected.push_back(name + separator + own[i]);
    }
    EXPECT_EQ(lines, expected) << option[0];
  }
}

// A name with a comma or a quote is one CSV field: the columns never shift.
TEST(SweepCommand, SeveralFilesNameAsACsvField) {
  const fs::path dir = fs::temp_directory_path() / ("olvasti-names-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::copy_file(Data("worked-example.n_p"), dir / "Si, Sb \"1e16\".n_p");
  fs::copy_file(Data("worked-example.n_p"), dir / "plain.N_P");
  const Outcome o = RunCommand({(dir / "Si, Sb \"1e16\".n_p").string(), (dir / "plain.N_P").string()});
  fs::remove_all(dir);
  EXPECT_EQ(o.exitCode, 0) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  const std::vector<std::string> lone = Lines(RunCommand({Data("worked-example.n_p")}).out);
  ASSERT_EQ(lines.size(), 201u);
  EXPECT_EQ(lines[1], "\"Si, Sb \"\"1e16\"\"\"," + lone[1]);
  EXPECT_EQ(lines[101], "plain," + lone[1]);
}

// Every file is read and checked before the first row: a refused file
// leaves no rows of the files before it, and its message is today's, the
// file named (after its name where the message does not name it).
TEST(SweepCommand, SeveralFilesOneRefused) {
  const std::string worked = Data("worked-example.n_p");
  const struct {
    std::string second;
    std::string message;
  } cases[] = {
      {Data("negative-gap.n_p"),
       Data("negative-gap.n_p") +
           ": T = 610 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。\n"},
      {Data("end-not-above-start.n_p"), Data("end-not-above-start.n_p") + ": 終了値を開始値より大きくしてください。\n"},
      {Data("cut-in-donors.n_p"),
       Data("cut-in-donors.n_p") + " は 5 行しかなく、6 行目にあるはずのドナー 1 の準位がありません。\n"},
      {Data("no-such-file.n_p"), Data("no-such-file.n_p") + " を開けませんでした（ファイルがありません）。\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunCommand({worked, c.second, worked});
    EXPECT_EQ(o.exitCode, 1) << c.second;
    EXPECT_EQ(o.out, "") << c.second;
    EXPECT_EQ(o.err, c.message);
  }
  // One file: the message as it always was, without the name before it.
  EXPECT_EQ(RunCommand({Data("negative-gap.n_p")}).err,
            "T = 610 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。\n");
}

// A point that is not finite cannot be known before the run: the rows of
// the files before it and of its own up to it stand, the files after it
// are not computed, and its message names the file.
TEST(SweepCommand, SeveralFilesNotFinitePointStopsThere) {
  const Outcome o =
      RunCommand({Data("worked-example.n_p"), Data("gap-not-a-number.n_p"), Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, Data("gap-not-a-number.n_p") +
                       ": T = 300 K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。"
                       "ここで計算を止めました。試料詳細の値を確かめてください。\n");
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 1 + 100 + 29u);
  EXPECT_EQ(lines.back().substr(0, 21), "gap-not-a-number,290,");
}

// --lang ja is the language without the option.
TEST(SweepCommand, JapaneseAsWithoutTheOption) {
  for (const char* option : {"--table", "--help"}) {
    const Outcome plain = RunCommand({option, Data("degenerate.n_p")});
    const Outcome ja = RunCommand({"--lang", "ja", option, Data("degenerate.n_p")});
    EXPECT_EQ(ja.exitCode, plain.exitCode) << option;
    EXPECT_EQ(ja.out, plain.out) << option;
    EXPECT_EQ(ja.err, plain.err) << option;
  }
}

// --statistics overrides the file's choice both ways; without it the file
// decides. The columns stay the same.
struct StatisticsCase {
  const char* name;
  std::vector<std::string> args;
  Statistics expected;
};

void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.name; }

class SweepCommandStatistics : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(SweepCommandStatistics, RowsAndWarning) {
  const StatisticsCase& c = GetParam();
  const Outcome o = RunCommand(c.args);
  EXPECT_EQ(o.exitCode, 0);
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0], kExportCsvHeader);
  for (int i : {30, 90}) {
    const double T = 10.0 * i;
    EXPECT_EQ(lines[static_cast<std::size_t>(i)], CsvRow(DegeneratePoint(T, c.expected))) << T;
  }
  // The statistics differ where the sample is degenerate.
  EXPECT_NE(CsvRow(DegeneratePoint(300, Statistics::Boltzmann)),
            CsvRow(DegeneratePoint(300, Statistics::FermiDirac)));
  // The 3kT warning once, after a Boltzmann run only, naming level lowering
  // as P 1e19 is above its Mott density; the Mott warning after either run,
  // computed with fixed levels. The run still succeeds.
  const std::string warning =
      "T = 100〜980 K で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立たないので、"
      "フェルミ・ディラック統計に高濃度効果（準位の低下）を加えて計算してください。\n";
  const std::string mott =
      "不純物の密度 1.0E+19 cm^-3 は Mott 密度 4.3E+18 cm^-3 を超えるので、準位を固定した結果は"
      "金属的な実際の試料と合わず、高濃度効果（準位の低下）を入れて計算する必要があります。\n";
  EXPECT_EQ(o.err, (c.expected == Statistics::Boltzmann ? warning : "") + mott);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SweepCommandStatistics,
    ::testing::Values(
        StatisticsCase{"BoltzmannFile", {Data("degenerate.n_p")}, Statistics::Boltzmann},
        StatisticsCase{"FermiDiracFile", {Data("degenerate-fermi-dirac.n_p")}, Statistics::FermiDirac},
        StatisticsCase{"FermiDiracOverBoltzmannFile",
                       {"--statistics", "fermi-dirac", Data("degenerate.n_p")}, Statistics::FermiDirac},
        StatisticsCase{"BoltzmannOverFermiDiracFile",
                       {Data("degenerate-fermi-dirac.n_p"), "--statistics", "boltzmann"},
                       Statistics::Boltzmann},
        StatisticsCase{"SameAsTheFile", {"--statistics", "boltzmann", Data("degenerate.n_p")},
                       Statistics::Boltzmann}),
    [](const auto& info) { return std::string(info.param.name); });

// The warning follows the table too, and the lightly doped worked example
// under Boltzmann gives none (CsvOfTheWorkedExample).
TEST(SweepCommand, WarningAfterTheTable) {
  const Outcome o = RunCommand({"--table", Data("degenerate.n_p")});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(Lines(o.out).size(), 101u);
  ValiditySpans spans;
  for (int i = 1; i <= 100; ++i) spans.Add(DegeneratePoint(10.0 * i, Statistics::Boltzmann));
  EXPECT_EQ(o.err, BoltzmannWarning(spans, true).Format() + "\n" +
                       MottWarning({1e19, MottDensity(45, 0.33)}).Format() + "\n");
}

// Ge with arsenic 3e17 leaves the Boltzmann ground twice: the warning names
// both spans, not one span over the valid points between them.
TEST(SweepCommand, WarningNamesEachSpan) {
  const Outcome ja = RunCommand({Data("germanium-arsenic.n_p")});
  EXPECT_EQ(ja.exitCode, 0);
  EXPECT_EQ(Lines(ja.out).size(), 101u);
  EXPECT_EQ(ja.err,
            "T = 30〜180 K, 790〜1000 K で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません。"
            "フェルミ・ディラック統計で計算してください。\n");
#ifdef OLVASTI_SWEEP_CHARTS
  const Outcome en = RunCommand({"--lang", "en", Data("germanium-arsenic.n_p")});
  EXPECT_EQ(en.err,
            "At T = 30–180 K, 790–1000 K, EF lies within 3kT of a band edge, where the Boltzmann approximation "
            "fails. Compute with Fermi-Dirac statistics\n");
#endif
}

// The fractions of the statistics the run used.
TEST(SweepCommand, IonisationUnderFermiDirac) {
  const Outcome o = RunCommand({"--ionisation", "--statistics", "fermi-dirac", Data("degenerate.n_p")});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 101u);
  double fd[1], boltzmann[1], acceptor[1];
  IonisedFractions(DegeneratePoint(300, Statistics::FermiDirac), kDegenerateDonors, kDegenerateAcceptors, fd,
                   acceptor);
  IonisedFractions(DegeneratePoint(300, Statistics::Boltzmann), kDegenerateDonors, kDegenerateAcceptors,
                   boltzmann, acceptor);
  EXPECT_NE(fd[0], boltzmann[0]);
  const auto cells = Cells(lines[30]);
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[6], FormatShortest(fd[0]));
}

TEST(SweepCommand, RefusesMoreImpuritiesThanARunTakes) {
  CalculationInputs r;
  r.SampleName = "Si";
  r.Donors.assign(kMaxImpurities, {"Sb", "1e16", "39"});
  r.Acceptors.assign(kMaxImpurities + 1, {"B", "1e10", "45"});
  r.Range = {10, 1000, 10};
  r.Sample = MaterialConstants(Material::Si);
  const fs::path file = fs::temp_directory_path() / ("olvasti-many-" + std::to_string(getpid()) + ".n_p");
  std::ofstream(file, std::ios::binary) << std::get<std::string>(WriteNpFile(r));
  Outcome o = RunCommand({file.string()});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, std::string(kTooManyAcceptorsMessage) + "\n");

  r.Acceptors.resize(kMaxImpurities);
  std::ofstream(file, std::ios::binary) << std::get<std::string>(WriteNpFile(r));
  o = RunCommand({file.string()});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(Lines(o.out).size(), 101u);
  fs::remove(file);
}

// ---------------------------------------------------------------------------
// The material library: --materials lists it, --material NAME takes a
// material's constants instead of the file's.

TEST(SweepCommandMaterials, ListsTheLibraryAsCsv) {
  const Outcome o = RunCommand({"--materials"});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err, "");
  const auto lines = Lines(o.out);
  const auto& library = BuiltInMaterials();
  ASSERT_EQ(lines.size(), library.size() + 1);
  EXPECT_EQ(lines[0], "name,Eg0_eV,alpha_1e-4eV_K,beta_K,me_m0,mh_m0,valleys,permittivity,mobility,donors,"
                      "acceptors,source");
  for (std::size_t i = 0; i < library.size(); ++i) EXPECT_TRUE(lines[i + 1].starts_with(library[i].Name + ","));
  // The built-in silicon as the sample list has it; its source holds commas and is quoted.
  EXPECT_TRUE(lines[1].starts_with("Si,1.17,4.73,636,0.33,0.55,6,11.9,Si,Sb:39;Li:33;P:45;As:54;Bi:69,"
                                   "B:45;Al:67;Ga:72;In:300;Tl:160,\"The program's"))
      << lines[1];
  const auto gaas = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with("GaAs,"); });
  ASSERT_NE(gaas, lines.end());
  EXPECT_TRUE(gaas->starts_with("GaAs,1.519,5.405,204,0.067,0.532,1,12.9,none,Si:5.8;Se:5.9;Sn:6,"
                                "C:26;Be:28;Mg:28;Zn:31,\"")) << *gaas;
}

TEST(SweepCommandMaterials, ListingTakesNoFilesAndUnknownNamesAreRefused) {
  const Outcome withFile = RunCommand({"--materials", Data("worked-example.n_p")});
  EXPECT_EQ(withFile.exitCode, 2);
  EXPECT_EQ(withFile.out, "");
  EXPECT_NE(withFile.err.find("--materials"), std::string::npos);  // the usage

  const Outcome unknown = RunCommand({"--material", "GaP", Data("worked-example.n_p")});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.out, "");
  std::string names;
  for (const LibraryMaterial& m : BuiltInMaterials()) names += (names.empty() ? "" : ", ") + m.Name;
  EXPECT_EQ(unknown.err, "--material の GaP は材料ライブラリにないので、" + names + " のどれかを指定してください。\n");

  const Outcome noName = RunCommand({Data("worked-example.n_p"), "--material"});
  EXPECT_EQ(noName.exitCode, 2);
  EXPECT_EQ(noName.out, "");
}

// --material NAME on a file gives the very rows of a file that holds the
// material's constants (and name) itself.
class SweepCommandMaterial : public ::testing::TestWithParam<std::string> {};

TEST_P(SweepCommandMaterial, SameRowsAsAFileHoldingTheConstants) {
  const LibraryMaterial* material = FindMaterial(GetParam());
  ASSERT_NE(material, nullptr);
  CalculationInputs r;
  r.SampleName = "Si";
  r.Donors = {{"D", "1e16", "45"}};
  r.Acceptors = {{"A", "1e14", "30"}};
  r.Range = {100, 1000, 50};
  r.Sample = MaterialConstants(Material::Si);
  const std::string tag = std::to_string(getpid());
  const fs::path given = fs::temp_directory_path() / ("olvasti-given-" + tag + ".n_p");
  const fs::path holding = fs::temp_directory_path() / ("olvasti-holding-" + tag + ".n_p");
  std::ofstream(given, std::ios::binary) << std::get<std::string>(WriteNpFile(r));
  r.SampleName = material->Name;
  r.Sample = material->Sample;
  std::ofstream(holding, std::ios::binary) << std::get<std::string>(WriteNpFile(r));
  const Outcome withOption = RunCommand({"--material", material->Name, "--ionisation", given.string()});
  const Outcome fromFile = RunCommand({"--ionisation", holding.string()});
  fs::remove(given);
  fs::remove(holding);
  EXPECT_EQ(withOption.exitCode, 0) << withOption.err;
  EXPECT_EQ(Lines(withOption.out).size(), 20u);
  EXPECT_EQ(withOption.out, fromFile.out);
  EXPECT_EQ(withOption.err, fromFile.err);
}

INSTANTIATE_TEST_SUITE_P(SweepCommand, SweepCommandMaterial,
                         ::testing::Values("Si", "Si (Green 1990)", "GaAs", "4H-SiC"), [](const auto& info) {
                           std::string name;
                           for (char c : info.param)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// The mobility model comes with the material where it has one, also for a
// silicon whose masses differ from the sample list's; none for the others.
TEST(SweepCommandMaterials, TransportFollowsTheMaterialsMobilityModel) {
  const Outcome silicon = RunCommand({"--material", "Si (Green 1990)", "--transport", Data("worked-example.n_p")});
  EXPECT_EQ(silicon.exitCode, 0) << silicon.err;
  EXPECT_EQ(silicon.err, "");
  const auto rows = Lines(silicon.out);
  ASSERT_GT(rows.size(), 31u);
  EXPECT_FALSE(Cells(rows[30])[6].empty()) << rows[30];  // mu_n

  const Outcome gaas = RunCommand({"--material", "GaAs", "--transport", Data("worked-example.n_p")});
  EXPECT_EQ(gaas.exitCode, 0) << gaas.err;
  EXPECT_NE(gaas.err, "");  // no mobility model: the transport columns stay empty, with a warning
  EXPECT_TRUE(Cells(Lines(gaas.out)[30])[6].empty());
}

// The conduction type of every row, from the density totals of the lists.
struct JudgementCase {
  const char* name;
  std::vector<ImpurityTexts> donors;
  std::vector<ImpurityTexts> acceptors;
  std::string type;   // the CSV's
  std::string table;  // the table's two judgement cells
};

void PrintTo(const JudgementCase& c, std::ostream* os) { *os << c.name; }

class SweepCommandJudgement : public ::testing::TestWithParam<JudgementCase> {};

TEST_P(SweepCommandJudgement, EveryRowOnTheTotals) {
  const JudgementCase& c = GetParam();
  const fs::path file = fs::temp_directory_path() / ("olvasti-judged-" + std::to_string(getpid()) + ".n_p");
  std::ofstream(file, std::ios::binary) << std::get<std::string>(WriteNpFile(
      {"Si", c.donors, c.acceptors, {10, 1000, 10}, MaterialConstants(Material::Si)}));
  const Outcome csv = RunCommand({file.string()});
  const Outcome table = RunCommand({"--table", "-j", "3", file.string()});
  fs::remove(file);
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  ASSERT_EQ(table.exitCode, 0) << table.err;
  const auto csvLines = Lines(csv.out);
  const auto tableLines = Lines(table.out);
  ASSERT_EQ(csvLines.size(), 101u);
  ASSERT_EQ(tableLines.size(), 101u);
  for (std::size_t i = 1; i < csvLines.size(); ++i) {
    EXPECT_EQ(Cells(csvLines[i]).back(), c.type) << csvLines[i];
    EXPECT_TRUE(tableLines[i].ends_with("\t" + c.table)) << tableLines[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SweepCommandJudgement,
    ::testing::Values(
        // Opened, both 1e16 read 1.0E+16; the totals differ, and n >> p decides.
        JudgementCase{"FourSpecies",
                      {{"Sb", "1e16", "39"}, {"P", "1e17", "45"}},
                      {{"B", "1e16", "45"}, {"Al", "1e10", "57"}},
                      "n-type",
                      "n形半導体\t電子"},
        JudgementCase{"AcceptorsAbove",
                      {{"Sb", "1e15", "39"}},
                      {{"B", "1e16", "45"}, {"Al", "1e10", "57"}},
                      "p-type",
                      "p形半導体\t正孔"},
        // Compensated over other species: no density text alike.
        JudgementCase{"EqualTotals",
                      {{"Sb", "1e16", "39"}, {"P", "1e15", "45"}},
                      {{"B", "1.1e16", "45"}},
                      "intrinsic",
                      "真性半導体\t電子？正孔？"},
        JudgementCase{"NoImpurities", {}, {}, "intrinsic", "真性半導体\t電子？正孔？"}),
    [](const auto& info) { return std::string(info.param.name); });

// alpha = 0, beta = -300 K: the rows up to 290 K are written, then the run
// stops at 300 K, where Eg(T) is 0/0, and says so.
TEST(SweepCommand, PointThatIsNotFiniteEndsTheRun) {
  for (const bool table : {false, true}) {
    std::vector<std::string> args{Data("gap-not-a-number.n_p")};
    if (table) args.insert(args.begin(), "--table");
    const Outcome o = RunCommand(args);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.err, "T = 300 K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。"
                     "ここで計算を止めました。試料詳細の値を確かめてください。\n");
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 30u) << table;  // the header and 10 .. 290 K
    EXPECT_EQ(lines[29].substr(0, 4), table ? "290\t" : "290,");
    EXPECT_EQ(o.out.find("nan"), std::string::npos);
    EXPECT_EQ(o.out.find("inf"), std::string::npos);
  }
}

// -j N solves on N threads; the output, the messages and the exit code are
// those of -j 1, byte for byte, for every file of tests/data and for a long
// run of five donors and five acceptors, as CSV, as the table, with the
// ionised fractions and as activation energies.
TEST(SweepCommand, ThreadsGiveTheOutputOfOneThread) {
  CalculationInputs r;
  r.SampleName = "Si";
  r.Donors = {{"Sb", "1e16", "39"}, {"Li", "2e15", "33"}, {"P", "3e15", "45"}, {"As", "4e15", "54"}, {"Bi", "5e15", "69"}};
  r.Acceptors = {{"B", "1e15", "45"}, {"Al", "2e14", "67"}, {"Ga", "3e14", "72"}, {"In", "4e14", "300"}, {"Tl", "5e14", "160"}};
  r.Range = {1, 1000, 0.25};
  r.Sample = MaterialConstants(Material::Si);
  const fs::path longRun = fs::temp_directory_path() / ("olvasti-threads-" + std::to_string(getpid()) + ".n_p");
  std::ofstream(longRun, std::ios::binary) << std::get<std::string>(WriteNpFile(r));

  std::vector<std::string> files{longRun.string()};
  for (const auto& entry : fs::directory_iterator(kData)) files.push_back(entry.path().string());
  ASSERT_GT(files.size(), 10u);
  const std::vector<std::vector<std::string>> forms{
      {}, {"--table"}, {"--ionisation"}, {"--activation", "20:300"}};
  for (const std::string& file : files) {
    for (const std::vector<std::string>& form : forms) {
      std::vector<std::string> args = form;
      args.push_back(file);
      auto withThreads = [&args](std::vector<std::string> option) {
        option.insert(option.end(), args.begin(), args.end());
        return RunCommand(option);
      };
      const Outcome one = withThreads({"-j", "1"});
      const std::vector<std::vector<std::string>> options{{"-j", "2"}, {"-j3"}, {"-j", "8"}, {}};
      for (const std::vector<std::string>& option : options) {
        SCOPED_TRACE(file + (form.empty() ? " " : " " + form[0] + " ") +
                     (option.empty() ? "(cores)" : option.back()));
        const Outcome many = withThreads(option);
        EXPECT_EQ(many.exitCode, one.exitCode);
        EXPECT_TRUE(many.out == one.out) << many.out.size() << " bytes against " << one.out.size();
        EXPECT_EQ(many.err, one.err);
      }
    }
  }
  EXPECT_EQ(Lines(RunCommand({longRun.string()}).out).size(), 3998u);  // the header and 1 .. 1000 K
  fs::remove(longRun);
}

// A file of the read limit is taken; one byte more is refused unread.
TEST(SweepCommand, FileSizeLimit) {
  std::string bytes = Slurp(Data("worked-example.n_p"));
  // Blank lines may follow the sixth sample value: pad with them.
  bytes.resize(kNpFileLimit, '\n');
  const fs::path file = fs::temp_directory_path() / ("olvasti-limit-" + std::to_string(getpid()) + ".n_p");
  std::ofstream(file, std::ios::binary) << bytes;
  Outcome o = RunCommand({file.string()});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(Lines(o.out).size(), 101u);

  std::ofstream(file, std::ios::binary | std::ios::app) << 'x';
  ASSERT_EQ(fs::file_size(file), kNpFileLimit + 1);
  o = RunCommand({file.string()});
  fs::remove(file);
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, file.string() + " は大きすぎます。開けるのは 1 MiB までのファイルです。\n");
}

// A full disk must not pass for success.
TEST(SweepCommand, FailedWriteIsAnError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const Outcome o = RunCommand({Data("worked-example.n_p")}, "/dev/full");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, "結果を書き込めませんでした。\n");
  for (const char* option : {"--help", "--version"})
    EXPECT_EQ(RunCommand({option}, "/dev/full").exitCode, 1) << option;
}

// Long runs: the worked sample over 1 to 1000 K in small steps. These tests
// hung before the command ended its run early; ctest gives them a timeout.
class SweepCommandLongRun : public ::testing::Test {
 protected:
  // A file of the worked sample over `range`.
  std::string File(const SweepRange& range) {
    CalculationInputs r;
    r.SampleName = "Si";
    r.Donors = {{"Sb", "1e16", "39"}};
    r.Acceptors = {{"B", "1e10", "45"}};
    r.Range = range;
    r.Sample = MaterialConstants(Material::Si);
    const fs::path file = fs::temp_directory_path() /
                          ("olvasti-long-" + std::to_string(getpid()) + "-" + std::to_string(files_.size()) + ".n_p");
    std::ofstream(file, std::ios::binary) << std::get<std::string>(WriteNpFile(r));
    files_.push_back(file);
    return file.string();
  }
  void TearDown() override {
    for (const fs::path& file : files_) fs::remove(file);
  }

 private:
  std::vector<fs::path> files_;
};

// What --activation T1:T2 writes for the worked sample at `temperatures`.
std::string ActivationOutput(const std::vector<double>& temperatures, double T1, double T2) {
  std::vector<double> T, n, p;
  for (const double t : temperatures) {
    const ShownPoint s = ShownUnits(WorkedPoint(t));
    T.push_back(s.T);
    n.push_back(s.n);
    p.push_back(s.p);
  }
  std::string out = std::string(kActivationCsvHeader) + "\n";
  for (const auto& [carrier, densities] : {std::pair{"n", &n}, std::pair{"p", &p}}) {
    AppendActivationCsvRow(out, carrier, FitActivationEnergy(T, *densities, T1, T2),
                           UsablePointCount(T, *densities, T1, T2));
    out += "\n";
  }
  return out;
}

// --activation computes only the points of its span, and they are the
// whole run's points there: the temperatures of the whole run's cursor,
// stepped through here one by one.
TEST_F(SweepCommandLongRun, ActivationOnTheWholeRunsPointsOfItsSpan) {
  const SweepRange range{1, 1000, 1e-3};
  std::vector<double> inSpan;
  for (const double t : RunTemperatures(range))
    if (t >= 100 && t <= 100.5) inSpan.push_back(t);
  ASSERT_GT(inSpan.size(), 400u);
  for (const char* jobs : {"-j1", "-j3"}) {
    const Outcome o = RunCommand({jobs, "--activation", "100:100.5", File(range)});
    EXPECT_EQ(o.exitCode, 0) << jobs;
    EXPECT_EQ(o.err, "") << jobs;
    EXPECT_EQ(o.out, ActivationOutput(inSpan, 100, 100.5)) << jobs;
  }
}

// A billion points in the range, a thousand in the span: the command ends.
TEST_F(SweepCommandLongRun, ActivationOfASmallSpanOfAHugeRange) {
  const SweepRange range{1, 1000, 1e-6};
  std::vector<double> inSpan;
  for (SweepCursor cursor = SweepCursor::AtOrAbove(range, 500); cursor.Temperature() <= 500.001;
       cursor.Advance())
    inSpan.push_back(cursor.Temperature());
  ASSERT_GT(inSpan.size(), 900u);
  const Outcome o = RunCommand({"--activation", "500:500.001", File(range)});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, ActivationOutput(inSpan, 500, 500.001));
}

// A full disk stops the run at the first block that fails to be written,
// not after a billion points.
TEST_F(SweepCommandLongRun, FullDiskStopsTheRun) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string file = File({1, 1000, 1e-6});
  for (const std::vector<std::string>& form : {std::vector<std::string>{}, {"--table"}, {"-j1", "--ionisation"}}) {
    std::vector<std::string> args = form;
    args.push_back(file);
    const Outcome o = RunCommand(args, "/dev/full");
    EXPECT_EQ(o.exitCode, 1) << testing::PrintToString(form);
    EXPECT_EQ(o.err, "結果を書き込めませんでした。\n") << testing::PrintToString(form);
  }
}

#ifdef OLVASTI_SWEEP_CHARTS

// --png and --svg: four files named after the charts, each readable, beside
// the usual output.
struct ImageCase {
  const char* name;
  const char* option;
  std::string given;       // the FILE argument, under the test's directory
  std::string extension;
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class SweepCommandImages : public ::testing::TestWithParam<ImageCase> {};

TEST_P(SweepCommandImages, WriteFourChartsThatReadBack) {
  const ImageCase& c = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("olvasti-images-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const Outcome o = RunCommand({c.option, (dir / c.given).string(), Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(Lines(o.out).size(), 101u);  // the CSV as without the option
  for (const char* quantity : {"n", "p", "EF", "Eg"}) {
    const fs::path file = dir / ("chart-" + std::string(quantity) + "." + c.extension);
    ASSERT_TRUE(fs::exists(file)) << file;
    if (c.extension == "png") {
      const QImage image(QString::fromStdString(file.string()));
      EXPECT_EQ(image.width(), 385) << file;
      EXPECT_EQ(image.height(), 345) << file;
    } else {
      QFile svg(QString::fromStdString(file.string()));
      ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
      QXmlStreamReader xml(&svg);
      bool found = false;
      while (!xml.atEnd() && !found)
        found = xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg");
      EXPECT_TRUE(found) << file;
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Cli, SweepCommandImages,
                         ::testing::Values(ImageCase{"Png", "--png", "chart.png", "png"},
                                           ImageCase{"PngCapitalExtension", "--png", "chart.PNG", "png"},
                                           ImageCase{"PngWithoutExtension", "--png", "chart", "png"},
                                           ImageCase{"Svg", "--svg", "chart.svg", "svg"}));

// Several files draw one set of four charts; the CSV is as without the option.
TEST(SweepCommand, SeveralFilesOneSetOfCharts) {
  const fs::path dir = fs::temp_directory_path() / ("olvasti-runs-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::vector<std::string> files{Data("worked-example.n_p"), Data("degenerate.n_p")};
  std::vector<std::string> args{"--png", (dir / "runs.png").string()};
  args.insert(args.end(), files.begin(), files.end());
  const Outcome o = RunCommand(args);
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out, RunCommand(files).out);
  for (const char* quantity : {"n", "p", "EF", "Eg"})
    EXPECT_TRUE(fs::exists(dir / ("runs-" + std::string(quantity) + ".png"))) << quantity;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
  fs::remove_all(dir);
}

// The images name the statistics of their points in their titles.
TEST(SweepCommand, ImageTitlesNameTheStatistics) {
  const fs::path dir = fs::temp_directory_path() / ("olvasti-titles-" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const auto& [word, name] : {std::pair{"boltzmann", "ボルツマン近似"},
                                   std::pair{"fermi-dirac", "フェルミ・ディラック統計"}}) {
    const Outcome o = RunCommand({"--statistics", word, "--svg", (dir / "chart.svg").string(),
                                  Data("degenerate.n_p")});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    const std::string svg = Slurp(dir / "chart-EF.svg");
    EXPECT_NE(svg.find("<title>フェルミ準位の温度依存性（" + std::string(name) + "）</title>"),
              std::string::npos)
        << word;
  }
  fs::remove_all(dir);
}

TEST(SweepCommand, ImageWriteFailureIsAnError) {
  const Outcome o = RunCommand({"--png", "/no-such-dir/chart.png", Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, "グラフの画像 /no-such-dir/chart-n.png を書き込めませんでした。\n");
}

TEST(SweepCommand, ImageOptionWithoutFile) {
  const Outcome o = RunCommand({Data("worked-example.n_p"), "--svg"});
  EXPECT_EQ(o.exitCode, 2);
  const std::string usage = "使い方: olvasti-sweep";
  EXPECT_EQ(o.err.substr(0, usage.size()), usage);
}

// --chart-size WxH: every image that size, PNG in pixels, SVG in its
// width and height; without it, the window's charts' size, as before.
TEST(SweepCommand, ChartSizeGivesTheImagesSize) {
  const fs::path dir = fs::temp_directory_path() / ("olvasti-size-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const Outcome o = RunCommand({"--chart-size", "800x600", "--png", (dir / "big.png").string(), "--svg",
                                (dir / "big.svg").string(), Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  for (const char* quantity : {"n", "p", "EF", "Eg"}) {
    const QImage image(QString::fromStdString((dir / ("big-" + std::string(quantity) + ".png")).string()));
    EXPECT_EQ(image.size(), QSize(800, 600)) << quantity;
    const std::string svg = Slurp(dir / ("big-" + std::string(quantity) + ".svg"));
    EXPECT_NE(svg.find("viewBox=\"0 0 800 600\""), std::string::npos) << quantity;
  }
  // The size by default is the window's: the same bytes as asking for it.
  const Outcome plain = RunCommand({"--png", (dir / "plain.png").string(), Data("worked-example.n_p")});
  const Outcome sized = RunCommand({"--chart-size", "385x345", "--png", (dir / "sized.png").string(),
                                    Data("worked-example.n_p")});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(sized.exitCode, 0);
  for (const char* quantity : {"n", "p", "EF", "Eg"})
    EXPECT_EQ(Slurp(dir / ("plain-" + std::string(quantity) + ".png")),
              Slurp(dir / ("sized-" + std::string(quantity) + ".png")))
        << quantity;
  fs::remove_all(dir);
}

class SweepCommandChartSizeRefused : public ::testing::TestWithParam<const char*> {};

// A size that is not WxH of whole numbers from 16 to 10000 is the usage error.
TEST_P(SweepCommandChartSizeRefused, WithTheUsage) {
  const fs::path dir = fs::temp_directory_path() / ("olvasti-size-refused-" + std::to_string(getpid()));
  const Outcome o = RunCommand({"--chart-size", GetParam(), "--png", (dir / "c.png").string(),
                                Data("worked-example.n_p")});
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_EQ(o.out, "");
  const std::string usage = "使い方: olvasti-sweep";
  EXPECT_EQ(o.err.substr(0, usage.size()), usage);
  EXPECT_FALSE(fs::exists(dir));
}

INSTANTIATE_TEST_SUITE_P(Cli, SweepCommandChartSizeRefused,
                         ::testing::Values("800", "800x", "x600", "800X600", "800x600x2", "15x600",
                                           "800x10001", "0x0", "-800x600", "+800x600", "800.5x600",
                                           " 800x600", "800x 600", "abc"));

TEST(SweepCommand, ChartSizeWithoutValue) {
  const Outcome o = RunCommand({Data("worked-example.n_p"), "--chart-size"});
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_NE(o.err.find("--chart-size"), std::string::npos);  // the usage names it
}

// --lang en: the words in English; every number, and the CSV, as in Japanese.
TEST(SweepCommand, EnglishWordsTheSameNumbers) {
  const Outcome ja = RunCommand({"--table", Data("degenerate.n_p")});
  const Outcome en = RunCommand({"--table", "--lang", "en", Data("degenerate.n_p")});
  EXPECT_EQ(en.exitCode, 0);
  const auto jaLines = Lines(ja.out);
  const auto enLines = Lines(en.out);
  ASSERT_EQ(enLines.size(), jaLines.size());
  EXPECT_EQ(enLines[0], "T [K]\tn(T)[cm^-3]\tp(T)[cm^-3]\tEF [eV]\tEg [eV]");
  for (std::size_t i = 1; i < enLines.size(); ++i) {
    const std::size_t numbers = jaLines[i].rfind('\t', jaLines[i].rfind('\t') - 1);
    EXPECT_EQ(enLines[i].substr(0, numbers), jaLines[i].substr(0, numbers)) << i;
    EXPECT_EQ(enLines[i].substr(numbers), "\tn-type\tElectrons") << i;
  }
  // P 1e19 is above its Mott density: the 3kT warning names level lowering,
  // and the Mott warning follows.
  EXPECT_EQ(en.err,
            "At T = 100–980 K, EF lies within 3kT of a band edge, where the Boltzmann approximation fails. "
            "Compute with Fermi-Dirac statistics and the heavy-doping effects (level lowering)\n"
            "An impurity density of 1.0E+19 cm^-3 is above the Mott density of 4.3E+18 cm^-3: results with "
            "fixed levels do not match the real, metallic sample; compute with the heavy-doping effects "
            "(level lowering)\n");
  const Outcome csv = RunCommand({"--lang", "en", Data("degenerate.n_p")});
  EXPECT_EQ(csv.out, RunCommand({Data("degenerate.n_p")}).out);
}

class SweepCommandInEnglish : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SweepCommandInEnglish, Refuses) {
  const FailureCase& c = GetParam();
  std::vector<std::string> args{"--lang", "en"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Outcome o = RunCommand(args);
  EXPECT_EQ(o.exitCode, c.exitCode);
  EXPECT_EQ(o.err.substr(0, c.message.size()), c.message) << o.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SweepCommandInEnglish,
    ::testing::Values(
        FailureCase{"EndNotAboveStart", {Data("end-not-above-start.n_p")}, 1, "Make the end greater than the start\n"},
        FailureCase{"NoSampleChosen", {Data("no-sample-chosen.n_p")}, 1,
                    "No sample is chosen. Choose a sample, or enter values under Details\n"},
        FailureCase{"CutInDonors", {Data("cut-in-donors.n_p")}, 1,
                    Data("cut-in-donors.n_p") + " has only 5 lines: line 6 should hold the level of donor 1.\n"},
        FailureCase{"MisspeltMarker", {Data("misspelt-marker.n_p")}, 1,
                    "Line 7 of " + Data("misspelt-marker.n_p") +
                        " should hold the acceptor heading (----------アクセプタ-----------), "
                        "but it reads '----------アクセブタ-----------'.\n"},
        FailureCase{"LevelOutOfRange", {Data("level-out-of-range.n_p")}, 1,
                    "Line 6 of " + Data("level-out-of-range.n_p") +
                        ": the level of donor 1 '1e400 ' is out of range (numbers go from -1.8E+308 to 1.8E+308).\n"},
        FailureCase{"NegativeLevel", {Data("negative-level.n_p")}, 1,
                    "Donor list, row 1: the level is negative; make it 0 or more.\n"},
        FailureCase{"MissingFile", {Data("no-such-file.n_p")}, 1,
                    "Could not open " + Data("no-such-file.n_p") + " (no such file).\n"},
        FailureCase{"UnknownStatisticsInFile", {Data("unknown-statistics.n_p")}, 1,
                    "Line 23 of " + Data("unknown-statistics.n_p") +
                        " should hold the statistics (FermiDirac or Boltzmann), but it reads 'Fermi-Dirac'.\n"},
        FailureCase{"NotFinite", {Data("gap-not-a-number.n_p")}, 1,
                    "At T = 300 K the results (n, p, EF, Eg) were not finite. The calculation stopped there. "
                    "Check the values under Details\n"},
        FailureCase{"NegativeGap", {Data("negative-gap.n_p")}, 1,
                    "At T = 610 K the band gap Eg(T) falls below 0: check Eg(0), α and β under Details.\n"},
        FailureCase{"NoThreads", {"-j", "0", Data("worked-example.n_p")}, 2, "-j takes a whole number from 1 to 256\n"},
        // The language counts wherever it stands.
        FailureCase{"UnknownOption", {"--csv", Data("worked-example.n_p")}, 2,
                    "Usage: olvasti-sweep [--table | --ionisation | --activation T1:T2]\n"},
        FailureCase{"ImageNotWritten", {"--png", "/no-such-dir/chart.png", Data("worked-example.n_p")}, 1,
                    "Could not write the chart image /no-such-dir/chart-n.png\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SweepCommand, VersionInEnglish) {
  const Outcome o = RunCommand({"--version", "--lang", "en"});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out, "olvasti-sweep " + std::string(kVersion) + "\n" + std::string(test::kEnglishLicenceLine) + "\n");
  EXPECT_EQ(o.err, "");
}

TEST(SweepCommand, UsageInEnglish) {
  const Outcome o = RunCommand({"--help", "--lang", "en"});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out.rfind("Usage: olvasti-sweep", 0), 0u) << o.out;
  EXPECT_NE(o.out.find("The output is CSV by default: " + std::string(kExportCsvHeader) + "\n"), std::string::npos);
  EXPECT_NE(o.out.find("--lang ja|en"), std::string::npos);
}

// The chart images name their statistics in English too.
TEST(SweepCommand, ImageTitlesInEnglish) {
  const fs::path dir = fs::temp_directory_path() / ("olvasti-en-titles-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const Outcome o = RunCommand({"--lang", "en", "--svg", (dir / "chart.svg").string(), Data("degenerate.n_p")});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  const std::string svg = Slurp(dir / "chart-EF.svg");
  EXPECT_NE(svg.find("<title>Fermi level vs. temperature (Boltzmann approximation)</title>"), std::string::npos);
  fs::remove_all(dir);
}

#else

// Without Qt there is no translator: English is refused, Japanese taken.
TEST(SweepCommand, EnglishUnavailableWithoutQt) {
  const Outcome en = RunCommand({"--lang", "en", Data("worked-example.n_p")});
  EXPECT_EQ(en.exitCode, 2);
  EXPECT_EQ(en.out, "");
  EXPECT_EQ(en.err, "--lang en はこのビルドでは使えません（Qt なしでビルドされています）。\n");
  const Outcome ja = RunCommand({"--lang", "ja", Data("worked-example.n_p")});
  EXPECT_EQ(ja.exitCode, 0);
  EXPECT_EQ(ja.out, RunCommand({Data("worked-example.n_p")}).out);
}

// A build without Qt has no charts to draw.
TEST(SweepCommand, ImageOptionsUnavailableWithoutQt) {
  for (const char* option : {"--png", "--svg"}) {
    const Outcome o = RunCommand({option, "chart.png", Data("worked-example.n_p")});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.substr(0, std::strlen(option)), option);
    EXPECT_NE(o.err.find("このビルドでは使えません"), std::string::npos) << o.err;
  }
}

#endif

// --level-lowering: Si:P 2e20 is metallic, its donors ionised at 300 K and
// its electrons free at 10 K, the fractions following the lowered model;
// without the option the fixed level freezes them out, with the Mott
// warning after the rows.
TEST(SweepCommandLevelLowering, HeavySiliconPhosphorusIsMetallic) {
  const std::string file = Data("silicon-phosphorus-2e20.n_p");
  const Outcome lowered = RunCommand({"--ionisation", "--statistics", "fermi-dirac", "--level-lowering", file});
  EXPECT_EQ(lowered.exitCode, 0) << lowered.err;
  EXPECT_EQ(lowered.err, "");
  const auto lines = Lines(lowered.out);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_GE(std::stod(Cells(lines[30]).at(6)), 0.95);  // 300 K
  EXPECT_TRUE(test::Near(std::stod(Cells(lines[1]).at(1)), 2e20, 0.05));  // n at 10 K

  const Outcome fixed = RunCommand({"--ionisation", "--statistics", "fermi-dirac", file});
  EXPECT_EQ(fixed.exitCode, 0);
  const auto fixedLines = Lines(fixed.out);
  ASSERT_EQ(fixedLines.size(), 101u);
  EXPECT_LT(std::stod(Cells(fixedLines[30]).at(6)), 0.2);
  EXPECT_LT(std::stod(Cells(fixedLines[1]).at(1)), 1e11);
  EXPECT_EQ(fixed.err, MottWarning({2e20, MottDensity(45, 0.33)}).Format() + "\n");
}

// Under Boltzmann statistics the lowered sample still leaves the Boltzmann
// ground; level lowering is on, so the warning asks for Fermi-Dirac alone.
// Either heavy-doping option is no part of a listing or a fit.
TEST(SweepCommandLevelLowering, WarningsAndRefusals) {
  const Outcome o = RunCommand({"--level-lowering", Data("degenerate.n_p")});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_NE(o.err.find("フェルミ・ディラック統計で計算してください。"), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find("Mott"), std::string::npos);
  for (const std::string option : {"--level-lowering", "--gap-narrowing"}) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--materials", option},
          std::vector<std::string>{option, "--fit", Data("measured-n.csv"), "--free", "donor1.density",
                                   Data("fit-start.n_p")}}) {
      const Outcome refused = RunCommand(args);
      EXPECT_EQ(refused.exitCode, 2) << option;
      EXPECT_EQ(refused.out, "") << option;
    }
  }
}

// A file whose heavy-doping section turns level lowering on runs as the
// option runs the plain file; --fit refuses it, naming it.
TEST(SweepCommandLevelLowering, FromTheFile) {
  const std::string file = Data("silicon-phosphorus-2e20-level-lowering.n_p");
  const Outcome fromFile = RunCommand({"--ionisation", "--statistics", "fermi-dirac", file});
  EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_EQ(fromFile.err, "");
  EXPECT_EQ(fromFile.out, RunCommand({"--ionisation", "--statistics", "fermi-dirac", "--level-lowering",
                                      Data("silicon-phosphorus-2e20.n_p")}).out);
  const Outcome fit = RunCommand({"--fit", Data("measured-n.csv"), "--free", "donor1.density", file});
  EXPECT_EQ(fit.exitCode, 1);
  EXPECT_EQ(fit.out, "");
  EXPECT_EQ(fit.err, file + " は高濃度効果を入れて計算するファイルなので、--fit には使えません。\n");
}

// --gap-narrowing: Eg_eV is the narrowed gap at every row (Slotboom and de
// Graaff for silicon, 83 meV at P 1e19 with B 1e17); the other columns of a
// row follow from it. A material without a law keeps its gap, with a note
// after the rows.
TEST(SweepCommandGapNarrowing, NarrowsEgOfEveryRow) {
  const std::string file = Data("degenerate.n_p");
  const Outcome plain = RunCommand({file});
  const Outcome narrowed = RunCommand({"--gap-narrowing", file});
  EXPECT_EQ(narrowed.exitCode, 0) << narrowed.err;
  const auto plainLines = Lines(plain.out);
  const auto lines = Lines(narrowed.out);
  ASSERT_EQ(lines.size(), plainLines.size());
  EXPECT_EQ(lines[0], plainLines[0]);
  const double shrink = SlotboomGapNarrowing(1e19 + 1e17) * 1e-3;
  EXPECT_TRUE(test::Near(shrink, 0.0836, 0.005));
  for (std::size_t row : {std::size_t(1), std::size_t(30), lines.size() - 1}) {
    const double gap = std::stod(Cells(plainLines[row]).at(4)) - std::stod(Cells(lines[row]).at(4));
    EXPECT_TRUE(test::Near(gap, shrink, 1e-9)) << row;
  }
  // Silicon has its law: no note.
  EXPECT_EQ(narrowed.err.find("禁制帯幅縮小のモデルがない"), std::string::npos) << narrowed.err;

  const Outcome inP = RunCommand({"--gap-narrowing", "--material", "InP", file});
  EXPECT_EQ(inP.exitCode, 0);
  EXPECT_EQ(inP.out, RunCommand({"--material", "InP", file}).out);
  EXPECT_NE(inP.err.find("試料 \"InP\" には禁制帯幅縮小のモデルがないので、禁制帯幅は縮めずに計算しました。"),
            std::string::npos)
      << inP.err;
}

}  // namespace
}  // namespace olvasti
