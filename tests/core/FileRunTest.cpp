// SPDX-License-Identifier: GPL-3.0-or-later
// A .n_p file's run made ready, checked and computed as the batch command
// does it: its points are the batch command's CSV rows, its refusals the
// batch command's messages, and a cancel ends it early.
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/materials/ImpurityLimits.h"
#include "core/materials/MaterialTables.h"
#include "core/npfile/NpFormat.h"
#include "core/sweep/FileRun.h"
#include "core/sweep/ParallelSweep.h"
#include "core/sweep/RangeCheck.h"
#include "core/sweep/Sweep.h"
#include "core/text/FixedTexts.h"
#include "core/text/ResultFormat.h"

namespace olvasti {
namespace {

std::string DataPath(const std::string& name) {
  // ctest sets it to tests/data.
  const char* folder = std::getenv("OLVASTI_TEST_DATA");
  if (!folder) ADD_FAILURE() << "OLVASTI_TEST_DATA is not set";
  return std::string(folder ? folder : "") + "/" + name;
}

NpFile ReadData(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  auto read = ReadNpFile(bytes);
  if (!std::holds_alternative<NpFile>(read)) ADD_FAILURE() << name << " does not read";
  return std::holds_alternative<NpFile>(read) ? std::get<NpFile>(read) : NpFile{};
}

// The batch command's rows of a file, made from the numbers the file
// holds with its own host: judged on the lists' totals, CSV rows.
struct CsvHost {
  double donorTotal;
  double acceptorTotal;
  std::string csv;
  std::optional<SampleParams> MaterialRow() { return std::nullopt; }
  bool HandOver(SweepPoint& point) {
    point.Judge(donorTotal, acceptorTotal);
    CsvFormat().AppendRow(csv, point.Point, point.Type);
    csv.push_back('\n');
    return true;
  }
  void ShowProgress(const SweepProgress&) {}
};

std::string BatchRows(const NpFile& file) {
  SweepInputs in;
  in.Range = file.Range;
  in.Sample = file.Sample;
  in.CarrierStatistics = file.CarrierStatistics;
  for (const NpImpurity& d : file.Donors) in.Donors.push_back({d.Density, d.Level});
  for (const NpImpurity& a : file.Acceptors) in.Acceptors.push_back({a.Density, a.Level});
  CsvHost host{DensityTotal(in.Donors), DensityTotal(in.Acceptors), {}};
  RunSweep(in, host);
  return host.csv;
}

std::string RunRows(const Run& run) {
  std::string csv;
  for (const ResultRecord& point : run.Points) {
    CsvFormat().AppendRow(csv, point.Point(), point.Type());
    csv.push_back('\n');
  }
  return csv;
}

olvasti::Run Prepared(const CalculationInputs& record, std::string name = "run") {
  auto prepared = PrepareRun(record, std::move(name));
  if (const auto* refused = std::get_if<Message>(&prepared)) {
    ADD_FAILURE() << refused->Format();
    return {};
  }
  return std::get<olvasti::Run>(std::move(prepared));
}

const std::atomic<bool> kGoOn{false};

// Each file, on one thread and on three: the batch command's rows to the
// byte, the statistics and the type of every point included.
class FileRunPoints : public ::testing::TestWithParam<const char*> {};

TEST_P(FileRunPoints, AreTheBatchCommandsRows) {
  const NpFile file = ReadData(GetParam());
  const std::string expected = BatchRows(file);
  ASSERT_FALSE(expected.empty());
  for (const int threads : {1, 3}) {
    olvasti::Run run = Prepared(OpenedInputs(file));
    EXPECT_EQ(run.Inputs.CarrierStatistics, file.CarrierStatistics);
    int progressCalls = 0;
    bool complete = false;
    const ComputedRunEnd end = ComputeRun(
        run, kGoOn,
        [&](const SweepProgress& p) {
          ++progressCalls;
          complete = p.Complete;
        },
        threads);
    EXPECT_EQ(end.Result.Stop, SweepStop::Finished);
    EXPECT_FALSE(end.Failure);
    EXPECT_EQ(RunRows(run), expected) << GetParam() << " on " << threads << " threads";
    EXPECT_EQ(progressCalls, static_cast<int>(run.Points.size()));
    EXPECT_TRUE(complete);
  }
}

INSTANTIATE_TEST_SUITE_P(DataFiles, FileRunPoints,
                         ::testing::Values("worked-example.n_p", "four-species.n_p", "germanium-arsenic.n_p",
                                           "degenerate-fermi-dirac.n_p", "largest-level.n_p"));

TEST(PrepareRun, KeepsTheRecordNameStatisticsAndSampleAsTheFileHoldsThem) {
  const NpFile file = ReadData("germanium-arsenic.n_p");
  const CalculationInputs record = OpenedInputs(file);
  const olvasti::Run run = Prepared(record, "germanium-arsenic");
  EXPECT_EQ(run.Name, "germanium-arsenic");
  EXPECT_EQ(run.Record.Donors, record.Donors);
  EXPECT_EQ(run.Record.SampleName, "Ge");
  ASSERT_EQ(run.Inputs.Donors.size(), 1u);
  EXPECT_EQ(run.Inputs.Donors[0].Density, 3e17);
  EXPECT_EQ(run.Inputs.Donors[0].Level, 13);
  EXPECT_TRUE(run.Inputs.Acceptors.empty());
  EXPECT_EQ(run.Inputs.Range.Step, 10);
  EXPECT_TRUE(run.Points.empty());
  ASSERT_EQ(run.Samples.size(), 1u);
  EXPECT_EQ(run.Samples[0], (RunSample{0, Material::Ge, file.Sample}));
}

// A sample name that is no built-in material (a sample typed under
// Details) runs on the file's constants with no material named.
TEST(PrepareRun, SampleNameThatIsNoMaterialNamesNone) {
  for (const char* name : {"", "GaAs", "si"}) {
    CalculationInputs record = OpenedInputs(ReadData("worked-example.n_p"));
    record.SampleName = name;
    const olvasti::Run run = Prepared(record);
    ASSERT_EQ(run.Samples.size(), 1u);
    EXPECT_EQ(run.Samples[0].BuiltIn, std::nullopt) << name;
    EXPECT_EQ(run.Samples[0].Sample, MaterialConstants(Material::Si));
  }
}

struct Refusal {
  const char* file;
  std::string message;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.file; }

// Refused with the batch command's message (tests/cli/SweepCommandTest.cpp).
class PrepareRunRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(PrepareRunRefuses, WithTheBatchCommandsMessage) {
  const auto prepared = PrepareRun(OpenedInputs(ReadData(GetParam().file)), "x");
  ASSERT_TRUE(std::holds_alternative<Message>(prepared));
  EXPECT_EQ(std::get<Message>(prepared).Format(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    DataFiles, PrepareRunRefuses,
    ::testing::Values(
        Refusal{"end-not-above-start.n_p", "終了値を開始値より大きくしてください。"},
        Refusal{"above-limit.n_p", "開始値または終了値を1000より大きくしないでください。"},
        Refusal{"step-zero.n_p", std::string(RangeMessage(RangeVerdict::StepNotPositive))},
        Refusal{"start-zero.n_p", std::string(RangeMessage(RangeVerdict::StartNotPositive))},
        Refusal{"step-too-small.n_p", "増加幅が小さすぎて温度が上がりません。増加幅を大きくしてください。"},
        Refusal{"no-sample-chosen.n_p",
                "試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください。"},
        Refusal{"negative-gap.n_p",
                "T = 610 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。"},
        Refusal{"negative-density.n_p", "ドナーの 1 行目の密度が負なので、0 以上にしてください。"},
        Refusal{"negative-level.n_p", "ドナーの 1 行目の準位が負なので、0 以上にしてください。"}));

TEST(PrepareRun, RefusesMoreThanTheMostPointsWhenAsked) {
  const CalculationInputs record = OpenedInputs(ReadData("worked-example.n_p"));  // 100 points
  EXPECT_TRUE(std::holds_alternative<olvasti::Run>(PrepareRun(record, "x", 100)));
  const auto refused = PrepareRun(record, "x", 99);
  ASSERT_TRUE(std::holds_alternative<Message>(refused));
  EXPECT_EQ(std::get<Message>(refused).Format(), TooManyPointsMessage(100).Format());
  // The batch command asks for no limit: a range of 10 million points stands.
  CalculationInputs fine = record;
  fine.Range = {1, 1000, 1e-4};
  EXPECT_TRUE(std::holds_alternative<olvasti::Run>(PrepareRun(fine, "x")));
}

TEST(PrepareRun, RefusesTooManySpeciesAndTextsThatAreNoNumber) {
  CalculationInputs record = OpenedInputs(ReadData("worked-example.n_p"));
  record.Donors.assign(static_cast<std::size_t>(kMaxImpurities) + 1, {"Sb", "1e16", "39"});
  auto refused = PrepareRun(record, "x");
  ASSERT_TRUE(std::holds_alternative<Message>(refused));
  EXPECT_EQ(std::get<Message>(refused).Template, kTooManyDonorsMessage);

  record = OpenedInputs(ReadData("worked-example.n_p"));
  record.Acceptors[0].Level = "x";
  refused = PrepareRun(record, "x");
  ASSERT_TRUE(std::holds_alternative<Message>(refused));
  EXPECT_EQ(std::get<Message>(refused).Template, kNotANumberMessage);
}

// Eg(300 K) is 0/0: the run stops there with the window's message, the
// points below it kept (the batch command writes 10 .. 290 K).
TEST(ComputeRun, PointThatIsNotFiniteEndsTheRunWithTheWindowsMessage) {
  for (const int threads : {1, 2}) {
    olvasti::Run run = Prepared(OpenedInputs(ReadData("gap-not-a-number.n_p")));
    const ComputedRunEnd end = ComputeRun(run, kGoOn, {}, threads);
    EXPECT_EQ(end.Result.Stop, SweepStop::NotFinite);
    ASSERT_TRUE(end.Failure);
    EXPECT_EQ(end.Failure->Format(), NotFinitePointMessage(300).Format());
    ASSERT_EQ(run.Points.size(), 29u) << threads;
    EXPECT_EQ(run.Points.back().T(), 290);
  }
}

// A cancel during the run ends it within a point on one thread, and within
// the points solved ahead on several: far before the end of a long run.
TEST(ComputeRun, CancelEndsTheRunEarly) {
  CalculationInputs record = OpenedInputs(ReadData("worked-example.n_p"));
  record.Range = {1, 1000, 0.001};  // 999,001 points
  for (const int threads : {1, 2}) {
    olvasti::Run run = Prepared(record);
    std::atomic<bool> cancel{false};
    int calls = 0;
    const ComputedRunEnd end = ComputeRun(
        run, cancel,
        [&](const SweepProgress&) {
          if (++calls == 50) cancel = true;
        },
        threads);
    EXPECT_EQ(end.Result.Stop, SweepStop::Aborted);
    EXPECT_FALSE(end.Failure);
    EXPECT_EQ(run.Points.size(), 51u) << threads;  // the point that saw the cancel is kept
  }
}

TEST(ComputeRun, CancelledBeforeItStartsComputesNothing) {
  olvasti::Run run = Prepared(OpenedInputs(ReadData("worked-example.n_p")));
  const std::atomic<bool> cancelled{true};
  EXPECT_EQ(ComputeRun(run, cancelled, {}, 1).Result.Stop, SweepStop::Aborted);
  EXPECT_TRUE(run.Points.empty());
}

// Computed again, a run has its points once.
TEST(ComputeRun, ReplacesThePointsOfAnEarlierComputation) {
  olvasti::Run run = Prepared(OpenedInputs(ReadData("worked-example.n_p")));
  ComputeRun(run, kGoOn, {}, 1);
  const std::string first = RunRows(run);
  ComputeRun(run, kGoOn, {}, 2);
  EXPECT_EQ(RunRows(run), first);
  EXPECT_EQ(run.Points.size(), 100u);
  EXPECT_EQ(run.Samples.size(), 1u);
}

}  // namespace
}  // namespace olvasti
