// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's inputs as one record: what Save writes and what a run keeps,
// so that its inputs can be put back into the window later.

#include "core/npfile/CalculationInputs.h"

namespace olvasti {

class ImpurityLists;
class SampleSelection;

// The sample's name and constants, the lists' rows as shown, `range` and
// `statistics`.
CalculationInputs ReadInputsRecord(const SampleSelection& selection, const ImpurityLists& lists,
                                   const SweepRange& range, Statistics statistics);

}  // namespace olvasti
