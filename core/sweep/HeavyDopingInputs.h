// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heavy-doping choices of a record applied to the numbers of its run, as
// the batch command, the runs opened to compare and the window's start
// request all apply them: once for the run, from the sample in force at its
// first point and the densities of its lists.

#include <optional>
#include <vector>

#include "core/materials/MaterialLibrary.h"
#include "core/npfile/CalculationInputs.h"
#include "core/physics/HeavyDoping.h"
#include "core/sweep/Sweep.h"
#include "core/text/Message.h"

namespace olvasti {

// The material of a run (null: none): the batch command's is the built-in
// library's material of record.SampleName (FindMaterial); the window's is the
// material chosen, else its list's material of that name (user materials
// too).
// With record.Doping.LevelLowering, the lists' levels lowered (LowerLevels:
// Altermatt's parameters for P, As and B when `material` is silicon, else
// the masses of `inForce`, the sample at the run's first point); with
// GapNarrowing, inputs.Sample's GapNarrowing set from the material's law
// and the lists' density totals (none without a law). inputs.Doping becomes
// record.Doping.
void ApplyHeavyDoping(const CalculationInputs& record, const LibraryMaterial* material, const SampleParams& inForce,
                      SweepInputs& inputs);

// "試料 "InP" には禁制帯幅縮小のモデルがないので、…": when the record asks
// for gap narrowing and `material` has no law (or there is none); else none.
std::optional<Message> MissingNarrowingNote(const CalculationInputs& record, const LibraryMaterial* material);

// The Mott excess of a run computed with fixed levels (FirstAboveMottDensity
// with the masses of `inForce`); none with level lowering.
std::optional<MottExcess> FixedLevelsAboveMott(const SampleParams& inForce, const SweepInputs& inputs);

// What a run's model leaves out, said after its results: AboveMott (the 3kT
// warning then names level lowering too), and Notes, the Mott warning
// (MottWarning) and the missing narrowing law (MissingNarrowingNote), each
// when it applies, in that order.
struct RunModelNotes {
  bool AboveMott = false;
  std::vector<Message> Notes;
};
// `material` and `inForce` as above.
RunModelNotes NotesOfRun(const CalculationInputs& record, const LibraryMaterial* material,
                         const SampleParams& inForce, const SweepInputs& inputs);

}  // namespace olvasti
