// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sweep/Sweep.h"
#include "core/sweep/RangeCheck.h"
#include "core/text/NumberText.h"
#include "SweepCases.h"

namespace olvasti {
namespace {

// ---------------------------------------------------------------------------
// The temperature sequence and the progress after each point, as the worker
// drives them: point, progress, advance.

struct SweepTrace {
  std::vector<double> temperatures;
  std::vector<SweepProgress> progress;
  std::vector<std::string> labels;
  SweepRange finalRange;
};

// `limit` keeps a faulty cursor from hanging the test.
SweepTrace Sweep(const SweepRange& range, std::size_t limit = 200000) {
  SweepTrace trace;
  SweepCursor cursor(range);
  while (cursor.HasPoint() && trace.temperatures.size() < limit) {
    trace.temperatures.push_back(cursor.Temperature());
    trace.progress.push_back(cursor.Progress());
    trace.labels.push_back(ProgressLabel(trace.progress.back()));
    cursor.Advance();
  }
  trace.finalRange = cursor.Range();
  return trace;
}

// Start, Start+Step, Start+2*Step, ...: whole steps, exact in doubles for
// the steps these cases use.
std::vector<double> Multiples(double start, double step, std::size_t count) {
  std::vector<double> out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(start + static_cast<double>(i) * step);
  return out;
}

// The label's text for a percentage: the number, a blank, "%" and U+3000.
std::string Label(const char* number) { return number + std::string(" %　"); }

TEST(SweepCursor, DefaultRange) {
  const SweepTrace t = Sweep({10, 1000, 10});
  ASSERT_EQ(t.temperatures.size(), 100u);
  EXPECT_EQ(t.temperatures, Multiples(10, 10, 100));
  EXPECT_EQ(t.temperatures.back(), 1000);
  EXPECT_EQ(t.progress.front().StepCount, 99);
  EXPECT_EQ(t.progress.front().BarMax, 990);
  EXPECT_EQ(t.labels[0], Label("0"));
  EXPECT_EQ(t.labels[1], Label("1"));
  EXPECT_EQ(t.temperatures[50], 510);
  EXPECT_EQ(t.labels[50], Label("51"));
  EXPECT_EQ(t.progress[50].BarPos, 500);
  EXPECT_EQ(t.labels.back(), "完 了");
  for (std::size_t i = 0; i + 1 < t.progress.size(); ++i) EXPECT_FALSE(t.progress[i].Complete) << i;
  EXPECT_TRUE(t.progress.back().Complete);
}

TEST(SweepCursor, EndRaisedToWholeKelvinAfterFirstPoint) {
  SweepCursor cursor({10, 99.5, 10});
  ASSERT_TRUE(cursor.HasPoint());
  cursor.Progress();
  EXPECT_EQ(cursor.Range().End, 100);

  const SweepTrace t = Sweep({10, 99.5, 10});
  EXPECT_EQ(t.temperatures, Multiples(10, 10, 10));  // 10 .. 100
  EXPECT_EQ(t.labels.back(), "完 了");
}

TEST(SweepCursor, EndRaisedBeyondLastPoint) {
  const SweepTrace t = Sweep({10, 95.5, 10});
  EXPECT_EQ(t.temperatures, Multiples(10, 10, 9));  // 10 .. 90
  EXPECT_EQ(t.finalRange.End, 96);
  EXPECT_EQ(t.progress.back().StepCount, 8);
  EXPECT_DOUBLE_EQ(t.progress.back().Percent, 100);
  EXPECT_EQ(t.labels.back(), "完 了");
}

TEST(SweepCursor, FractionalStartNeverCompletes) {
  const SweepTrace t = Sweep({10.5, 20, 1});
  EXPECT_EQ(t.temperatures, Multiples(10.5, 1, 10));  // 10.5 .. 19.5
  EXPECT_EQ(t.finalRange.Start, 11);
  EXPECT_EQ(t.progress.front().StepCount, 9);
  EXPECT_EQ(t.labels.front(), Label("-5.6"));
  EXPECT_EQ(t.labels.back(), Label("94"));
  for (const SweepProgress& p : t.progress) EXPECT_FALSE(p.Complete);
}

TEST(SweepCursor, StartAboveEndGivesNoPoint) {
  EXPECT_TRUE(Sweep({20, 10, 1}).temperatures.empty());
  EXPECT_TRUE(Sweep({1000.5, 1000, 10}).temperatures.empty());
}

// A span shorter than one step: StepCount is 0; the percentage must not
// divide by it.
TEST(SweepCursor, SpanShorterThanStepIsOneCompletePoint) {
  const SweepTrace t = Sweep({10, 15, 10});
  ASSERT_EQ(t.temperatures.size(), 1u);
  EXPECT_EQ(t.progress[0].StepCount, 0);
  EXPECT_TRUE(std::isfinite(t.progress[0].Percent));
  EXPECT_TRUE(t.progress[0].Complete);
  EXPECT_EQ(t.labels[0], "完 了");
}

// Start and end raised to the same whole kelvin while points remain: the
// label must not say "完 了" before the last point.
TEST(SweepCursor, CollapsedSpanCompletesOnlyAtTheLastPoint) {
  const SweepTrace t = Sweep({10.2, 10.9, 0.1});
  ASSERT_GT(t.temperatures.size(), 2u);
  for (std::size_t i = 0; i + 1 < t.progress.size(); ++i) {
    EXPECT_EQ(t.progress[i].StepCount, 0);
    EXPECT_FALSE(t.progress[i].Complete) << i;
    EXPECT_EQ(t.labels[i], "0 %　") << i;
  }
  EXPECT_TRUE(t.progress.back().Complete);
  EXPECT_EQ(t.labels.back(), "完 了");
}

// The end raised to whole kelvin is the last point when it lies on the
// grid: repeated addition of a step that is no double (0.1, 0.01) ended a
// little short of it and lost the point, or reached it with noise.
struct EndCase {
  const char* name;
  SweepRange range;
  std::size_t points;
  double last;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RunEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(RunEnd, LastPointAndCount) {
  const EndCase& c = GetParam();
  const SweepTrace t = Sweep(c.range);
  ASSERT_EQ(t.temperatures.size(), c.points);
  EXPECT_EQ(t.temperatures.back(), c.last);
  EXPECT_EQ(t.labels.back(), "完 了");
  EXPECT_TRUE(std::is_sorted(t.temperatures.begin(), t.temperatures.end()));
}

// 10 + 1000 steps of 10/(1000 - d) K lies d steps beyond 20 K: on the grid
// within 1e-9 of a step, else not.
constexpr double kStepsShort = 5e-10;
constexpr double kStepsOff = 5e-8;

INSTANTIATE_TEST_SUITE_P(
    Sweep, RunEnd,
    ::testing::Values(EndCase{"tenths", {10, 1000, 0.1}, 9901, 1000},
                      EndCase{"hundredths", {10, 1000, 0.01}, 99001, 1000},
                      EndCase{"stepOfNoShortBinary", {1, 1000, 0.37}, 2701, 1000},
                      // 999 / 0.27 is 3699.9999999999995 in doubles.
                      EndCase{"quotientJustShort", {1, 1000, 0.27}, 3701, 1000},
                      EndCase{"endRaised", {10, 99.5, 10}, 10, 100},
                      EndCase{"endWithinToleranceIsTheEnd", {10, 20, 10 / (1000 - kStepsShort)}, 1001, 20},
                      EndCase{"endBeyondToleranceIsNot", {10, 20, 10 / (1000 - kStepsOff)}, 1000,
                              10 + 999 * (10 / (1000 - kStepsOff))}),
    [](const auto& info) { return std::string(info.param.name); });

// Each temperature is Start + i*Step as typed, in decimal: the double that
// reads as its decimal text, never a neighbour with noise in the last digit.
struct DecimalCase {
  SweepRange range;
  int decimals;  // of the step
};

class DecimalTemperatures : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTemperatures, ReadAsTyped) {
  const DecimalCase& c = GetParam();
  const SweepTrace t = Sweep(c.range);
  for (std::size_t i = 0; i < t.temperatures.size(); ++i) {
    const std::string text = FormatShortest(t.temperatures[i]);
    const std::size_t point = text.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    ASSERT_LE(decimals, static_cast<std::size_t>(c.decimals)) << i << ": " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Sweep, DecimalTemperatures,
                         ::testing::Values(DecimalCase{{10, 1000, 0.1}, 1}, DecimalCase{{10, 1000, 0.01}, 2},
                                           DecimalCase{{1, 1000, 0.37}, 2}, DecimalCase{{10.5, 20, 0.3}, 1},
                                           DecimalCase{{0.001, 1, 0.003}, 3}));

TEST(SweepCursor, TemperaturesOfTheRunAsTyped) {
  const SweepTrace t = Sweep({10, 1000, 0.1});
  EXPECT_EQ(FormatShortest(t.temperatures[3]), "10.3");  // three additions: 10.299999999999999
  EXPECT_EQ(FormatShortest(t.temperatures[37]), "13.7");
  EXPECT_EQ(FormatShortest(t.temperatures[9899]), "999.9");
  EXPECT_EQ(t.temperatures[3], StrToFloat("10.3"));
}

// A step whose decimal form does not fit exact integers: T is the double
// nearest to Start + i*Step, with one rounding.
TEST(SweepCursor, LongDecimalsRoundOnce) {
  const double step = 0.123456789012345678;
  const SweepTrace t = Sweep({999.5, 1000, step});
  ASSERT_EQ(t.temperatures.size(), 5u);
  for (std::size_t i = 0; i < t.temperatures.size(); ++i)
    EXPECT_EQ(t.temperatures[i], std::fma(static_cast<double>(i), step, 999.5)) << i;
}

// A temperature that no longer rises would never pass the end: the sweep
// ends after the point instead of looping.
class NonAdvancingStep : public ::testing::TestWithParam<double> {};

TEST_P(NonAdvancingStep, EndsAfterOnePoint) {
  SweepCursor cursor({500, 1000, GetParam()});
  ASSERT_TRUE(cursor.HasPoint());
  EXPECT_EQ(cursor.Temperature(), 500);
  cursor.Progress();
  cursor.Advance();
  EXPECT_FALSE(cursor.HasPoint());
  EXPECT_EQ(Sweep({500, 1000, GetParam()}, 10).temperatures.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sweep, NonAdvancingStep,
                         ::testing::Values(1e-20, 0.0, -0.0, -10.0, std::numeric_limits<double>::quiet_NaN(),
                                           -std::numeric_limits<double>::infinity()));

// A run taken up at its first temperature at or above T gives the points of
// the whole run from there, bit for bit, with the same progress: the whole
// run is stepped through alongside, point by point.
struct AtOrAboveCase {
  const char* name;
  SweepRange range;
  std::vector<double> from;  // the temperatures T to take the run up at
};

void PrintTo(const AtOrAboveCase& c, std::ostream* os) { *os << c.name; }

class SweepCursorAtOrAbove : public ::testing::TestWithParam<AtOrAboveCase> {};

TEST_P(SweepCursorAtOrAbove, PointsOfTheWholeRunFromThere) {
  const AtOrAboveCase& c = GetParam();
  for (const double T : c.from) {
    SCOPED_TRACE(T);
    SweepCursor whole(c.range);
    while (whole.HasPoint() && whole.Temperature() < T) {
      whole.Progress();
      whole.Advance();
    }
    SweepCursor taken = SweepCursor::AtOrAbove(c.range, T);
    std::size_t points = 0;
    for (; whole.HasPoint() && taken.HasPoint(); whole.Advance(), taken.Advance(), ++points) {
      ASSERT_EQ(taken.Temperature(), whole.Temperature()) << "point " << points;
      const SweepProgress a = whole.Progress();
      const SweepProgress b = taken.Progress();
      ASSERT_EQ(b.Percent, a.Percent) << "point " << points;
      ASSERT_EQ(b.BarPos, a.BarPos);
      ASSERT_EQ(b.StepCount, a.StepCount);
      ASSERT_EQ(b.Complete, a.Complete);
    }
    EXPECT_FALSE(whole.HasPoint());
    EXPECT_FALSE(taken.HasPoint());
  }
}

// 2^40: between 2^40 and 2^41 the spacing of doubles is 2^-12.
constexpr double kTwoTo40 = 1099511627776.0;

INSTANTIATE_TEST_SUITE_P(
    Sweep, SweepCursorAtOrAbove,
    ::testing::Values(
        AtOrAboveCase{"WholeKelvin", {10, 1000, 10}, {-1, 5, 10, 505, 1000, 1000.5, 2000}},
        AtOrAboveCase{"EndRaised", {10, 95.5, 10}, {90, 95.7, 96, 100}},
        AtOrAboveCase{"TenthsByAddition", {10, 20, 0.1}, {10.05, 15, 19.95, 20}},
        // A million points over ten powers of two; near one and at the end.
        AtOrAboveCase{"Millikelvin", {1, 1000, 1e-3}, {1.5, 2, 512, 999.999, 1000}},
        // Steps half-way between two multiples of the spacing (1.5 and 2.5
        // of it): the rounding to even settles after the first addition.
        AtOrAboveCase{"StepOfOneAndAHalfSpacings", {kTwoTo40 - 100, kTwoTo40 + 100, 1.5 / 4096},
                      {kTwoTo40 - 50, kTwoTo40, kTwoTo40 + 0.3, kTwoTo40 + 99.999}},
        AtOrAboveCase{"StepOfTwoAndAHalfSpacings", {kTwoTo40, kTwoTo40 + 100, 2.5 / 4096},
                      {kTwoTo40 + 1e-3, kTwoTo40 + 50}},
        // From an odd multiple the first addition adds one spacing less or more.
        AtOrAboveCase{"OneAndAHalfFromAnOddMultiple", {kTwoTo40 + 1.0 / 4096, kTwoTo40 + 100, 1.5 / 4096},
                      {kTwoTo40 + 1e-3, kTwoTo40 + 50}},
        AtOrAboveCase{"TwoAndAHalfFromAnOddMultiple", {kTwoTo40 + 1.0 / 4096, kTwoTo40 + 100, 2.5 / 4096},
                      {kTwoTo40 + 1e-3, kTwoTo40 + 50}},
        // Stalls after its first point: nothing at or above T.
        AtOrAboveCase{"StepThatStalls", {1e16, 2e16, 0.5}, {1.5e16}},
        AtOrAboveCase{"StartAboveEnd", {20, 10, 1}, {5, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressLabel, TextsOfTheLabel) {
  EXPECT_EQ(ProgressLabel({.Percent = 0}), "0 %　");
  EXPECT_EQ(ProgressLabel({.Percent = 94.44}), "94 %　");
  EXPECT_EQ(ProgressLabel({.Percent = -5.56}), "-5.6 %　");
  EXPECT_EQ(ProgressLabel({.Percent = 99.95, .Complete = true}), "完 了");
  // The suffix is a space, the percent sign and an ideographic space.
  EXPECT_EQ(kPercentSuffix, "\x20\x25\xE3\x80\x80");
  EXPECT_EQ(kCompleteLabel, "\xE5\xAE\x8C\x20\xE4\xBA\x86");
}

// ---------------------------------------------------------------------------
// Range checks of the start request.

struct RangeCase {
  const char* name;
  SweepRange range;
  RangeVerdict verdict;
  std::string_view message;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RangeChecks : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeChecks, VerdictAndMessage) {
  const RangeCase& c = GetParam();
  EXPECT_EQ(CheckRange(c.range), c.verdict);
  EXPECT_EQ(RangeMessage(CheckRange(c.range)), c.message);
}

constexpr std::string_view kEndNotAbove = "終了値を開始値より大きくしてください。";
constexpr std::string_view kAboveLimit = "開始値または終了値を1000より大きくしないでください。";
constexpr std::string_view kStepNotPositive = "増加幅を0より大きくしてください。";
constexpr std::string_view kStartNotPositive = "開始値を0より大きくしてください。";
constexpr std::string_view kStepTooSmall = "増加幅が小さすぎて温度が上がりません。増加幅を大きくしてください。";
using V = RangeVerdict;

INSTANTIATE_TEST_SUITE_P(
    RangeCheck, RangeChecks,
    ::testing::Values(
        RangeCase{"defaults", {10, 1000, 10}, V::Ok, ""},
        RangeCase{"stepHalf", {10, 1000, 0.5}, V::Ok, ""},
        RangeCase{"stepOne", {10, 1000, 1}, V::Ok, ""},
        RangeCase{"stepJustBelowOne", {10, 1000, 0.9999999}, V::Ok, ""},
        RangeCase{"startEqualsEnd", {100, 100, 10}, V::EndNotAboveStart, kEndNotAbove},
        RangeCase{"endBelowStartSmallStep", {100, 50, 0.5}, V::EndNotAboveStart, kEndNotAbove},
        // Only the first failing check speaks.
        RangeCase{"bothAboveLimitReversed", {1200, 900, 10}, V::EndNotAboveStart, kEndNotAbove},
        RangeCase{"endAboveLimit", {10, 1200, 10}, V::AboveLimit, kAboveLimit},
        RangeCase{"startAboveLimit", {1000.5, 1200, 10}, V::AboveLimit, kAboveLimit},
        RangeCase{"endJustAboveLimit", {10, 1000.0000001, 10}, V::AboveLimit, kAboveLimit},
        RangeCase{"thousandAccepted", {999.5, 1000, 0.1}, V::Ok, ""},
        // Our refusals, after the two checks above.
        RangeCase{"stepZero", {10, 1000, 0}, V::StepNotPositive, kStepNotPositive},
        RangeCase{"stepNegative", {10, 1000, -10}, V::StepNotPositive, kStepNotPositive},
        RangeCase{"startZero", {0, 1000, 10}, V::StartNotPositive, kStartNotPositive},
        RangeCase{"startNegative", {-10, 1000, 10}, V::StartNotPositive, kStartNotPositive},
        RangeCase{"stepBeforeStart", {0, 1000, 0}, V::StepNotPositive, kStepNotPositive},
        RangeCase{"endBeforeStep", {1200, 900, 0}, V::EndNotAboveStart, kEndNotAbove},
        RangeCase{"limitBeforeStep", {10, 1200, 0}, V::AboveLimit, kAboveLimit},
        RangeCase{"limitBeforeStart", {-5, 1200, 10}, V::AboveLimit, kAboveLimit},
        // Steps that adding leaves a temperature of the run unchanged.
        RangeCase{"stepTooSmallForStart", {10, 1000, 1e-300}, V::StepTooSmall, kStepTooSmall},
        RangeCase{"smallestPositiveStep", {10, 1000, 5e-324}, V::StepTooSmall, kStepTooSmall},
        // Raises 10 (spacing 1.8e-15) but not 20 (spacing 3.6e-15).
        RangeCase{"stepRaisesStartNotEnd", {10, 20, 1e-15}, V::StepTooSmall, kStepTooSmall},
        // Raises 15.5 but not 16, where the raised end takes the run.
        RangeCase{"stepStallsAtRaisedEnd", {10, 15.5, 1.5e-15}, V::StepTooSmall, kStepTooSmall},
        RangeCase{"smallStepThatRaisesEnd", {10, 20, 2e-15}, V::Ok, ""},
        RangeCase{"startBeforeStepTooSmall", {0, 1000, 1e-300}, V::StartNotPositive, kStartNotPositive},
        RangeCase{"limitBeforeStepTooSmall", {10, 1200, 1e-300}, V::AboveLimit, kAboveLimit}),
    [](const auto& info) { return std::string(info.param.name); });

// The step check at its edge: the smallest accepted step raises the end,
// the largest refused one leaves it as it is; a run with the accepted step
// reaches its end, its temperatures never falling.
class StepAtTheEnd : public ::testing::TestWithParam<double> {};

TEST_P(StepAtTheEnd, AcceptedStepRaisesTheEndRefusedStepDoesNot) {
  const double end = GetParam();
  const double halfSpacing = (std::nextafter(end, 2 * end) - end) / 2;
  struct Trial {
    double step;
    RangeVerdict verdict;
  };
  for (const Trial& trial : {Trial{std::nextafter(halfSpacing, 1.0), RangeVerdict::Ok},
                             Trial{halfSpacing, RangeVerdict::StepTooSmall}}) {
    const SweepRange range{end - 20 * trial.step, end, trial.step};
    ASSERT_LT(range.Start, range.End);
    EXPECT_EQ(CheckRange(range), trial.verdict) << trial.step;
    EXPECT_EQ(end + trial.step > end, trial.verdict == RangeVerdict::Ok) << trial.step;
  }
  const double step = std::nextafter(halfSpacing, 1.0);
  const std::vector<double> T = RunTemperatures({end - 20 * step, end, step});
  EXPECT_GE(T.size(), 20u);
  EXPECT_LE(T.size(), 22u);
  EXPECT_EQ(T.back(), end);
  EXPECT_TRUE(std::is_sorted(T.begin(), T.end()));
}

INSTANTIATE_TEST_SUITE_P(RangeCheck, StepAtTheEnd, ::testing::Values(1.0, 20.0, 1000.0));

// The estimate against the points the cursor makes.
struct CountCase {
  SweepRange range;
  double points;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.range.Start << ".." << c.range.End << " step " << c.range.Step;
}

class PointCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PointCount, EstimateMatchesTheCursor) {
  const CountCase& c = GetParam();
  EXPECT_EQ(EstimatedPointCount(c.range), c.points);
  EXPECT_EQ(static_cast<double>(Sweep(c.range).temperatures.size()), c.points);
}

INSTANTIATE_TEST_SUITE_P(RangeCheck, PointCount,
                         ::testing::Values(CountCase{{10, 1000, 10}, 100}, CountCase{{10, 99.5, 10}, 10},
                                           CountCase{{10, 95.5, 10}, 9}, CountCase{{10, 15, 10}, 1},
                                           CountCase{{10.5, 20, 1}, 10}, CountCase{{10, 20, 0.1}, 101},
                                           CountCase{{10, 1000, 0.1}, 9901}, CountCase{{10, 1000, 0.01}, 99001},
                                           CountCase{{10.2, 10.9, 0.1}, 9}, CountCase{{20, 10, 1}, 0}));

TEST(PointCount, LimitOfTheWindow) {
  EXPECT_EQ(EstimatedPointCount({10, 1000, 1e-4}), 9'900'001);
  EXPECT_LE(EstimatedPointCount({10, 1000, 1e-4}), kMaxSweepPoints);
  EXPECT_GT(EstimatedPointCount({10, 1000, 1e-5}), kMaxSweepPoints);
  EXPECT_EQ(EstimatedPointCount({10, 1000, 1e-300}), 9.9e302);
  EXPECT_EQ(EstimatedPointCount({10, 1000, 0}), std::numeric_limits<double>::infinity());
}

TEST(PointCount, MessageNamesTheCountAndTheLimit) {
  EXPECT_EQ(TooManyPointsMessage(99'000'001).Format(),
            "計算する温度の点が多すぎます（99,000,001 点）。一度に計算できるのは 20,000,000 点までです。"
            "増加幅を大きくしてください。");
  EXPECT_EQ(TooManyPointsMessage(EstimatedPointCount({10, 1000, 1e-300})).Format(),
            "計算する温度の点が多すぎます（9.9E+302 点）。一度に計算できるのは 20,000,000 点までです。"
            "増加幅を大きくしてください。");
}

// The question before a long run: asked when the window is expected to
// take more than ten seconds, by the points, the statistics and the
// species; it names the points and the time.
struct LongRunCase {
  const char* name;
  SweepRange range;
  Statistics statistics;
  std::size_t species;
  std::string_view question;  // empty: not asked
};

void PrintTo(const LongRunCase& c, std::ostream* os) { *os << c.name; }

class LongRun : public ::testing::TestWithParam<LongRunCase> {};

TEST_P(LongRun, AskedOnlyForALongRunNamingPointsAndTime) {
  const LongRunCase& c = GetParam();
  const double points = EstimatedPointCount(c.range);
  const double seconds = EstimatedRunSeconds(points, c.statistics, c.species);
  EXPECT_EQ(NeedsLongRunConfirmation(seconds), !c.question.empty()) << seconds;
  if (!c.question.empty()) {
    EXPECT_EQ(LongRunQuestion(points, seconds).Format(), c.question);
  }
}

constexpr Statistics kB = Statistics::Boltzmann;
constexpr Statistics kFD = Statistics::FermiDirac;

INSTANTIATE_TEST_SUITE_P(
    RangeCheck, LongRun,
    ::testing::Values(
        // The worked example as the window runs it: 10 to 1000 K in steps of 10.
        LongRunCase{"hundredPoints", {10, 1000, 10}, kB, 2, ""},
        // A step below 1 K on its own asks nothing: about 3 s, and 1 s here.
        LongRunCase{"99901Points", {1, 1000, 0.01}, kB, 2, ""},
        LongRunCase{"99901PointsTenSpecies", {1, 1000, 0.01}, kB, 10, ""},
        LongRunCase{"990001Points", {10, 1000, 0.001}, kB, 2,
                    "990,001 点の計算には約 31 秒かかりますが、続けてよろしいですか。"},
        LongRunCase{"990001PointsFermiDirac", {10, 1000, 0.001}, kFD, 2,
                    "990,001 点の計算には約 18 秒かかりますが、続けてよろしいですか。"},
        // Few points, many species.
        LongRunCase{"9901PointsTwoHundredSpecies", {10, 1000, 0.1}, kB, 200,
                    "9,901 点の計算には約 15 秒かかりますが、続けてよろしいですか。"},
        LongRunCase{"9901PointsTwoHundredSpeciesFermiDirac", {10, 1000, 0.1}, kFD, 200, ""},
        LongRunCase{"minutes", {10, 1000, 1e-4}, kB, 2,
                    "9,900,001 点の計算には約 5 分かかりますが、続けてよろしいですか。"},
        LongRunCase{"hours", {1, 1000, 5e-5}, kB, 200,
                    "19,980,001 点の計算には約 8 時間かかりますが、続けてよろしいですか。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangeCheck, LongRunQuestionCaption) { EXPECT_EQ(kLongRunCaption, "お知らせ"); }

}  // namespace
}  // namespace olvasti
