// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of an activation energy read off a run: the caption beside the
// fitted line, the message when a span gives none, and the batch command's
// CSV of the two carriers.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/physics/ActivationEnergy.h"
#include "core/text/Message.h"

namespace olvasti {

// The carriers as the batch command's rows and the messages name them.
inline constexpr std::string_view kElectronCarrier = "n";
inline constexpr std::string_view kHoleCarrier = "p";

// "Ea = 22.5 meV (15–30 K, 16点)": the energy to three figures, the
// temperatures of the points used; from two points, with a caution.
Message ActivationCaption(const ActivationFit& fit);

// Why the span T1..T2 gave no energy for `carrier`, by the number of
// usable points in it (UsablePointCount): "n: T = 5〜10 K の範囲に使える点
// （濃度が正の点）が 1 点しかなく、…".
Message ActivationFailureMessage(std::string_view carrier, ActivationFitError error, double T1,
                                 double T2, std::size_t usable);

inline constexpr std::string_view kActivationCsvHeader = "carrier,activation_eV,points";

// "n,0.0225,16" without a line end: the energy in eV as the shortest text
// that reads back to the same double; empty when there is no fit, and then
// the usable points.
void AppendActivationCsvRow(std::string& line, std::string_view carrier,
                            const std::variant<ActivationFit, ActivationFitError>& result,
                            std::size_t usable);

}  // namespace olvasti
