// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LanguageSetting.h"

#include <QSettings>

#include "widgets/QtText.h"
#include "widgets/WindowSettings.h"

namespace olvasti {

namespace {

const QString kLanguageKey = QStringLiteral("language");

}  // namespace

std::optional<Language> SavedLanguage() {
  return LanguageOfCode(UserSettings().value(kLanguageKey).toString().toStdString());
}

void SaveLanguage(Language language) { UserSettings().setValue(kLanguageKey, Q(LanguageCode(language))); }

}  // namespace olvasti
