// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options menu's choices of the model a run computes with: the carrier
// statistics, "ボルツマン近似" (the default) or "フェルミ・ディラック統計", two
// exclusive checkable items; and the heavy-doping effects, "準位低下" and
// "禁制帯幅縮小", each checkable on its own, both off by default. A run takes
// the choices in force when it starts; Save writes them and Open restores them.

#include <QAction>

#include "core/physics/Model.h"

namespace olvasti {

struct ModelChoiceWidgets {
  QAction* boltzmannAction = nullptr;
  QAction* fermiDiracAction = nullptr;
  QAction* levelLoweringAction = nullptr;
  QAction* gapNarrowingAction = nullptr;
};

class ModelChoice {
 public:
  // Makes the statistics items one exclusive group, Boltzmann checked, and
  // the heavy-doping items checkable, unchecked.
  explicit ModelChoice(const ModelChoiceWidgets& widgets);

  Statistics Current() const;
  // Checks the item of `statistics`, as Open restores a file's choice.
  void Choose(Statistics statistics);

  HeavyDoping Doping() const;
  // Checks the items of the effects `doping` turns on, unchecks the others.
  void ChooseDoping(const HeavyDoping& doping);

 private:
  ModelChoiceWidgets w_;
};

}  // namespace olvasti
