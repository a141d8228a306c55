// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four entry fields of the impurity entry box, which the selection
// writes levels into, the add commands read, and the defaults, Open and
// Clear fill or empty.

#include <QLineEdit>

namespace olvasti {

struct ImpurityEntryFields {
  QLineEdit* donorDensityEdit = nullptr;    // cm^-3
  QLineEdit* donorLevelEdit = nullptr;      // meV
  QLineEdit* acceptorDensityEdit = nullptr;
  QLineEdit* acceptorLevelEdit = nullptr;
};

}  // namespace olvasti
