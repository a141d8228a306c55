// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The material library: per material its band-gap law, density-of-states
// masses, valleys, permittivity, mobility model, dopants with their levels,
// and the published source of every number. The built-in library is
// data/materials.json, carried inside the program (no path is read at run
// time) and parsed once. MaterialTables.h stays the sample list's own table;
// the library's Si and Ge rows equal it.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/materials/MaterialTables.h"
#include "core/physics/HeavyDoping.h"
#include "core/physics/Model.h"
#include "core/text/Message.h"

namespace olvasti {

struct LibraryDopant {
  std::string Name;
  bool Donor = true;
  double LevelMeV = 0;  // below Ec for a donor, above Ev for an acceptor
  std::string Source;
  friend bool operator==(const LibraryDopant&, const LibraryDopant&) = default;
};

struct LibraryMaterial {
  std::string Name;
  SampleParams Sample;
  double Permittivity = 0;  // relative, static
  // The program's mobility model of the material: Si and Ge; none for the rest.
  std::optional<Material> MobilityModel;
  std::vector<LibraryDopant> Dopants;  // the donors, then the acceptors, in the file's order
  // Its band-gap narrowing law with the law's source; none when the library
  // has none for it (the gap is then not narrowed).
  std::optional<GapNarrowingLaw> GapNarrowing;
  std::string Source;
  friend bool operator==(const LibraryMaterial&, const LibraryMaterial&) = default;
};

// The built-in library, in the order of data/materials.json.
const std::vector<LibraryMaterial>& BuiltInMaterials();
// The built-in material called `name` exactly; null for none.
const LibraryMaterial* FindMaterial(std::string_view name);

// Reads a library file's text. Every refusal names `shownName`, the 1-based
// line, and where there is one the material (its name, or its place in the
// list) and the field at fault.
std::variant<std::vector<LibraryMaterial>, Message> ParseMaterialLibrary(std::string_view json,
                                                                         std::string_view shownName);

// The library as CSV (--materials): kMaterialCsvHeader, then one row a
// material, the name first; the dopants of each kind as "P:45;As:54".
inline constexpr std::string_view kMaterialCsvHeader =
    "name,Eg0_eV,alpha_1e-4eV_K,beta_K,me_m0,mh_m0,valleys,permittivity,mobility,donors,acceptors,source";
void AppendMaterialCsvRow(std::string& line, const LibraryMaterial& material);

}  // namespace olvasti
