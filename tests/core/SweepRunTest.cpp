// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sweep/ParallelSweep.h"
#include "core/sweep/Sweep.h"
#include "core/materials/MaterialTables.h"
#include "core/text/ResultFormat.h"

namespace olvasti {
namespace {

// Records what the run asks of its host.
struct RecordingHost {
  double donorTotal = 0;
  double acceptorTotal = 0;
  // Material row handed out from the point with this index on, if any.
  std::optional<SampleParams> rowFrom;
  int rowFromPoint = 0;
  int stopAfter = -1;  // HandOver returns false at this point

  int materialAsks = 0;
  std::vector<SweepPoint> points;
  std::vector<SweepProgress> progress;

  std::optional<SampleParams> MaterialRow() {
    return materialAsks++ >= rowFromPoint ? rowFrom : std::nullopt;
  }
  bool HandOver(SweepPoint& p) {
    p.Judge(donorTotal, acceptorTotal);
    points.push_back(p);
    return static_cast<int>(points.size()) != stopAfter;
  }
  void ShowProgress(const SweepProgress& p) { progress.push_back(p); }
};

SweepInputs WorkedInputs() {
  SweepInputs in;
  in.Range = {10, 1000, 10};
  in.Sample = MaterialConstants(Material::Si);
  in.Donors = {{1e16, 39}};
  in.Acceptors = {{1e10, 45}};
  return in;
}

TEST(RunSweep, WorkedExampleSolvesEveryPointWithTheSampleInForce) {
  const SweepInputs in = WorkedInputs();
  RecordingHost host;
  host.donorTotal = 1e16;
  host.acceptorTotal = 1e10;
  RunSweep(in, host);
  ASSERT_EQ(host.points.size(), 100u);
  ASSERT_EQ(host.progress.size(), 100u);
  EXPECT_EQ(host.materialAsks, 100);
  for (std::size_t i = 0; i < host.points.size(); ++i) {
    const double T = 10.0 * static_cast<double>(i + 1);
    const CarrierPoint expected = SolveFermiLevel(T, in.Sample, in.Donors, in.Acceptors);
    const SweepPoint& got = host.points[i];
    ASSERT_EQ(got.Point.T, T);
    EXPECT_EQ(got.Point.n, expected.n);
    EXPECT_EQ(got.Point.p, expected.p);
    EXPECT_EQ(got.Point.EF, expected.EF);
    EXPECT_EQ(got.Type, ConductionType::NType) << T;
  }
  EXPECT_TRUE(host.progress.back().Complete);
}

// The window may switch the material during a run: later points use its row.
TEST(RunSweep, MaterialRowTakesEffectFromTheNextPoint) {
  SweepInputs in = WorkedInputs();
  in.Range = {100, 400, 100};
  RecordingHost host;
  host.rowFrom = MaterialConstants(Material::Ge);
  host.rowFromPoint = 2;
  RunSweep(in, host);
  ASSERT_EQ(host.points.size(), 4u);
  EXPECT_EQ(host.points[1].Point.n, SolveFermiLevel(200, MaterialConstants(Material::Si), in.Donors, in.Acceptors).n);
  EXPECT_EQ(host.points[2].Point.n, SolveFermiLevel(300, MaterialConstants(Material::Ge), in.Donors, in.Acceptors).n);
  EXPECT_EQ(host.points[3].Point.Eg, SolveFermiLevel(400, MaterialConstants(Material::Ge), in.Donors, in.Acceptors).Eg);
}

// A run counts carriers in the statistics of its inputs; Boltzmann unless told.
TEST(RunSweep, SolvesInTheStatisticsOfItsInputs) {
  EXPECT_EQ(SweepInputs{}.CarrierStatistics, Statistics::Boltzmann);
  SweepInputs in = WorkedInputs();
  in.Range = {100, 400, 100};
  in.Donors = {{1e20, 45}};
  in.CarrierStatistics = Statistics::FermiDirac;
  RecordingHost host;
  RunSweep(in, host);
  ASSERT_EQ(host.points.size(), 4u);
  for (const SweepPoint& got : host.points) {
    const double T = got.Point.T;
    const CarrierPoint fd = SolveFermiLevel(T, in.Sample, in.Donors, in.Acceptors, Statistics::FermiDirac);
    EXPECT_EQ(got.Point.EF, fd.EF) << T;
    EXPECT_EQ(got.Point.n, fd.n) << T;
    EXPECT_EQ(got.Point.p, fd.p) << T;
    // Degenerate there: the two statistics part.
    EXPECT_NE(got.Point.n, SolveFermiLevel(T, in.Sample, in.Donors, in.Acceptors).n) << T;
  }
}

TEST(RunSweep, AbortAtHandOverEndsWithoutThatPointsProgress) {
  RecordingHost host;
  host.stopAfter = 3;
  RunSweep(WorkedInputs(), host);
  EXPECT_EQ(host.points.size(), 3u);
  EXPECT_EQ(host.progress.size(), 2u);
}

TEST(RunSweep, ResultSaysHowTheRunEnded) {
  RecordingHost whole;
  const SweepResult finished = RunSweep(WorkedInputs(), whole);
  EXPECT_EQ(finished.Stop, SweepStop::Finished);

  RecordingHost stopped;
  stopped.stopAfter = 3;
  const SweepResult aborted = RunSweep(WorkedInputs(), stopped);
  EXPECT_EQ(aborted.Stop, SweepStop::Aborted);
  EXPECT_EQ(aborted.Temperature, 30);
}

// beta = -T divides by zero in Eg(T) at that T: the run ends there without
// handing the point over; the points before it stand.
TEST(RunSweep, StopsBeforeThePointThatIsNotFinite) {
  SweepInputs in = WorkedInputs();
  in.Sample.Beta = -300;
  ASSERT_FALSE(IsFinitePoint(SolveFermiLevel(300, in.Sample, in.Donors, in.Acceptors)));
  RecordingHost host;
  const SweepResult result = RunSweep(in, host);
  EXPECT_EQ(result.Stop, SweepStop::NotFinite);
  EXPECT_EQ(result.Temperature, 300);
  ASSERT_EQ(host.points.size(), 29u);
  EXPECT_EQ(host.progress.size(), 29u);
  EXPECT_EQ(host.points.back().Point.T, 290);
  for (const SweepPoint& p : host.points) EXPECT_TRUE(IsFinitePoint(p.Point)) << p.Point.T;
  EXPECT_EQ(NotFinitePointMessage(result.Temperature).Format(),
            "T = 300 K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。ここで計算を止めました。"
            "試料詳細の値を確かめてください。");
}

// Any one of the four values not finite is enough.
TEST(IsFinitePoint, EachValue) {
  CarrierPoint finite;
  finite.T = 300;
  finite.n = 1e22;
  finite.p = 1e4;
  finite.EF = 1e-19L;
  finite.Eg = 1.8e-19;
  EXPECT_TRUE(IsFinitePoint(finite));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {nan, inf, -inf}) {
    CarrierPoint p = finite;
    p.n = bad;
    EXPECT_FALSE(IsFinitePoint(p)) << "n " << bad;
    p = finite;
    p.p = bad;
    EXPECT_FALSE(IsFinitePoint(p)) << "p " << bad;
    p = finite;
    p.EF = bad;
    EXPECT_FALSE(IsFinitePoint(p)) << "EF " << bad;
    p = finite;
    p.Eg = bad;
    EXPECT_FALSE(IsFinitePoint(p)) << "Eg " << bad;
  }
}

// Judgement on the totals the host hands over, not on the solved lists.
TEST(RunSweep, JudgesOnTheHostsDensityTotals) {
  SweepInputs in = WorkedInputs();
  in.Range = {300, 310, 10};
  RecordingHost host;
  host.donorTotal = 1e16;
  host.acceptorTotal = 1e16;
  RunSweep(in, host);
  ASSERT_EQ(host.points.size(), 2u);
  EXPECT_EQ(host.points[0].Type, ConductionType::Intrinsic);

  // Unequal totals, and n == p == 0 at and below 0 K: undecided.
  in.Range = {-10, 0, 10};
  in.Acceptors.clear();
  RecordingHost cold;
  cold.donorTotal = 1e16;
  RunSweep(in, cold);
  ASSERT_EQ(cold.points.size(), 2u);
  EXPECT_EQ(cold.points[1].Type, ConductionType::Undecided);
}

TEST(ResultTable, TitlesAndCellTexts) {
  EXPECT_EQ(kResultTitles[0], "温度Ｔ[K]");
  EXPECT_EQ(kResultTitles[4], "禁制帯幅Eg[eV]");
  CarrierPoint p;
  p.T = 300;
  p.n = 1e22;
  p.p = 0.03456e6;
  p.EF = -8.01e-20L;
  p.Eg = 1.8e-19;
  const auto cells = ResultRowTexts(p);
  EXPECT_EQ(cells, (std::array<std::string, kResultColumns>{"300", "1.0000000E+16", "3.4560000E-2", "-0.5",
                                                              "1.1235955"}));
  p.T = 12.5;
  p.p = 0;
  const auto second = ResultRowTexts(p);
  EXPECT_EQ(second[0], "12.5");
  EXPECT_EQ(second[2], "0.0000000E+0");
}

// One header for the batch command's CSV and the window's export, with a
// name for each cell of a row.
TEST(Csv, HeaderNamesEachCellOfARow) {
  EXPECT_EQ(kExportCsvHeader, "T_K,n_cm3,p_cm3,EF_eV,Eg_eV,type");
  std::string row;
  AppendCsvRow(row, {300, 1e16, 2.5e4, 0.9, 1.12}, ConductionType::NType);
  EXPECT_EQ(row, "300,1e+16,25000,0.9,1.12,n-type");
  EXPECT_EQ(std::count(row.begin(), row.end(), ','),
            std::count(kExportCsvHeader.begin(), kExportCsvHeader.end(), ','));
}

// ---- the loop on several threads, and going on after a point

// The same bits, not merely close: the batch command's -j promises the output of -j 1.
bool SameBits(const CarrierPoint& a, const CarrierPoint& b) {
  return std::memcmp(&a.T, &b.T, sizeof a.T) == 0 && std::memcmp(&a.n, &b.n, sizeof a.n) == 0 &&
         std::memcmp(&a.p, &b.p, sizeof a.p) == 0 && std::memcmp(&a.Eg, &b.Eg, sizeof a.Eg) == 0 &&
         a.EF == b.EF && std::signbit(static_cast<double>(a.EF)) == std::signbit(static_cast<double>(b.EF));
}

bool SameProgress(const SweepProgress& a, const SweepProgress& b) {
  return a.BarMax == b.BarMax && a.BarPos == b.BarPos && a.StepCount == b.StepCount &&
         std::memcmp(&a.Percent, &b.Percent, sizeof a.Percent) == 0 && a.Complete == b.Complete;
}

void ExpectSameRun(const RecordingHost& got, const SweepResult& gotResult, const RecordingHost& want,
                   const SweepResult& wantResult) {
  EXPECT_EQ(gotResult.Stop, wantResult.Stop);
  EXPECT_EQ(gotResult.Temperature, wantResult.Temperature);
  ASSERT_EQ(got.points.size(), want.points.size());
  ASSERT_EQ(got.progress.size(), want.progress.size());
  for (std::size_t i = 0; i < got.points.size(); ++i) {
    ASSERT_TRUE(SameBits(got.points[i].Point, want.points[i].Point)) << "point " << i;
    ASSERT_EQ(got.points[i].Type, want.points[i].Type) << "point " << i;
    ASSERT_EQ(got.points[i].Index, want.points[i].Index) << "point " << i;
  }
  for (std::size_t i = 0; i < got.progress.size(); ++i)
    ASSERT_TRUE(SameProgress(got.progress[i], want.progress[i])) << "progress " << i;
}

struct ThreadCase {
  const char* name;
  SweepRange range;
  double beta;    // of the sample; -300 makes the point at 300 K not finite
  int stopAfter;  // HandOver returns false at this point; -1 never
};

const ThreadCase kThreadCases[] = {
    {"worked example", {10, 1000, 10}, 636, -1},
    {"end raised", {10, 99.5, 10}, 636, -1},
    {"start raised", {10.5, 20, 1}, 636, -1},
    {"span shorter than a step", {10, 10.5, 5}, 636, -1},
    {"start above end", {500, 100, 10}, 636, -1},
    {"many chunks", {1, 1000, 0.37}, 636, -1},
    {"point not finite", {10, 1000, 10}, -300, -1},
    {"stopped by the host", {1, 1000, 0.5}, 636, 777},
};

// Every point, its progress and the way the run ends are those of the
// one-thread loop, whatever the number of threads.
TEST(RunSweepOnThreads, HandsOverWhatTheOneThreadLoopHandsOver) {
  for (const ThreadCase& c : kThreadCases)
  for (Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
    SweepInputs in = WorkedInputs();
    in.Range = c.range;
    in.Sample.Beta = c.beta;
    in.CarrierStatistics = statistics;
    RecordingHost one;
    one.stopAfter = c.stopAfter;
    const SweepResult oneResult = RunSweep(in, one);
    for (int threads : {1, 2, 3, 8}) {
      SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads) +
                   (statistics == Statistics::FermiDirac ? ", Fermi-Dirac" : ", Boltzmann"));
      RecordingHost many;
      many.stopAfter = c.stopAfter;
      const SweepResult manyResult = RunSweepOnThreads(SweepCursor(in.Range), in.Sample, in, threads, many);
      ExpectSameRun(many, manyResult, one, oneResult);
    }
  }
}

// On several threads the material hook is asked once, and its row holds for
// every point.
TEST(RunSweepOnThreads, AsksForTheMaterialRowOnce) {
  SweepInputs in = WorkedInputs();
  in.Range = {100, 1000, 100};
  RecordingHost host;
  host.rowFrom = MaterialConstants(Material::Ge);
  RunSweepOnThreads(SweepCursor(in.Range), in.Sample, in, 4, host);
  EXPECT_EQ(host.materialAsks, 1);
  ASSERT_EQ(host.points.size(), 10u);
  for (const SweepPoint& p : host.points)
    EXPECT_TRUE(SameBits(p.Point, SolveFermiLevel(p.Point.T, MaterialConstants(Material::Ge), in.Donors,
                                                  in.Acceptors)));
}

// A run that goes on after one of its points, by its index, gives the rest
// of the run, and ProgressAt gives at each point what the cursor gave there.
TEST(RunSweepFrom, GoesOnAfterAPointAsTheWholeRunWould) {
  for (const SweepRange& range : {SweepRange{10, 1000, 10}, SweepRange{10.5, 20, 1}, SweepRange{1, 100, 0.1},
                                  SweepRange{10.2, 10.9, 0.1}}) {
    SweepInputs in = WorkedInputs();
    in.Range = range;
    RecordingHost whole;
    RunSweep(in, whole);
    ASSERT_GT(whole.points.size(), 3u);
    for (std::size_t k = 0; k < whole.points.size(); ++k) {
      ASSERT_EQ(whole.points[k].Index, k);
      ASSERT_TRUE(SameProgress(ProgressAt(TemperatureGrid(range), whole.points[k].Index), whole.progress[k])) << k;
    }
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, whole.points.size() / 2, whole.points.size() - 1}) {
      SCOPED_TRACE("after point " + std::to_string(k) + " of " + std::to_string(whole.points.size()));
      RecordingHost rest;
      RunSweepFrom(SweepCursor::After(range, whole.points[k].Index), in.Sample, in, rest);
      ASSERT_EQ(rest.points.size(), whole.points.size() - k - 1);
      for (std::size_t i = 0; i < rest.points.size(); ++i) {
        ASSERT_TRUE(SameBits(rest.points[i].Point, whole.points[k + 1 + i].Point)) << i;
        ASSERT_TRUE(SameProgress(rest.progress[i], whole.progress[k + 1 + i])) << i;
      }
    }
  }
}

}  // namespace
}  // namespace olvasti
