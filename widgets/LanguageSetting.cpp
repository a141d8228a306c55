// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LanguageSetting.h"

#include "widgets/QtText.h"
#include "widgets/Settings.h"

namespace olvasti {

std::optional<Language> SavedLanguage() {
  return LanguageOfCode(UserSettings().value(LanguageKey()).toString().toStdString());
}

void SaveLanguage(Language language) { UserSettings().setValue(LanguageKey(), Q(LanguageCode(language))); }

}  // namespace olvasti
