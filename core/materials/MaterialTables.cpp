// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/materials/MaterialTables.h"

namespace olvasti {

namespace {
bool ValidKind(int kind) { return kind == int(Material::Si) || kind == int(Material::Ge); }
bool ValidSpecies(int species) { return species >= 0 && species < kSpeciesCount; }

std::optional<std::string_view> Lookup(const std::string_view (&table)[kSpeciesCount][kMaterialCount],
                                       int kind, int species) {
  if (!ValidKind(kind) || !ValidSpecies(species)) return std::nullopt;
  const std::string_view text = table[species][kind];
  if (text.empty()) return std::nullopt;
  return text;
}
}  // namespace

std::optional<SampleParams> LookupMaterial(int kind) {
  if (!ValidKind(kind)) return std::nullopt;
  return MaterialTable[kind];
}

std::optional<Material> MaterialNamed(std::string_view name) {
  for (int kind = 0; kind < kMaterialCount; ++kind)
    if (MaterialNames[kind] == name) return static_cast<Material>(kind);
  return std::nullopt;
}

std::optional<std::string_view> LookupDonorLevel(int kind, int species) {
  return Lookup(DonorLevelTable, kind, species);
}

std::optional<std::string_view> LookupAcceptorLevel(int kind, int species) {
  return Lookup(AcceptorLevelTable, kind, species);
}

}  // namespace olvasti
