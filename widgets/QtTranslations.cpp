// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace olvasti {

bool ReplaceTranslator(QPointer<QTranslator>& installed, const std::function<bool(QTranslator&)>& load) {
  // The old one goes first, so that a language without a translation leaves
  // the source texts.
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!load(*translator)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

bool InstallQtTranslation(const QLocale& locale) {
  // The one installed by the last call; owned by the application.
  static QPointer<QTranslator> installed;
  return ReplaceTranslator(installed, [&locale](QTranslator& translator) {
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  });
}

}  // namespace olvasti
