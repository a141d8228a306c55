// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/materials/MaterialTables.h"
#include "core/text/NumberText.h"

namespace olvasti {
namespace {

// ---------------------------------------------------------------------------
// Material rows.

TEST(LookupMaterial, SiliconRow) {
  const auto row = LookupMaterial(int(Material::Si));
  ASSERT_TRUE(row);
  EXPECT_EQ(*row, (SampleParams{1.17, 4.73, 636, 0.33, 0.55, 6}));
}

TEST(LookupMaterial, GermaniumRow) {
  const auto row = LookupMaterial(int(Material::Ge));
  ASSERT_TRUE(row);
  EXPECT_EQ(*row, (SampleParams{0.7437, 4.774, 235, 0.22, 0.29, 4}));
}

class NoMaterial : public ::testing::TestWithParam<int> {};

TEST_P(NoMaterial, NoLookupYieldsAnything) {
  const int kind = GetParam();
  EXPECT_FALSE(LookupMaterial(kind));
  for (int species = 0; species < kSpeciesCount; ++species) {
    EXPECT_FALSE(LookupDonorLevel(kind, species)) << species;
    EXPECT_FALSE(LookupAcceptorLevel(kind, species)) << species;
  }
}

INSTANTIATE_TEST_SUITE_P(DataTables, NoMaterial, ::testing::Values(-1, 2, 3, -2147483647 - 1, 2147483647));

// The detail fields show each row in the 15-digit general form.
TEST(MaterialTable, RowsShowAsTyped) {
  const auto show = [](const SampleParams& s) {
    return FormatGeneral15(s.Eg0) + " " + FormatGeneral15(s.Alpha) + " " + FormatGeneral15(s.Beta) + " " +
           FormatGeneral15(s.MeRatio) + " " + FormatGeneral15(s.MhRatio) + " " + FormatGeneral15(s.Mc);
  };
  EXPECT_EQ(show(MaterialConstants(Material::Si)), "1.17 4.73 636 0.33 0.55 6");
  EXPECT_EQ(show(MaterialConstants(Material::Ge)), "0.7437 4.774 235 0.22 0.29 4");
}

TEST(MaterialTable, ListItems) {
  EXPECT_EQ(MaterialNames[int(Material::Si)], "Si");
  EXPECT_EQ(MaterialNames[int(Material::Ge)], "Ge");
}

// ---------------------------------------------------------------------------
// Level cells: every valid cell, and the empty ones.

enum class TKind { Donor, Acceptor };

struct LevelCase {
  TKind kind;
  int material;
  int species;
  std::optional<std::string_view> level;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << (c.kind == TKind::Donor ? "donor" : "acceptor") << " material " << c.material << " species "
      << c.species << " -> " << (c.level ? std::string(*c.level) : std::string("nothing"));
}

class LevelLookup : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelLookup, GivesTheCell) {
  const LevelCase& c = GetParam();
  const auto got = c.kind == TKind::Donor ? LookupDonorLevel(c.material, c.species)
                                          : LookupAcceptorLevel(c.material, c.species);
  EXPECT_EQ(got, c.level);
}

constexpr auto D = TKind::Donor;
constexpr auto A = TKind::Acceptor;
constexpr std::nullopt_t kNothing = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Donors, LevelLookup,
    ::testing::Values(LevelCase{D, int(Material::Si), 0, "39"}, LevelCase{D, int(Material::Si), 1, "33"}, LevelCase{D, int(Material::Si), 2, "45"},
                      LevelCase{D, int(Material::Si), 3, "54"}, LevelCase{D, int(Material::Si), 4, "69"}, LevelCase{D, int(Material::Ge), 0, "9.6"},
                      LevelCase{D, int(Material::Ge), 1, "9.3"}, LevelCase{D, int(Material::Ge), 2, "12"}, LevelCase{D, int(Material::Ge), 3, "13"},
                      // Bi in germanium has no level.
                      LevelCase{D, int(Material::Ge), 4, kNothing}, LevelCase{D, int(Material::Si), -1, kNothing},
                      LevelCase{D, int(Material::Si), 5, kNothing}, LevelCase{D, int(Material::Ge), -1, kNothing},
                      LevelCase{D, int(Material::Ge), 5, kNothing}));

INSTANTIATE_TEST_SUITE_P(
    Acceptors, LevelLookup,
    ::testing::Values(LevelCase{A, int(Material::Si), 0, "45"}, LevelCase{A, int(Material::Si), 1, "67"}, LevelCase{A, int(Material::Si), 2, "72"},
                      // In silicon: indium 300 meV, thallium 160 meV, in that order.
                      LevelCase{A, int(Material::Si), 3, "300"}, LevelCase{A, int(Material::Si), 4, "160"},
                      LevelCase{A, int(Material::Ge), 0, "10"}, LevelCase{A, int(Material::Ge), 1, "10"}, LevelCase{A, int(Material::Ge), 2, "11"},
                      LevelCase{A, int(Material::Ge), 3, "10"}, LevelCase{A, int(Material::Ge), 4, "11"},
                      LevelCase{A, int(Material::Si), -1, kNothing}, LevelCase{A, int(Material::Si), 5, kNothing},
                      LevelCase{A, int(Material::Ge), -1, kNothing}, LevelCase{A, int(Material::Ge), 5, kNothing}));

TEST(SpeciesLists, ItemsInListOrder) {
  EXPECT_EQ(DonorSpecies, (std::array<std::string_view, kSpeciesCount>{"Sb", "Li", "P", "As", "Bi"}));
  EXPECT_EQ(AcceptorSpecies, (std::array<std::string_view, kSpeciesCount>{"B", "Al", "Ga", "In", "Tl"}));
}

// Open writes levels back in the 15-digit general form; every built-in level
// text must survive that unchanged.
TEST(LevelTables, EveryLevelTextIsANumberInGeneralForm) {
  for (int material : {int(Material::Si), int(Material::Ge)})
    for (int species = 0; species < kSpeciesCount; ++species)
      for (const auto level : {LookupDonorLevel(material, species), LookupAcceptorLevel(material, species)})
        if (level) {
          EXPECT_EQ(FormatGeneral15(StrToFloat(*level)), *level);
        }
}

// ---------------------------------------------------------------------------
// Default field texts.

TEST(DefaultDensities, Texts) {
  EXPECT_EQ(DefaultDonorDensity, "1e16");
  EXPECT_EQ(DefaultAcceptorDensity, "1e10");
  EXPECT_EQ(ExcludedFieldText, "0");
  EXPECT_EQ(StrToFloat(DefaultDonorDensity), 1e16);
  EXPECT_EQ(StrToFloat(DefaultAcceptorDensity), 1e10);
}

}  // namespace
}  // namespace olvasti
