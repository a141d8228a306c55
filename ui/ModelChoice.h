// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options menu's choice of carrier statistics: "ボルツマン近似" (the
// default) or "フェルミ・ディラック統計", two exclusive checkable items. A run
// takes the choice in force when it starts; Save writes it and Open restores it.

#include <QAction>

#include "core/physics/Model.h"

namespace olvasti {

struct StatisticsChoiceWidgets {
  QAction* boltzmannAction = nullptr;
  QAction* fermiDiracAction = nullptr;
};

class StatisticsChoice {
 public:
  // Makes the two items one exclusive group, Boltzmann checked.
  explicit StatisticsChoice(const StatisticsChoiceWidgets& widgets);

  Statistics Current() const;
  // Checks the item of `statistics`, as Open restores a file's choice.
  void Choose(Statistics statistics);

 private:
  StatisticsChoiceWidgets w_;
};

}  // namespace olvasti
