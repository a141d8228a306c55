// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/HeavyDopingInputs.h"

#include <string_view>
#include <vector>

#include "core/materials/MaterialLibrary.h"
#include "core/physics/ConductionType.h"

namespace olvasti {

namespace {

// The note MissingNarrowingNote returns; its %1 takes the sample name, wrapped in quotes there.
constexpr std::string_view kMissingNarrowing = OLVASTI_TR_NOOP(
    "Olvasti", "試料 %1 には禁制帯幅縮小のモデルがないので、禁制帯幅は縮めずに計算しました。");

// The Name text of each list row, in row order, the same order in which ListInputs reads the rows'
// numbers; the views point into `rows` and live only as long as the record does.
std::vector<std::string_view> Names(const std::vector<ImpurityTexts>& rows) {
  std::vector<std::string_view> out;
  out.reserve(rows.size());
  for (const ImpurityTexts& row : rows) out.push_back(row.Name);
  return out;
}

}  // namespace

void ApplyHeavyDoping(const CalculationInputs& record, const LibraryMaterial* material, const SampleParams& inForce,
                      SweepInputs& inputs) {
  // Copied first and whole, so that FixedLevelsAboveMott and NotesOfRun can later read the choices
  // from `inputs` alone.
  inputs.Doping = record.Doping;
  // Without the choice, a material or its law, inputs.Sample.GapNarrowing keeps what it held; the
  // totals are the summed densities of the lists already in `inputs`.
  if (record.Doping.GapNarrowing && material && material->GapNarrowing)
    inputs.Sample.GapNarrowing =
        GapNarrowing(*material->GapNarrowing, DensityTotal(inputs.Donors), DensityTotal(inputs.Acceptors)) * phys::MeVToEV;
  if (record.Doping.LevelLowering) {
    // A null material counts as not silicon, so the levels are then lowered with the masses of
    // `inForce`.
    const bool silicon = material && material->MobilityModel == Material::Si;
    const std::vector<std::string_view> donors = Names(record.Donors);
    const std::vector<std::string_view> acceptors = Names(record.Acceptors);
    LowerLevels(inputs.Donors, inputs.Acceptors, donors, acceptors, inForce, silicon);
  }
}

std::optional<Message> MissingNarrowingNote(const CalculationInputs& record, const LibraryMaterial* material) {
  if (!record.Doping.GapNarrowing) return std::nullopt;
  if (material && material->GapNarrowing) return std::nullopt;
  return Message{kMissingNarrowing, {Verbatim("\"" + record.SampleName + "\"")}};
}

std::optional<MottExcess> FixedLevelsAboveMott(const SampleParams& inForce, const SweepInputs& inputs) {
  if (inputs.Doping.LevelLowering) return std::nullopt;
  return FirstAboveMottDensity(inputs.Donors, inputs.Acceptors, inForce);
}

RunModelNotes NotesOfRun(const CalculationInputs& record, const LibraryMaterial* material,
                         const SampleParams& inForce, const SweepInputs& inputs) {
  RunModelNotes notes;
  // The Mott warning is pushed before the missing-law note, so callers can rely on that order.
  if (const std::optional<MottExcess> mott = FixedLevelsAboveMott(inForce, inputs)) {
    notes.AboveMott = true;
    notes.Notes.push_back(MottWarning(*mott));
  }
  if (std::optional<Message> missing = MissingNarrowingNote(record, material))
    notes.Notes.push_back(std::move(*missing));
  return notes;
}

}  // namespace olvasti
