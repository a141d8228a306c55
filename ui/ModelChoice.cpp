// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatisticsChoice.h"

#include <QActionGroup>

namespace olvasti {

StatisticsChoice::StatisticsChoice(const StatisticsChoiceWidgets& widgets) : w_(widgets) {
  // The group belongs to the menu that holds the items.
  auto* group = new QActionGroup(w_.boltzmannAction->parent());
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (QAction* item : {w_.boltzmannAction, w_.fermiDiracAction}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  Choose(Statistics::Boltzmann);
}

Statistics StatisticsChoice::Current() const {
  return w_.fermiDiracAction->isChecked() ? Statistics::FermiDirac : Statistics::Boltzmann;
}

void StatisticsChoice::Choose(Statistics statistics) {
  (statistics == Statistics::FermiDirac ? w_.fermiDiracAction : w_.boltzmannAction)->setChecked(true);
}

}  // namespace olvasti
