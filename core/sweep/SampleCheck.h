// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Check of the sample constants of a start request, shared by the window and
// the batch command: constants that make every density 0 (a file saved
// before a sample was chosen holds six zeros) or not a number, and a band
// gap that falls below 0 within the run, are refused before the first point.

#include <optional>
#include <string>

#include "core/physics/Model.h"
#include "core/text/Message.h"

namespace olvasti {

// The six sample detail fields, in the order of the window and the file.
enum class SampleField { Eg0, Alpha, Beta, MeRatio, MhRatio, Mc };

enum class SampleVerdict {
  Ok,
  NotChosen,    // all six constants are 0
  NotFinite,    // Field is infinite or not a number
  NotPositive,  // Field (a mass ratio or Mc) is 0 or below
};

struct SampleCheck {
  SampleVerdict Verdict = SampleVerdict::Ok;
  SampleField Field = SampleField::Eg0;  // the first failing field
  friend bool operator==(const SampleCheck&, const SampleCheck&) = default;
};

// The first failing field in the order of SampleField. Eg0, alpha and beta
// need only be finite; me*/m0, mh*/m0 and Mc must be above 0.
SampleCheck CheckSample(const SampleParams& sample);

// The user's message, naming the field; empty for Ok.
Message SampleMessage(const SampleCheck& check);

// The first temperature of the run over `range` at which the band gap of
// `sample` (BandGap) falls below 0; none when it stays at 0 or above at
// every point. A gap below 0 puts Ec under Ev: the densities are then no
// carrier densities at all (1e26 cm^-3 and more). A few bisections of the
// run's points, not a pass over them (bench: BM_NegativeGapCheck), so that a
// run of a billion points is checked at once.
std::optional<double> FirstNegativeGap(const SweepRange& range, const SampleParams& sample);

// The user's message naming that temperature.
Message NegativeGapMessage(double T);

}  // namespace olvasti
