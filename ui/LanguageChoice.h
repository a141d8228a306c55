// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "言語 / Language" menu: "日本語" and "English", two exclusive
// checkable items, the language in force checked. A choice is saved for the
// next start (LanguageSetting); a choice other than the language in force
// says so in the language chosen. The window keeps its language until then.

#include <QAction>
#include <QWidget>

#include "core/text/Language.h"

namespace olvasti {

struct LanguageChoiceWidgets {
  QAction* japaneseAction = nullptr;
  QAction* englishAction = nullptr;
};

class LanguageChoice {
 public:
  // Makes the two items one exclusive group, the language in force checked.
  explicit LanguageChoice(const LanguageChoiceWidgets& widgets);

  // What choosing an item does: checks it, saves it, and tells when it
  // takes effect.
  void Choose(Language language);

 private:
  LanguageChoiceWidgets w_;
};

}  // namespace olvasti
