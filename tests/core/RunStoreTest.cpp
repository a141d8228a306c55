// SPDX-License-Identifier: GPL-3.0-or-later
// Runs as values: a run notes the sample where it changes, the store keeps
// copies with colour slots of their own and counts their points, and a run
// gets a name that reads as its sample.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/sweep/Run.h"

namespace olvasti {
namespace {

const SampleParams kSi = MaterialConstants(Material::Si);
const SampleParams kGe = MaterialConstants(Material::Ge);

SweepPoint PointAt(std::uint64_t index) {
  SweepPoint point;
  point.Index = index;
  point.Point.T = 10.0 * static_cast<double>(index + 1);
  point.Type = ConductionType::NType;
  return point;
}

// A run of `points` points with the name given.
Run RunOf(std::size_t points, std::string name = "") {
  olvasti::Run run;
  run.Name = std::move(name);
  for (std::size_t i = 0; i < points; ++i) run.AddPoint(PointAt(i), {0, Material::Si, kSi});
  return run;
}

TEST(RunPoints, NotesTheSampleOnlyWhereItChanges) {
  olvasti::Run run;
  const RunSample si{0, Material::Si, kSi};
  const RunSample ge{0, Material::Ge, kGe};
  // The detail fields' constants of Si, no material chosen: another sample.
  const RunSample siByHand{0, std::nullopt, kSi};
  const std::vector<const RunSample*> order{&si, &si, &ge, &ge, &ge, &siByHand, &si};
  for (std::size_t i = 0; i < order.size(); ++i) run.AddPoint(PointAt(i), *order[i]);
  ASSERT_EQ(run.Points.size(), order.size());
  EXPECT_EQ(run.Points[3].T(), 40);
  EXPECT_EQ(run.Points[3].Type(), ConductionType::NType);
  // Each noted from the point where it came in, whatever FromIndex it carried.
  EXPECT_EQ(run.Samples, (std::vector<RunSample>{{0, Material::Si, kSi},
                                                 {2, Material::Ge, kGe},
                                                 {5, std::nullopt, kSi},
                                                 {6, Material::Si, kSi}}));
}

TEST(RunStore, KeepsACopyOfTheCurrentRun) {
  RunStore store;
  EXPECT_FALSE(store.KeepCurrent()) << "nothing kept from an empty current run";
  EXPECT_EQ(store.KeptRevision(), 0u);
  store.BeginCurrent(RunOf(3, "first"));
  ASSERT_EQ(store.KeepCurrent(), 0u);
  // The current run goes on; the kept copy does not follow it.
  store.Current().AddPoint(PointAt(3), {0, Material::Si, kSi});
  EXPECT_EQ(store.Current().Points.size(), 4u);
  EXPECT_EQ(store.KeptAt(0).Points.size(), 3u);
  EXPECT_EQ(store.KeptAt(0).Name, "first");
  store.ClearCurrent();
  EXPECT_TRUE(store.Current().Empty());
  EXPECT_EQ(store.Kept().size(), 1u);
}

// A kept run without a name gets the one its inputs give, so that its
// legend entry is never blank.
TEST(RunStore, KeptRunWithoutANameGetsTheDefault) {
  RunStore store;
  olvasti::Run run = RunOf(1);
  run.Record.SampleName = "Si";
  run.Record.Donors = {{"P", "1e15", "45"}};
  store.BeginCurrent(std::move(run));
  ASSERT_EQ(store.KeepCurrent(), 0u);
  EXPECT_EQ(store.KeptAt(0).Name, "Si P 1e15 (MB)");
}

TEST(RunStore, ColourSlotIsTheFirstFree) {
  RunStore store;
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(store.AddKept(RunOf(1, std::to_string(i))));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(store.KeptAt(static_cast<std::size_t>(i)).ColourSlot, i);
  // A removed run's slot goes to the next kept run, whatever slot it came with.
  store.RemoveKept(1);
  olvasti::Run fifth = RunOf(1, "4");
  fifth.ColourSlot = 3;
  ASSERT_EQ(store.AddKept(std::move(fifth)), 3u);
  EXPECT_EQ(store.KeptAt(3).ColourSlot, 1);
  EXPECT_EQ(store.KeptAt(1).Name, "2");
  // A slot the user gave is taken.
  store.SetColourSlot(0, 4);
  ASSERT_EQ(store.AddKept(RunOf(1)), 4u);
  EXPECT_EQ(store.KeptAt(4).ColourSlot, 0);
  ASSERT_EQ(store.AddKept(RunOf(1)), 5u);
  EXPECT_EQ(store.KeptAt(5).ColourSlot, 5);
}

TEST(RunStore, RenameShowRemove) {
  RunStore store;
  store.AddKept(RunOf(2, "a"));
  store.AddKept(RunOf(5, "b"));
  store.AddKept(RunOf(7, "c"));
  EXPECT_EQ(store.KeptPoints(), 14u);
  store.Rename(1, "Ge, 300 K");
  EXPECT_EQ(store.KeptAt(1).Name, "Ge, 300 K");
  EXPECT_TRUE(store.KeptAt(2).Visible);
  store.SetVisible(2, false);
  EXPECT_FALSE(store.KeptAt(2).Visible);
  // Hidden runs still hold their points.
  EXPECT_EQ(store.KeptPoints(), 14u);
  store.RemoveKept(0);
  ASSERT_EQ(store.Kept().size(), 2u);
  EXPECT_EQ(store.KeptAt(0).Name, "Ge, 300 K");
  EXPECT_EQ(store.KeptPoints(), 12u);
  store.RemoveAllKept();
  EXPECT_TRUE(store.Kept().empty());
  EXPECT_EQ(store.KeptPoints(), 0u);
}

// Every command on a run that is not there is refused the same way.
TEST(RunStore, RunOutOfRangeIsRefused) {
  RunStore store;
  store.AddKept(RunOf(1));
  const std::uint64_t revision = store.KeptRevision();
  EXPECT_THROW(store.RemoveKept(1), std::out_of_range);
  EXPECT_THROW(store.Rename(1, "x"), std::out_of_range);
  EXPECT_THROW(store.SetVisible(1, false), std::out_of_range);
  EXPECT_THROW(store.SetColourSlot(1, 2), std::out_of_range);
  EXPECT_EQ(store.Kept().size(), 1u);
  EXPECT_EQ(store.KeptRevision(), revision);
}

TEST(RunStore, KeepsAtMostTheLimit) {
  RunStore store;
  for (std::size_t i = 0; i < RunStore::kMostKept; ++i) ASSERT_EQ(store.AddKept(RunOf(1)), i);
  EXPECT_FALSE(store.AddKept(RunOf(1)));
  store.BeginCurrent(RunOf(2));
  const std::uint64_t revision = store.KeptRevision();
  EXPECT_FALSE(store.KeepCurrent());
  EXPECT_EQ(store.Kept().size(), RunStore::kMostKept);
  EXPECT_EQ(store.KeptRevision(), revision);
  // Every kept run has a colour of its own.
  std::vector<bool> used(RunStore::kMostKept);
  for (const olvasti::Run& run : store.Kept()) used.at(static_cast<std::size_t>(run.ColourSlot)) = true;
  EXPECT_EQ(std::count(used.begin(), used.end(), true), static_cast<long>(RunStore::kMostKept));
  store.RemoveKept(7);
  EXPECT_TRUE(store.KeepCurrent());
}

// A chart redraws its kept curves when the revision has moved: every change
// of the kept runs moves it, the current run's points do not.
// Measured sets take colour slots no kept run holds (and runs kept later
// none a set holds), at most kMostKept of them; each change moves the
// revision; an index not there is refused.
TEST(RunStore, MeasuredSetsShareTheColourSlots) {
  RunStore store;
  const olvasti::Run run;
  ASSERT_TRUE(store.AddKept(run));
  ASSERT_TRUE(store.AddMeasured(MeasuredSet{}));
  EXPECT_EQ(store.MeasuredAt(0).ColourSlot, 1);
  ASSERT_TRUE(store.AddKept(run));
  EXPECT_EQ(store.KeptAt(1).ColourSlot, 2);
  std::uint64_t revision = store.KeptRevision();
  const auto moved = [&] {
    const bool grew = store.KeptRevision() > revision;
    revision = store.KeptRevision();
    return grew;
  };
  store.SetMeasuredVisible(0, false);
  EXPECT_TRUE(moved());
  EXPECT_FALSE(store.MeasuredAt(0).Visible);
  store.SetMeasuredColourSlot(0, 9);
  EXPECT_TRUE(moved());
  store.RemoveMeasured(0);
  EXPECT_TRUE(moved());
  EXPECT_TRUE(store.Measured().empty());
  EXPECT_THROW(store.RemoveMeasured(0), std::out_of_range);
  EXPECT_THROW(store.SetMeasuredVisible(0, true), std::out_of_range);
  for (std::size_t i = 0; i < RunStore::kMostKept; ++i) ASSERT_TRUE(store.AddMeasured(MeasuredSet{}));
  EXPECT_FALSE(store.AddMeasured(MeasuredSet{}));
  store.RemoveAllMeasured();
  EXPECT_TRUE(moved());
  EXPECT_TRUE(store.Measured().empty());
  EXPECT_EQ(store.Kept().size(), std::size_t{2});
}

TEST(RunStore, RevisionGrowsAtEachChangeOfTheKeptRuns) {
  RunStore store;
  std::uint64_t last = store.KeptRevision();
  const auto grew = [&store, &last] {
    const bool moved = store.KeptRevision() > last;
    last = store.KeptRevision();
    return moved;
  };
  store.BeginCurrent(RunOf(2));
  store.Current().AddPoint(PointAt(2), {0, Material::Si, kSi});
  EXPECT_FALSE(grew());
  store.KeepCurrent();
  EXPECT_TRUE(grew());
  store.AddKept(RunOf(1));
  EXPECT_TRUE(grew());
  store.Rename(0, "x");
  EXPECT_TRUE(grew());
  store.SetVisible(0, false);
  EXPECT_TRUE(grew());
  store.SetColourSlot(0, 9);
  EXPECT_TRUE(grew());
  store.RemoveKept(1);
  EXPECT_TRUE(grew());
  store.ClearCurrent();
  EXPECT_FALSE(grew());
  store.RemoveAllKept();
  EXPECT_TRUE(grew());
}

struct NameCase {
  const char* name;
  CalculationInputs record;
  std::string expected;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

CalculationInputs Record(std::string sample, std::vector<ImpurityTexts> donors,
                         std::vector<ImpurityTexts> acceptors, Statistics statistics = Statistics::FermiDirac) {
  CalculationInputs record;
  record.SampleName = std::move(sample);
  record.Donors = std::move(donors);
  record.Acceptors = std::move(acceptors);
  record.CarrierStatistics = statistics;
  return record;
}

class DefaultRunNameOf : public ::testing::TestWithParam<NameCase> {};

TEST_P(DefaultRunNameOf, Record) { EXPECT_EQ(DefaultRunName(GetParam().record), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultRunNameOf,
    ::testing::Values(
        NameCase{"BothSides", Record("Si", {{"P", "1e15", "45"}}, {{"B", "1E+13", "45"}}), "Si P 1e15 / B 1e13 (FD)"},
        NameCase{"DonorsOnly", Record("Si", {{"P", "1.0E+15", "45"}, {"As", "2.5e14", "54"}}, {}),
                 "Si P 1e15 As 2.5e14 (FD)"},
        NameCase{"AcceptorsOnly", Record("Ge", {}, {{"Ga", "3e16", "11"}}), "Ge Ga 3e16 (FD)"},
        NameCase{"NoSpecies", Record("Si", {}, {}), "Si (FD)"},
        // A row of density 0 has no effect, and the name leaves it out;
        // here the whole donor side goes, and the separator with it.
        NameCase{"ZeroDensityLeftOut", Record("Si", {{"P", "0", "45"}}, {{"B", "1e13", "45"}, {"Al", "0", "57"}}),
                 "Si B 1e13 (FD)"},
        NameCase{"UnnamedSpeciesByRow", Record("Si", {{"P", "1e15", "45"}, {"", "2e15", "30"}}, {{"", "1e13", "45"}}),
                 "Si P 1e15 D2 2e15 / A1 1e13 (FD)"},
        NameCase{"NoSampleName", Record("", {{"P", "1e15", "45"}}, {}), "P 1e15 (FD)"},
        NameCase{"NoSampleNoSpecies", Record("", {}, {}), "(FD)"},
        NameCase{"Boltzmann", Record("Si", {{"P", "1e15", "45"}}, {{"B", "1e13", "45"}}, Statistics::Boltzmann),
                 "Si P 1e15 / B 1e13 (MB)"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

struct FileNameCase {
  const char* path;
  const char* name;
};

void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.path; }

class RunNameOfFileOf : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(RunNameOfFileOf, Path) { EXPECT_EQ(RunNameOfFile(GetParam().path), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Cases, RunNameOfFileOf,
                         ::testing::Values(FileNameCase{"dir/Si 1e15.n_p", "Si 1e15"},
                                           FileNameCase{"/a/b.c/Ge, 300 K.N_P", "Ge, 300 K"},
                                           FileNameCase{"試料.n_p", "試料"}, FileNameCase{"sample", "sample"},
                                           FileNameCase{"sample.n_p.bak", "sample.n_p.bak"},
                                           FileNameCase{"dir/.n_p", ".n_p"}, FileNameCase{"x.np", "x.np"},
                                           FileNameCase{"a.b.n_p", "a.b"}, FileNameCase{"dir/sample.txt", "sample.txt"}));

struct ShortCase {
  double value;
  const char* expected;
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.expected; }

class ShortNumberOf : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortNumberOf, Value) { EXPECT_EQ(ShortNumber(GetParam().value), GetParam().expected); }

// Three significant digits at most; plain between 0.01 and 999, else with
// an exponent and no "+" or leading zero in it.
INSTANTIATE_TEST_SUITE_P(Cases, ShortNumberOf,
                         ::testing::Values(ShortCase{0, "0"}, ShortCase{1e15, "1e15"}, ShortCase{1.5e15, "1.5e15"},
                                           ShortCase{1.23456e16, "1.23e16"}, ShortCase{2.25e-3, "2.25e-3"},
                                           ShortCase{45, "45"}, ShortCase{0.5, "0.5"}, ShortCase{0.01, "0.01"},
                                           ShortCase{999, "999"}, ShortCase{1000, "1e3"},
                                           ShortCase{1234, "1.23e3"}, ShortCase{9999, "1e4"},
                                           ShortCase{999.6, "1e3"}, ShortCase{9.996, "10"},
                                           ShortCase{0.009999, "0.01"}, ShortCase{-1.5e15, "-1.5e15"},
                                           ShortCase{9.999e15, "1e16"}, ShortCase{1e-300, "1e-300"}));

}  // namespace
}  // namespace olvasti
