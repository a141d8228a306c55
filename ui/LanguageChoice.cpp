// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LanguageChoice.h"

#include <QActionGroup>

#include "core/text/FixedTexts.h"
#include "widgets/DialogService.h"
#include "widgets/LanguageSetting.h"
#include "widgets/Translation.h"

namespace olvasti {

LanguageChoice::LanguageChoice(const LanguageChoiceWidgets& widgets) : w_(widgets) {
  // The group belongs to the menu that holds the items.
  auto* group = new QActionGroup(w_.japaneseAction->parent());
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (QAction* item : {w_.japaneseAction, w_.englishAction}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  (LanguageInUse() == Language::English ? w_.englishAction : w_.japaneseAction)->setChecked(true);
}

void LanguageChoice::Choose(Language language) {
  (language == Language::English ? w_.englishAction : w_.japaneseAction)->setChecked(true);
  SaveLanguage(language);
  // The texts on screen were made in the language in force; they change at the next start.
  if (language != LanguageInUse()) Dialogs().ShowMessage(TrIn(language, kLanguageAtNextStart));
}

}  // namespace olvasti
