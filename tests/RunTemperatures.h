#pragma once
// The temperatures of a whole run, for the runner and window tests.

#include <vector>

#include "core/sweep/Sweep.h"

namespace olvasti {

// The temperatures of a whole run, as its cursor steps through them.
inline std::vector<double> RunTemperatures(const SweepRange& range) {
  std::vector<double> out;
  for (SweepCursor cursor(range); cursor.HasPoint(); cursor.Advance()) {
    out.push_back(cursor.Temperature());
    cursor.Progress();
  }
  return out;
}

}  // namespace olvasti
