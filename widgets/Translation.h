// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts in the language chosen at start. They are written in
// Japanese and marked with OLVASTI_TR_NOOP (core/text/Message.h); English
// comes from translations/olvasti_en.ts, built into the program. Shown
// through Tr, a text is in the language in force, Japanese when none was set.

#include <QString>
#include <string_view>

#include "core/text/Language.h"
#include "core/text/Message.h"
#include "widgets/QtText.h"

namespace olvasti {

// A marked text, translated; an unmarked one comes back as it is.
QString Tr(std::string_view text);
// The template and the argument words translated, then filled in.
QString Tr(const Message& message);
// A text in a language other than the one in force: the language menu says
// in the language chosen when it takes effect.
QString TrIn(Language language, std::string_view text);

// Installs the translation of our texts and Qt's own (its buttons and file
// dialogs) for `language` in place of those installed before. Needs the
// application object.
void UseLanguage(Language language);
// The language of the last UseLanguage; Japanese before any.
Language LanguageInUse();

}  // namespace olvasti
