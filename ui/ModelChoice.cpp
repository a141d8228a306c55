// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModelChoice.h"

#include <QActionGroup>

namespace olvasti {

ModelChoice::ModelChoice(const ModelChoiceWidgets& widgets) : w_(widgets) {
  // The group belongs to the menu that holds the items.
  auto* group = new QActionGroup(w_.boltzmannAction->parent());
  // Exclusive: checking either statistics item unchecks the other, so Current need only ask
  // whether the Fermi–Dirac item is checked.
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (QAction* item : {w_.boltzmannAction, w_.fermiDiracAction}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  // Done after both items join the group, so Boltzmann starts as the single checked item.
  Choose(Statistics::Boltzmann);
  // The heavy-doping items stay outside the group, so each toggles on its own; ChooseDoping then
  // sets both from a value-initialised HeavyDoping.
  for (QAction* item : {w_.levelLoweringAction, w_.gapNarrowingAction}) item->setCheckable(true);
  ChooseDoping({});
}

Statistics ModelChoice::Current() const {
  return w_.fermiDiracAction->isChecked() ? Statistics::FermiDirac : Statistics::Boltzmann;
}

void ModelChoice::Choose(Statistics statistics) {
  (statistics == Statistics::FermiDirac ? w_.fermiDiracAction : w_.boltzmannAction)->setChecked(true);
}

HeavyDoping ModelChoice::Doping() const {
  return {w_.levelLoweringAction->isChecked(), w_.gapNarrowingAction->isChecked()};
}

void ModelChoice::ChooseDoping(const HeavyDoping& doping) {
  w_.levelLoweringAction->setChecked(doping.LevelLowering);
  w_.gapNarrowingAction->setChecked(doping.GapNarrowing);
}

}  // namespace olvasti
