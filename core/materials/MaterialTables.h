// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Built-in reference data: the only home of material constants, impurity
// levels and default densities.

#include <array>
#include <optional>
#include <string_view>

#include "core/physics/Model.h"

namespace olvasti {

// Item index of the sample list; any other index means no material.
enum class Material : int { Si = 0, Ge = 1 };
// Item index of the doping-mode group.
enum class DopingMode : int { DonorsOnly = 0, AcceptorsOnly = 1, Both = 2 };

inline constexpr int kMaterialCount = 2;
inline constexpr int kSpeciesCount = 5;

inline constexpr std::array<SampleParams, kMaterialCount> MaterialTable{{
    {1.17, 4.73, 636, 0.33, 0.55, 6},      // Material::Si
    {0.7437, 4.774, 235, 0.22, 0.29, 4},   // Material::Ge
}};

inline constexpr std::array<std::string_view, kMaterialCount> MaterialNames{"Si", "Ge"};
inline constexpr std::array<std::string_view, kSpeciesCount> DonorSpecies{"Sb", "Li", "P", "As", "Bi"};
inline constexpr std::array<std::string_view, kSpeciesCount> AcceptorSpecies{"B", "Al", "Ga", "In", "Tl"};

// Level texts in meV, [species][material]; an empty text means no level.
inline constexpr std::string_view DonorLevelTable[kSpeciesCount][kMaterialCount] = {
    {"39", "9.6"}, {"33", "9.3"}, {"45", "12"}, {"54", "13"}, {"69", ""}};
inline constexpr std::string_view AcceptorLevelTable[kSpeciesCount][kMaterialCount] = {
    {"45", "10"}, {"67", "10"}, {"72", "11"}, {"300", "10"}, {"160", "11"}};

inline constexpr std::string_view DefaultDonorDensity = "1e16";     // cm^-3
inline constexpr std::string_view DefaultAcceptorDensity = "1e10";  // cm^-3
// What a doping mode writes into the fields of the kind it excludes.
inline constexpr std::string_view ExcludedFieldText = "0";

constexpr const SampleParams& MaterialConstants(Material m) {
  return MaterialTable[static_cast<std::size_t>(m)];
}

std::optional<SampleParams> LookupMaterial(int kind);
// The built-in material the sample list shows as `name` ("Si", "Ge").
std::optional<Material> MaterialNamed(std::string_view name);
std::optional<std::string_view> LookupDonorLevel(int kind, int species);
std::optional<std::string_view> LookupAcceptorLevel(int kind, int species);

}  // namespace olvasti
