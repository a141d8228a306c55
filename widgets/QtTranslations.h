// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the standard buttons OK, キャンセル, はい, いいえ; the file
// dialogs' captions) in the language of the window, from the translations
// that Debian's qt6-translations-l10n installs.

#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <functional>

namespace olvasti {

// Installs Qt's translation of its own texts for the locale's language in
// place of any installed before, so that a later change of language can call
// it again. False when no translation was found; Qt's texts are then its
// English.
bool InstallQtTranslation(const QLocale& locale);

// Removes and deletes the translator in `installed` (the one an earlier call
// installed), then installs a new one that `load` fills and keeps it there.
// False, with none installed, when `load` fails.
bool ReplaceTranslator(QPointer<QTranslator>& installed, const std::function<bool(QTranslator&)>& load);

}  // namespace olvasti
