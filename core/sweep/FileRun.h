// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run of a .n_p file's inputs: made ready and checked as the batch
// command and the window check a start request, then computed as the batch
// command computes it. The batch command and the runs opened to compare
// share it, so that a run refused by one is refused by the other with the
// same message, and computed to the same bits.

#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/npfile/CalculationInputs.h"
#include "core/sweep/Run.h"
#include "core/sweep/Sweep.h"
#include "core/text/Message.h"

namespace olvasti {

// The run of `record`, named `name`, its points to come: Record is the
// record, Inputs its numbers read back from the texts Open writes into the
// fields and lists (the statistics the record's), Samples the record's
// constants from the first point, with the built-in material its sample
// name names, if any. Or the first refusal, in the order of the batch
// command: a field or list text that is no number, the range (CheckRange),
// a run of more than `mostPoints` points (TooManyPointsMessage), the list
// lengths, the sample constants (CheckSample), a band gap below 0 within
// the range, a negative density or level (CheckListValues).
std::variant<Run, Message> PrepareRun(const CalculationInputs& record, std::string name,
                                      double mostPoints = std::numeric_limits<double>::infinity());

struct ComputedRunEnd {
  SweepResult Result;
  // NotFinite: the message the window gives (NotFinitePointMessage).
  std::optional<Message> Failure;
};

// Computes the points of a run made by PrepareRun, replacing any it had:
// each judged on the run's own density totals, as the batch command judges
// them, on `threads` threads (RunSweepOnThreads; the sample is the same at
// every point). `progress` hears each point's progress. `cancel` ends the
// run after the point in progress (Result.Stop Aborted, the points so far
// kept); a point that is not finite ends it too, without that point.
ComputedRunEnd ComputeRun(Run& run, const std::atomic<bool>& cancel,
                          const std::function<void(const SweepProgress&)>& progress, int threads);

}  // namespace olvasti
