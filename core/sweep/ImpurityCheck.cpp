// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/ImpurityCheck.h"

#include <string>

#include "core/text/FixedTexts.h"

namespace olvasti {

std::optional<Message> CheckListValue(const ImpurityCell& cell, double value) {
  // Written as !(value < 0) so that 0 and a value that is not a number both pass; only a value
  // strictly below 0 is refused.
  if (!(value < 0)) return std::nullopt;
  const auto& titles = cell.Kind == ImpurityKind::Donor ? kDonorListTitles : kAcceptorListTitles;
  return Message{kNegativeListValueMessage,
                 {Words(titles[0]), Verbatim(std::to_string(cell.Row)),
                  Words(kListCellQuantities[static_cast<std::size_t>(cell.Quantity)])}};
}

}  // namespace olvasti
