// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "Tolerance.h"
#include "core/materials/MaterialLibrary.h"
#include "core/physics/HeavyDoping.h"
#include "core/physics/Ionisation.h"
#include "core/physics/Solver.h"
#include "core/sweep/FileRun.h"
#include "core/sweep/HeavyDopingInputs.h"
#include "core/npfile/CalculationInputs.h"
#include "core/text/NumberText.h"

namespace olvasti {
namespace {

using test::Near;
using test::Within;

// A run of one dopant in `material` at 300 K, read as a file would be.
CalculationInputs OneDopant(const char* material, const char* name, bool donor, double density,
                            double levelMeV, bool levelLowering) {
  CalculationInputs in;
  in.SampleName = material;
  in.Sample = FindMaterial(material)->Sample;
  const ImpurityTexts row{name, DensityText(density), FieldText(levelMeV)};
  (donor ? in.Donors : in.Acceptors).push_back(row);
  in.Range = {300, 301, 1};
  in.CarrierStatistics = Statistics::FermiDirac;
  in.Doping.LevelLowering = levelLowering;
  return in;
}

SweepInputs Prepared(const CalculationInputs& in) {
  auto run = PrepareRun(in, "t");
  EXPECT_TRUE(std::holds_alternative<Run>(run));
  return std::get<Run>(run).Inputs;
}

// The ionised share of the one dopant at T.
double IonisedShare(const SweepInputs& in, double T) {
  const CarrierPoint point = SolveFermiLevel(T, in.Sample, in.Donors, in.Acceptors, in.CarrierStatistics);
  double donor = 0, acceptor = 0;
  IonisedFractions(point, in.Donors, in.Acceptors, {&donor, 1}, {&acceptor, 1});
  return in.Donors.empty() ? acceptor : donor;
}

// Altermatt, Schenk and Heiser, J. Appl. Phys. 100, 113715 (2006): the
// ionised share at 300 K against the doping, with its minimum near
// 1e18-3e18 cm^-3. The published values are their simplified model
// (table III) evaluated independently of this program (a Python bisection
// of the neutrality with a numerical F1/2, Green's masses, the typed levels
// 45, 54, 45 meV); their figure shows the same curves.
struct AltermattCase {
  const char* name;
  const char* dopant;
  bool donor;
  double levelMeV;
  double density;
  double published;
};
void PrintTo(const AltermattCase& c, std::ostream* os) { *os << c.name; }

class AltermattShare : public ::testing::TestWithParam<AltermattCase> {};

TEST_P(AltermattShare, FollowsThePublishedCurveAt300K) {
  const AltermattCase& c = GetParam();
  const SweepInputs in = Prepared(OneDopant("Si (Green 1990)", c.dopant, c.donor, c.density, c.levelMeV, true));
  EXPECT_TRUE(Within(IonisedShare(in, 300), c.published, 0.05));
}

INSTANTIATE_TEST_SUITE_P(
    SiliconPAsB, AltermattShare,
    ::testing::Values(AltermattCase{"P1e17", "P", true, 45, 1e17, 0.963},
                      AltermattCase{"P1e18", "P", true, 45, 1e18, 0.808},
                      AltermattCase{"P3e18", "P", true, 45, 3e18, 0.800},
                      AltermattCase{"P1e19", "P", true, 45, 1e19, 0.898},
                      AltermattCase{"P1e20", "P", true, 45, 1e20, 0.999},
                      AltermattCase{"As1e17", "As", true, 54, 1e17, 0.950},
                      AltermattCase{"As1e18", "As", true, 54, 1e18, 0.767},
                      AltermattCase{"As3e18", "As", true, 54, 3e18, 0.729},
                      AltermattCase{"As1e19", "As", true, 54, 1e19, 0.795},
                      AltermattCase{"As1e20", "As", true, 54, 1e20, 0.988},
                      AltermattCase{"B1e17", "B", false, 45, 1e17, 0.938},
                      AltermattCase{"B1e18", "B", false, 45, 1e18, 0.784},
                      AltermattCase{"B3e18", "B", false, 45, 3e18, 0.770},
                      AltermattCase{"B1e19", "B", false, 45, 1e19, 0.924},
                      AltermattCase{"B1e20", "B", false, 45, 1e20, 0.999}),
    [](const auto& info) { return std::string(info.param.name); });

// Si:P 2e20 is metallic: with level lowering nearly every donor is ionised
// at 300 K and the electrons stay free at 10 K; without it the fixed level
// keeps EF below Ec and most donors neutral, as before.
TEST(LevelLowering, HeavySiliconPIsMetallic) {
  const SweepInputs lowered = Prepared(OneDopant("Si (Green 1990)", "P", true, 2e20, 45, true));
  EXPECT_GE(IonisedShare(lowered, 300), 0.95);
  const CarrierPoint cold =
      SolveFermiLevel(10, lowered.Sample, lowered.Donors, lowered.Acceptors, lowered.CarrierStatistics);
  EXPECT_TRUE(Near(cold.n * phys::PerM3ToPerCm3, 2e20, 0.05));

  const SweepInputs fixed = Prepared(OneDopant("Si (Green 1990)", "P", true, 2e20, 45, false));
  EXPECT_EQ(fixed.Donors, (std::vector<Impurity>{{2e20, 45}}));
  EXPECT_LT(IonisedShare(fixed, 300), 0.2);
  const CarrierPoint frozen =
      SolveFermiLevel(10, fixed.Sample, fixed.Donors, fixed.Acceptors, fixed.CarrierStatistics);
  EXPECT_LT(frozen.n * phys::PerM3ToPerCm3, 1e-9 * 2e20);
}

// The Altermatt parameters go to silicon's P, As and B only; any other
// species, or any species of another material, gets Pearson-Bardeen and Mott.
TEST(LevelLowering, ChoosesTheModelBySampleAndName) {
  const double N = 1e18;
  const Impurity altermatt = AltermattLowered({N, 45}, *AltermattSiliconDopant("P", true), N);
  EXPECT_EQ(Prepared(OneDopant("Si", "P", true, N, 45, true)).Donors.front(), altermatt);
  EXPECT_EQ(Prepared(OneDopant("Si (Green 1990)", "P", true, N, 45, true)).Donors.front(), altermatt);
  EXPECT_FALSE(AltermattSiliconDopant("P", false));
  EXPECT_FALSE(AltermattSiliconDopant("B", true));
  // Silicon's unnamed 45 meV donor: Pearson and Bardeen's alpha = 3.1e-8 eV cm.
  const Impurity unnamed = Prepared(OneDopant("Si", "D1", true, N, 45, true)).Donors.front();
  EXPECT_TRUE(Within(unnamed.Level, 45 - 3.1e-8 * 1e6 * 1e3, 1e-9));
  EXPECT_EQ(unnamed.AlwaysIonised, 0);
  // Germanium's P at 1e18 is above its Mott density (about 1e17): all ionised.
  const SweepInputs ge = Prepared(OneDopant("Ge", "P", true, N, 12, true));
  EXPECT_EQ(ge.Donors.front().AlwaysIonised, 1);
  const CarrierPoint cold = SolveFermiLevel(10, ge.Sample, ge.Donors, ge.Acceptors, ge.CarrierStatistics);
  EXPECT_TRUE(Near(cold.n * phys::PerM3ToPerCm3, N, 1e-6));
}

// The Mott density from the hydrogenic radius: Si:P near the measured
// 3.7e18 cm^-3 (Mott 1968); Ge:As of the order of 1e17, where germanium
// turns metallic.
TEST(LevelLowering, MottDensityOfSiliconAndGermanium) {
  EXPECT_TRUE(Near(MottDensity(45, 0.33), 3.7e18, 0.2));
  EXPECT_TRUE(Near(EffectiveBohrRadius(45, 0.33), 1.6e-7, 0.02));
  EXPECT_GT(MottDensity(13, 0.22), 5e16);
  EXPECT_LT(MottDensity(13, 0.22), 5e17);
}

// The density that counts is the whole of the kind: a light P beside heavy
// As sits in the same metallic impurity band.
TEST(LevelLowering, CountsTheWholeKind) {
  std::vector<Impurity> donors{{1e15, 45}, {1e20, 54}};
  std::vector<Impurity> acceptors;
  const std::string_view names[] = {"P", "As"};
  LowerLevels(donors, acceptors, names, {}, FindMaterial("Si")->Sample, true);
  EXPECT_EQ(donors[0], AltermattLowered({1e15, 45}, *AltermattSiliconDopant("P", true), 1e15 + 1e20));
  EXPECT_GT(donors[0].AlwaysIonised, 0.99);
}

// Slotboom and de Graaff (1976): 9 meV [ln(N/1e17) + sqrt(ln^2(N/1e17) + 0.5)],
// 6.4, 42, 83 and 125 meV a decade apart; at 1e19 within the 60-90 meV that
// the published models of silicon give.
struct NarrowingCase {
  double Density;  // cm^-3
  double MeV;
};

void PrintTo(const NarrowingCase& c, std::ostream* os) { *os << c.Density; }

class SlotboomNarrowing : public ::testing::TestWithParam<NarrowingCase> {};

TEST_P(SlotboomNarrowing, FollowsThePublishedLaw) {
  EXPECT_TRUE(Near(SlotboomGapNarrowing(GetParam().Density), GetParam().MeV, 0.1));
}

INSTANTIATE_TEST_SUITE_P(HeavyDoping, SlotboomNarrowing,
                         ::testing::Values(NarrowingCase{1e17, 6.36}, NarrowingCase{1e18, 42.40},
                                           NarrowingCase{1e19, 83.38}, NarrowingCase{1e20, 124.66},
                                           NarrowingCase{0, 0}));

// A run with gap narrowing: the gap at every point is narrowed by the law of
// the library's material, of the donors and acceptors of the run; Eg_eV
// gives the gap in force. Without the option, not a bit changes.
TEST(GapNarrowing, NarrowsTheGapOfTheRun) {
  CalculationInputs in = OneDopant("Si", "P", true, 1e19, 45, false);
  in.Acceptors.push_back({"B", "1E+17", "45"});
  const SweepInputs plain = Prepared(in);
  EXPECT_EQ(plain.Sample.GapNarrowing, 0);
  in.Doping.GapNarrowing = true;
  const SweepInputs narrowed = Prepared(in);
  const double expected = SlotboomGapNarrowing(1e19 + 1e17) * 1e-3;
  EXPECT_TRUE(Near(expected, 0.0836, 0.005));
  EXPECT_EQ(narrowed.Sample.GapNarrowing, expected);
  for (const double T : {10.0, 300.0, 600.0}) {
    const double gap = static_cast<double>(BandGap(plain.Sample, T) - BandGap(narrowed.Sample, T)) * phys::JouleToEV;
    EXPECT_TRUE(Near(gap, expected, 1e-12)) << T;
  }
  EXPECT_FALSE(MissingNarrowingNote(in, FindMaterial("Si")));
}

// Jain and Roulston: the coefficients of the majority kind, of its density.
TEST(GapNarrowing, JainRoulstonTakesTheMajorityKind) {
  const GapNarrowingLaw& law = *FindMaterial("GaAs")->GapNarrowing;
  ASSERT_EQ(law.Kind, GapNarrowingLaw::Model::JainRoulston);
  EXPECT_EQ(GapNarrowing(law, 1e18, 1e17), JainRoulstonGapNarrowing(law.NType, 1e18));
  EXPECT_EQ(GapNarrowing(law, 1e17, 1e18), JainRoulstonGapNarrowing(law.PType, 1e18));
  // At 1e18 each term is its coefficient.
  EXPECT_TRUE(Near(JainRoulstonGapNarrowing(law.PType, 1e18), law.PType.A + law.PType.B + law.PType.C, 1e-9));
  EXPECT_EQ(JainRoulstonGapNarrowing(law.NType, 0), 0);
}

// A material without a law keeps its gap, and the run says so.
TEST(GapNarrowing, MaterialWithoutALawIsNamed) {
  for (const char* name : {"InP", "Unknown"}) {
    CalculationInputs in = OneDopant("GaAs", "Si", true, 1e18, 5.8, false);
    in.SampleName = name;
    in.Doping.GapNarrowing = true;
    EXPECT_EQ(Prepared(in).Sample.GapNarrowing, 0) << name;
    const std::optional<Message> note = MissingNarrowingNote(in, FindMaterial(name));
    ASSERT_TRUE(note) << name;
    EXPECT_EQ(note->Format(), "試料 \"" + std::string(name) + "\" には禁制帯幅縮小のモデルがないので、禁制帯幅は縮めずに計算しました。");
  }
}

// The notes after a run: the Mott warning only with fixed levels.
TEST(GapNarrowing, NotesOfARunAboveTheMottDensity) {
  CalculationInputs in = OneDopant("Si", "P", true, 2e20, 45, false);
  RunModelNotes notes = NotesOfRun(in, FindMaterial("Si"), in.Sample, Prepared(in));
  EXPECT_TRUE(notes.AboveMott);
  ASSERT_EQ(notes.Notes.size(), 1u);
  in.Doping.LevelLowering = true;
  notes = NotesOfRun(in, FindMaterial("Si"), in.Sample, Prepared(in));
  EXPECT_FALSE(notes.AboveMott);
  EXPECT_TRUE(notes.Notes.empty());
}

}  // namespace
}  // namespace olvasti
