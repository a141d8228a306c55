// SPDX-License-Identifier: GPL-3.0-or-later
// The material library: the shipped data against the built-in tables and
// against published intrinsic densities, and the refusals of its reader.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Tolerance.h"
#include "core/materials/MaterialLibrary.h"
#include "core/materials/MaterialTables.h"
#include "core/physics/Solver.h"
#include "core/text/NumberText.h"

namespace olvasti {
namespace {

// ---------------------------------------------------------------------------
// Si and Ge: the library's rows are the sample list's, to the bit, so that
// a run with either computes as it always did.

const LibraryMaterial& Library(std::string_view name) {
  const LibraryMaterial* m = FindMaterial(name);
  if (!m) throw std::runtime_error("no material " + std::string(name));
  return *m;
}

TEST(MaterialLibrary, SiliconAndGermaniumEqualTheBuiltInTables) {
  for (int kind = 0; kind < kMaterialCount; ++kind) {
    const LibraryMaterial& m = Library(MaterialNames[kind]);
    SCOPED_TRACE(m.Name);
    EXPECT_EQ(m.Sample, MaterialTable[kind]);
    EXPECT_EQ(m.MobilityModel, std::optional(static_cast<Material>(kind)));
    // The dopants are the species with a level, in the lists' order.
    std::vector<LibraryDopant> expected;
    for (int species = 0; species < kSpeciesCount; ++species) {
      if (const auto level = LookupDonorLevel(kind, species))
        expected.push_back({std::string(DonorSpecies[species]), true, StrToFloat(*level), ""});
    }
    for (int species = 0; species < kSpeciesCount; ++species) {
      if (const auto level = LookupAcceptorLevel(kind, species))
        expected.push_back({std::string(AcceptorSpecies[species]), false, StrToFloat(*level), ""});
    }
    ASSERT_EQ(m.Dopants.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(m.Dopants[i].Name, expected[i].Name) << i;
      EXPECT_EQ(m.Dopants[i].Donor, expected[i].Donor) << i;
      EXPECT_EQ(m.Dopants[i].LevelMeV, expected[i].LevelMeV) << m.Dopants[i].Name;
    }
  }
}

TEST(MaterialLibrary, EveryNumberNamesItsSourceAndOnlySiliconAndGermaniumHaveMobility) {
  const auto& materials = BuiltInMaterials();
  ASSERT_FALSE(materials.empty());
  for (const LibraryMaterial& m : materials) {
    SCOPED_TRACE(m.Name);
    EXPECT_FALSE(m.Source.empty());
    EXPECT_GT(m.Permittivity, 1);
    for (const LibraryDopant& d : m.Dopants) EXPECT_FALSE(d.Source.empty()) << d.Name;
    const bool silicon = m.Name.starts_with("Si");
    if (silicon) EXPECT_EQ(m.MobilityModel, Material::Si);
    else if (m.Name == "Ge") EXPECT_EQ(m.MobilityModel, Material::Ge);
    else EXPECT_FALSE(m.MobilityModel);
  }
  EXPECT_EQ(FindMaterial("si"), nullptr);  // names are matched exactly
  EXPECT_EQ(FindMaterial(""), nullptr);
}

// 4H-SiC's nitrogen sits on two sites with two levels, the hexagonal one the shallower.
TEST(MaterialLibrary, SiliconCarbideNitrogenHasTwoSites) {
  const LibraryMaterial& sic = Library("4H-SiC");
  std::vector<double> nitrogen;
  for (const LibraryDopant& d : sic.Dopants)
    if (d.Donor && d.Name.starts_with("N ")) nitrogen.push_back(d.LevelMeV);
  ASSERT_EQ(nitrogen.size(), 2u);
  EXPECT_LT(nitrogen[0], nitrogen[1]);
}

// ---------------------------------------------------------------------------
// ni(300 K) of an undoped sample under the program's own model (n p does not
// depend on where the bisection leaves EF), against the published value.

double IntrinsicDensity(const SampleParams& sample, double T) {
  const CarrierPoint point = SolveFermiLevel(T, sample, {}, {});
  return std::sqrt(point.n * point.p) * phys::PerM3ToPerCm3;
}

struct IntrinsicCase {
  std::string_view Material;
  double Published;  // cm^-3 at 300 K
  double Low, High;  // what the library's constants must give
};

class IntrinsicDensity300 : public ::testing::TestWithParam<IntrinsicCase> {};

TEST_P(IntrinsicDensity300, AgreesWithThePublishedValue) {
  const IntrinsicCase& c = GetParam();
  const double ni = IntrinsicDensity(Library(c.Material).Sample, 300);
  std::printf("[ ni(300 K) ] %-16s ours %.3g, published %.3g cm^-3\n", std::string(c.Material).c_str(), ni,
              c.Published);
  EXPECT_GE(ni, c.Low);
  EXPECT_LE(ni, c.High);
}

// The wide-gap materials' ni is exp(-Eg/2kT) of a gap near 3.3 eV: 0.01 eV
// of the gap moves it by 20 %, so their bounds are a factor of 2.
INSTANTIATE_TEST_SUITE_P(
    MaterialLibrary, IntrinsicDensity300,
    ::testing::Values(
        // The program's silicon: its hole mass 0.55 gives 6.2e9 against 1.0e10
        // (Sproul and Green, J. Appl. Phys. 70, 846 (1991)); kept as it was.
        IntrinsicCase{"Si", 1.0e10, 6.15e9, 6.25e9},
        // Green (1990)'s masses: within 10 % of Sproul and Green's 1.0e10.
        IntrinsicCase{"Si (Green 1990)", 1.0e10, 0.9e10, 1.1e10},
        // Sze and Ng (2007), Appendix G: 2.0e13 (the model's masses give 1.7e13).
        IntrinsicCase{"Ge", 2.0e13, 1.6e13, 2.4e13},
        // Sze and Ng (2007), Appendix G: 2.1e6.
        IntrinsicCase{"GaAs", 2.1e6, 2.0e6, 2.4e6},
        // Levinshtein, Rumyantsev and Shur (eds.), vol. 1 (1996): 1.3e7 and 2e16.
        IntrinsicCase{"InP", 1.3e7, 1.0e7, 1.6e7},
        IntrinsicCase{"InSb", 2e16, 1.6e16, 2.4e16},
        // sqrt(Nc Nv) exp(-Eg/2kT) of Levinshtein et al. (2001)'s Nc, Nv and
        // Eg(300 K): GaN 2.3e18, 4.6e19, 3.39 eV; 4H-SiC 1.7e19, 2.5e19, 3.23 eV.
        IntrinsicCase{"GaN (wurtzite)", 3.1e-10, 1.55e-10, 6.2e-10},
        IntrinsicCase{"4H-SiC", 1.4e-8, 0.7e-8, 2.8e-8}),
    [](const auto& info) {
      std::string name;
      for (char c : info.param.Material)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

// ---------------------------------------------------------------------------
// The reader's refusals: each names the file, the line and what is at fault.

// A file of one material, `field` written as `value` (or left out when
// `value` is empty); each field on a line of its own.
std::string OneMaterial(std::string_view field = "", std::string_view value = "") {
  const std::vector<std::pair<std::string_view, std::string_view>> fields = {
      {"name", "\"X\""},           {"Eg0_eV", "1.1"},   {"alpha_1e-4eV_K", "4"}, {"beta_K", "600"},
      {"me_m0", "0.3"},            {"mh_m0", "0.5"},    {"valleys", "6"},        {"permittivity", "11.9"},
      {"mobility", "\"none\""},    {"source", "\"S\""},
      {"donors", "[\n{\"name\": \"P\", \"level_meV\": 45, \"source\": \"S\"}\n]"},
      {"acceptors", "[]"}};
  std::string text = "{\n\"materials\": [\n{\n";  // the material's object opens on line 3
  bool first = true;
  for (const auto& [key, standard] : fields) {
    std::string_view v = key == field ? value : standard;
    if (key == field && value.empty()) continue;
    if (!first) text += ",\n";
    first = false;
    text += "\"" + std::string(key) + "\": " + std::string(v);
  }
  if (field == "extra") text += ",\n\"colour\": \"red\"";
  if (field == "gapNarrowing") text += ",\n\"gapNarrowing\": " + std::string(value);
  text += "\n}\n]\n}\n";
  return text;
}

TEST(MaterialLibraryParse, ReadsAWellFormedFile) {
  const auto read = ParseMaterialLibrary(OneMaterial(), "mine.json");
  ASSERT_TRUE(std::holds_alternative<std::vector<LibraryMaterial>>(read)) << std::get<Message>(read).Format();
  const auto& materials = std::get<std::vector<LibraryMaterial>>(read);
  ASSERT_EQ(materials.size(), 1u);
  EXPECT_EQ(materials[0].Sample, (SampleParams{1.1, 4, 600, 0.3, 0.5, 6}));
  EXPECT_EQ(materials[0].Permittivity, 11.9);
  EXPECT_FALSE(materials[0].MobilityModel);
  ASSERT_EQ(materials[0].Dopants.size(), 1u);
  EXPECT_EQ(materials[0].Dopants[0], (LibraryDopant{"P", true, 45, "S"}));
  EXPECT_FALSE(materials[0].GapNarrowing);
}

TEST(MaterialLibraryParse, ReadsAGapNarrowingLaw) {
  const auto read = ParseMaterialLibrary(
      OneMaterial("gapNarrowing", "{\"model\": \"Jain-Roulston\", \"n_meV\": [1, 2, 3], \"p_meV\": [4, 5, 6.5], "
                                  "\"source\": \"JR\"}"),
      "mine.json");
  ASSERT_TRUE(std::holds_alternative<std::vector<LibraryMaterial>>(read)) << std::get<Message>(read).Format();
  const GapNarrowingLaw law = *std::get<std::vector<LibraryMaterial>>(read)[0].GapNarrowing;
  EXPECT_EQ(law, (GapNarrowingLaw{GapNarrowingLaw::Model::JainRoulston, {1, 2, 3}, {4, 5, 6.5}, "JR"}));
  // The silicons take Slotboom and de Graaff's law; the materials without a
  // published law have none.
  for (const char* name : {"Si", "Si (Green 1990)"})
    EXPECT_EQ(FindMaterial(name)->GapNarrowing->Kind, GapNarrowingLaw::Model::SlotboomDeGraaff) << name;
  for (const char* name : {"Ge", "GaAs"})
    EXPECT_EQ(FindMaterial(name)->GapNarrowing->Kind, GapNarrowingLaw::Model::JainRoulston) << name;
  for (const char* name : {"InP", "GaN (wurtzite)", "4H-SiC", "InSb"}) EXPECT_FALSE(FindMaterial(name)->GapNarrowing) << name;
}

struct RefusalCase {
  std::string_view Title;
  std::string Text;
  std::string Expected;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Title; }

class MaterialLibraryRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MaterialLibraryRefusal, NamesFileLineAndField) {
  const auto read = ParseMaterialLibrary(GetParam().Text, "mine.json");
  ASSERT_TRUE(std::holds_alternative<Message>(read)) << GetParam().Title;
  EXPECT_EQ(std::get<Message>(read).Format(), GetParam().Expected);
}

// Line numbers of OneMaterial: 3 the material's "{", 4 name, 5 Eg0_eV, 6 alpha,
// 7 beta, 8 me, 9 mh, 10 valleys, 11 permittivity, 12 mobility, 13 source,
// 14 donors "[", 15 the donor, 17 acceptors, 18 a field after them.
INSTANTIATE_TEST_SUITE_P(
    MaterialLibrary, MaterialLibraryRefusal,
    ::testing::Values(
        RefusalCase{"syntax", "{\n\"materials\": [\n{\"name\": \"X\",,}\n]\n}",
                    "mine.json の 3 行目は JSON として読めません。"},
        RefusalCase{"unterminated", "{\n\"materials\": [\n", "mine.json の 3 行目は JSON として読めません。"},
        RefusalCase{"no list", "{\n\"about\": \"x\"\n}", "mine.json の 1 行目: 材料の一覧 materials（[ ]）がありません。"},
        RefusalCase{"list not a list", "{\n\"materials\": {}\n}",
                    "mine.json の 2 行目: 材料の一覧 materials（[ ]）がありません。"},
        RefusalCase{"material not an object", "{\"materials\": [\n1\n]}",
                    "mine.json の 2 行目: #1 が { } で囲んだ項目になっていません。"},
        RefusalCase{"missing mass", OneMaterial("mh_m0"), "mine.json の 3 行目: X に欄 mh_m0 がありません。"},
        RefusalCase{"missing name", OneMaterial("name"), "mine.json の 3 行目: #1 に欄 name がありません。"},
        RefusalCase{"unknown field", OneMaterial("extra"),
                    "mine.json の 18 行目: X の欄 colour は読めない欄なので、消すか名前を直してください。"},
        RefusalCase{"mass a text", OneMaterial("me_m0", "\"0.3\""),
                    "mine.json の 8 行目: X の欄 me_m0 が有限の数ではありません。"},
        RefusalCase{"mass zero", OneMaterial("mh_m0", "0"),
                    "mine.json の 9 行目: X の欄 mh_m0 が 0 以下なので、0 より大きくしてください。"},
        RefusalCase{"negative mass", OneMaterial("me_m0", "-0.3"),
                    "mine.json の 8 行目: X の欄 me_m0 が 0 以下なので、0 より大きくしてください。"},
        RefusalCase{"negative alpha", OneMaterial("alpha_1e-4eV_K", "-4"),
                    "mine.json の 6 行目: X の欄 alpha_1e-4eV_K が負なので、0 以上にしてください。"},
        RefusalCase{"fractional valleys", OneMaterial("valleys", "2.5"),
                    "mine.json の 10 行目: X の欄 valleys が 1 以上の整数ではありません。"},
        RefusalCase{"zero permittivity", OneMaterial("permittivity", "0"),
                    "mine.json の 11 行目: X の欄 permittivity が 0 以下なので、0 より大きくしてください。"},
        RefusalCase{"unknown mobility", OneMaterial("mobility", "\"GaAs\""),
                    "mine.json の 12 行目: X の欄 mobility の GaAs は Si, Ge, none のどれでもありません。"},
        RefusalCase{"empty source", OneMaterial("source", "\"\""),
                    "mine.json の 13 行目: X の欄 source が空でない文字列ではありません。"},
        RefusalCase{"donors not a list", OneMaterial("donors", "{}"),
                    "mine.json の 14 行目: X の欄 donors が一覧（[ ]）ではありません。"},
        RefusalCase{"negative level",
                    OneMaterial("donors", "[\n{\"name\": \"P\",\n\"level_meV\": -45, \"source\": \"S\"}\n]"),
                    "mine.json の 16 行目: X donors[1] の欄 level_meV が負なので、0 以上にしてください。"},
        RefusalCase{"dopant without source", OneMaterial("acceptors", "[\n{\"name\": \"B\", \"level_meV\": 45}]"),
                    "mine.json の 18 行目: X acceptors[1] に欄 source がありません。"},
        RefusalCase{"narrowing model unknown", OneMaterial("gapNarrowing", "{\"model\": \"Klaassen\", \"source\": \"S\"}"),
                    "mine.json の 18 行目: X の欄 gapNarrowing の model Klaassen は Slotboom-de Graaff, Jain-Roulston "
                    "のどちらでもありません。"},
        RefusalCase{"narrowing without model", OneMaterial("gapNarrowing", "{\"source\": \"S\"}"),
                    "mine.json の 18 行目: X gapNarrowing に欄 model がありません。"},
        RefusalCase{"narrowing coefficients short",
                    OneMaterial("gapNarrowing", "{\"model\": \"Jain-Roulston\", \"n_meV\": [1, 2], "
                                                "\"p_meV\": [1, 2, 3], \"source\": \"S\"}"),
                    "mine.json の 18 行目: X gapNarrowing の欄 n_meV が 3 つの有限の数 [A, B, C] の一覧ではありません。"},
        RefusalCase{"narrowing without source",
                    OneMaterial("gapNarrowing", "{\"model\": \"Slotboom-de Graaff\"}"),
                    "mine.json の 18 行目: X gapNarrowing に欄 source がありません。"},
        RefusalCase{"narrowing with coefficients it does not take",
                    OneMaterial("gapNarrowing", "{\"model\": \"Slotboom-de Graaff\", \"n_meV\": [1, 2, 3], "
                                                "\"source\": \"S\"}"),
                    "mine.json の 18 行目: X gapNarrowing の欄 n_meV は読めない欄なので、消すか名前を直してください。"},
        RefusalCase{"duplicate name",
                    "{\"materials\": [\n" + OneMaterial().substr(17, OneMaterial().size() - 17 - 5) + ",\n" +
                        OneMaterial().substr(17, OneMaterial().size() - 17 - 5) + "\n]}",
                    "mine.json の 19 行目: 材料の名前 X は前にもあります。"}),
    [](const auto& info) {
      std::string name;
      for (char c : info.param.Title) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// ---------------------------------------------------------------------------
// The user's files: written as the reader reads them, checked by its rules,
// and merged after the built-in library without overriding anything.

LibraryMaterial UserMaterial(std::string name, double eg0 = 1.5) {
  LibraryMaterial m;
  m.Name = std::move(name);
  m.Sample = {eg0, 5.405, 204, 0.067, 0.5, 1};
  m.Permittivity = 12.9;
  m.Dopants = {{"Si", true, 5.8, "a donor's source"}, {"Zn", false, 31, "an acceptor's source"}};
  m.Source = "the material's source";
  return m;
}

// Every built-in material, written and read back, is itself: a user file
// made by duplicating one keeps every number to the bit.
TEST(MaterialLibraryText, ReadsBackToTheSameMaterials) {
  const auto read = ParseMaterialLibrary(MaterialLibraryText(BuiltInMaterials()), "copy.json");
  ASSERT_TRUE(std::holds_alternative<std::vector<LibraryMaterial>>(read)) << std::get<Message>(read).Format();
  EXPECT_EQ(std::get<std::vector<LibraryMaterial>>(read), BuiltInMaterials());
}

TEST(MaterialLibraryText, CheckUsesTheReadersRules) {
  EXPECT_FALSE(CheckLibraryMaterial(UserMaterial("Mine"), "mine.json"));
  LibraryMaterial m = UserMaterial("Mine");
  m.Sample.Mc = 2.5;
  const std::optional<Message> refused = CheckLibraryMaterial(m, "mine.json");
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->Format().find("Mine の欄 valleys が 1 以上の整数ではありません。"), std::string::npos)
      << refused->Format();
  m = UserMaterial("");
  ASSERT_TRUE(CheckLibraryMaterial(m, "mine.json"));
  m = UserMaterial("Mine", NAN);  // written null: not a finite number
  ASSERT_TRUE(CheckLibraryMaterial(m, "mine.json"));
  EXPECT_NE(CheckLibraryMaterial(m, "mine.json")->Format().find("Eg0_eV が有限の数ではありません"), std::string::npos);
}

TEST(MergeMaterials, SiliconAndGermaniumFirstThenTheRestThenTheUsers) {
  const MergedMaterials merged =
      MergeMaterials(BuiltInMaterials(), {{"a.json", {UserMaterial("A1"), UserMaterial("A2")}},
                                          {"b.json", {UserMaterial("B1")}}});
  std::vector<std::string> names;
  for (const LibraryMaterial& m : merged.Materials) names.push_back(m.Name);
  ASSERT_EQ(merged.BuiltInCount, BuiltInMaterials().size());
  ASSERT_EQ(names.size(), merged.BuiltInCount + 3);
  EXPECT_EQ(names[0], "Si");
  EXPECT_EQ(names[1], "Ge");
  EXPECT_EQ(names[2], "Si (Green 1990)");
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()), (std::vector<std::string>{"A1", "A2", "B1"}));
  EXPECT_EQ(merged.FileOf, (std::vector<std::size_t>{0, 0, 1}));
  EXPECT_TRUE(merged.Refusals.empty());
}

// A user's Si is refused and the built-in one stays; of two user files
// naming one material, the first wins; the other materials of both load.
TEST(MergeMaterials, TakesNoNameTwice) {
  LibraryMaterial fakeSilicon = UserMaterial("Si", 9);
  const MergedMaterials merged = MergeMaterials(
      BuiltInMaterials(), {{"a.json", {fakeSilicon, UserMaterial("Mine", 1)}},
                           {"b.json", {UserMaterial("Mine", 2), UserMaterial("Other")}}});
  ASSERT_EQ(merged.Materials.size(), merged.BuiltInCount + 2);
  EXPECT_EQ(merged.Materials[0].Sample, MaterialTable[int(Material::Si)]);
  EXPECT_EQ(merged.Materials[merged.BuiltInCount].Name, "Mine");
  EXPECT_EQ(merged.Materials[merged.BuiltInCount].Sample.Eg0, 1);
  EXPECT_EQ(merged.Materials[merged.BuiltInCount + 1].Name, "Other");
  EXPECT_EQ(merged.FileOf, (std::vector<std::size_t>{0, 1}));
  ASSERT_EQ(merged.Refusals.size(), 2u);
  EXPECT_EQ(merged.Refusals[0].Format(), "a.json の材料 Si は組み込みの材料と同じ名前なので、読み込みません。");
  EXPECT_EQ(merged.Refusals[1].Format(), "b.json の材料 Mine は a.json にもあるので、読み込みません。");
}

}  // namespace
}  // namespace olvasti
