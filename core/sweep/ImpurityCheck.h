// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the donor and acceptor lists that no sample has: a negative
// density (a donor of -1e16 cm^-3 would act as an acceptor) or a negative
// level (-45 meV would put ED above Ec). One check for every way a list
// gets its numbers: an add, an edit in place, a start request, Open and the
// batch command. Zero passes: a density of 0 is a row without effect, and a
// level of 0 lies on its band edge.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/text/Message.h"

namespace olvasti {

enum class ImpurityKind { Donor, Acceptor };
// The number columns of a list, in their order.
enum class ImpurityQuantity { Density, Level };

// A number cell of a list; rows count from 1.
struct ImpurityCell {
  ImpurityKind Kind = ImpurityKind::Donor;
  int Row = 1;
  ImpurityQuantity Quantity = ImpurityQuantity::Density;
};

// The refusal of `value` in `cell`, naming the list and the row ("ドナーの
// 2 行目の密度が負なので、…"); nullopt when it may stand. A value that is not
// a number passes: its reader refuses it.
std::optional<Message> CheckListValue(const ImpurityCell& cell, double value);

// The first refusal among the rows of both lists: donors first, row by row,
// the density before the level. A row is anything with Density and Level.
template <class Row>
std::optional<Message> CheckListValues(const std::vector<Row>& donors, const std::vector<Row>& acceptors) {
  for (const ImpurityKind kind : {ImpurityKind::Donor, ImpurityKind::Acceptor}) {
    const std::vector<Row>& rows = kind == ImpurityKind::Donor ? donors : acceptors;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      if (auto refused = CheckListValue({kind, row, ImpurityQuantity::Density}, rows[i].Density))
        return refused;
      if (auto refused = CheckListValue({kind, row, ImpurityQuantity::Level}, rows[i].Level))
        return refused;
    }
  }
  return std::nullopt;
}

}  // namespace olvasti
