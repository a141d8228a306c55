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

// The material a run computes with: what of a library material (built in
// or the user's) the sweep and the transport read, copied, so that a
// worker never reads the list or the library. Two materials with the same
// numbers compute alike, whatever their names.
struct SampleMaterial {
  SampleParams Sample;
  double Permittivity = 0;
  std::optional<Material> MobilityModel;

  SampleMaterial() = default;
  // Si's or Ge's built-in row (the library's, which equals MaterialTable).
  // Implicit: a built-in material is a sample material wherever one is asked for.
  SampleMaterial(Material builtIn);
  explicit SampleMaterial(const LibraryMaterial& material);
  friend bool operator==(const SampleMaterial&, const SampleMaterial&) = default;
};

// The built-in library, in the order of data/materials.json.
const std::vector<LibraryMaterial>& BuiltInMaterials();
// The built-in material called `name` exactly; null for none.
const LibraryMaterial* FindMaterial(std::string_view name);
// The material of `materials` called `name` exactly; null for none.
const LibraryMaterial* FindMaterialIn(const std::vector<LibraryMaterial>& materials, std::string_view name);

// Reads a library file's text. Every refusal names `shownName`, the 1-based
// line, and where there is one the material (its name, or its place in the
// list) and the field at fault.
std::variant<std::vector<LibraryMaterial>, Message> ParseMaterialLibrary(std::string_view json,
                                                                         std::string_view shownName);

// The library file of `materials` (the form ParseMaterialLibrary reads), as
// the user's materials are written: two-space indents, numbers that read
// back to the same double.
std::string MaterialLibraryText(const std::vector<LibraryMaterial>& materials);
// The material checked by the file reader's own rules, as if it stood alone
// in a file called `shownName`; the reader's refusal, or none.
std::optional<Message> CheckLibraryMaterial(const LibraryMaterial& material, std::string_view shownName);

// The user's library files after the built-in library: each file's
// materials in the order given (the caller gives the files in order of
// file name). A material named as a built-in one, or as one of an earlier
// file, is refused (a user file overrides nothing) and the rest load.
struct UserMaterialFile {
  std::string ShownName;
  std::vector<LibraryMaterial> Materials;
};
struct MergedMaterials {
  std::vector<LibraryMaterial> Materials;  // the built-in ones, then the user's
  std::size_t BuiltInCount = 0;
  std::vector<std::size_t> FileOf;  // per user material (from BuiltInCount on): its file's index
  std::vector<Message> Refusals;
};
MergedMaterials MergeMaterials(const std::vector<LibraryMaterial>& builtIn,
                               const std::vector<UserMaterialFile>& userFiles);

// The library as CSV (--materials): kMaterialCsvHeader, then one row a
// material, the name first; the dopants of each kind as "P:45;As:54".
inline constexpr std::string_view kMaterialCsvHeader =
    "name,Eg0_eV,alpha_1e-4eV_K,beta_K,me_m0,mh_m0,valleys,permittivity,mobility,donors,acceptors,source";
void AppendMaterialCsvRow(std::string& line, const LibraryMaterial& material);

}  // namespace olvasti
