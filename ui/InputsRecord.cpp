// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InputsRecord.h"

#include "ui/ImpurityLists.h"
#include "ui/SampleSelection.h"

namespace olvasti {

CalculationInputs ReadInputsRecord(const SampleSelection& selection, const ImpurityLists& lists,
                                   const SweepRange& range, Statistics statistics) {
  CalculationInputs inputs;
  inputs.SampleName = selection.SampleName().toStdString();
  inputs.Donors = lists.RowsForSave(ImpurityKind::Donor);
  inputs.Acceptors = lists.RowsForSave(ImpurityKind::Acceptor);
  inputs.Range = range;
  inputs.Sample = selection.CurrentSample();
  inputs.CarrierStatistics = statistics;
  return inputs;
}

}  // namespace olvasti
