// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Translation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <string>
#include <vector>

#include "widgets/QtText.h"
#include "widgets/QtTranslations.h"

namespace olvasti {

namespace {

// The one context of every marked text (OLVASTI_TR_NOOP("Olvasti", ...)).
constexpr char kContext[] = "Olvasti";
// Where translations/CMakeLists.txt puts the built translations.
QString TranslationFile(Language language) {
  // The file name is built from the language code, so a code xx gives ":/i18n/olvasti_xx.qm" from
  // the built-in resources.
  return QStringLiteral(":/i18n/olvasti_%1.qm").arg(Q(LanguageCode(language)));
}

// It starts as Japanese, so LanguageInUse reports Japanese until the first UseLanguage. It is read
// and written without a lock.
Language g_language = Language::Japanese;  // UI thread only

}  // namespace

QString Tr(std::string_view text) {
  // The copy is needed because a string_view need not end in a null, and translate reads a
  // null-terminated C string.
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));  // ends in a null
  return QCoreApplication::translate(kContext, source.constData());
}

QString Tr(const Message& message) {
  std::vector<std::string> args;
  args.reserve(message.Args.size());
  for (const Message::Arg& arg : message.Args) {
    // A list argument is translated item by item and then joined. A Words argument is translated
    // as a text. Any other argument goes in as it is.
    if (!arg.List.empty()) args.push_back(JoinedList(arg, [](const Message& m) { return Tr(m).toStdString(); }));
    else args.push_back(arg.Words ? Tr(arg.Text).toStdString() : arg.Text);
  }
  return QString::fromStdString(FillPlaceholders(Tr(message.Template).toStdString(), args));
}

QString TrIn(Language language, std::string_view text) {
  // This translator is local and loaded on each call, and it is never installed, so the language
  // in force stays as it is.
  QTranslator translator;
  // Japanese is the source language, so no file is loaded for it. If the file fails to load, the
  // source text is returned.
  if (language == Language::Japanese || !translator.load(TranslationFile(language))) return Q(text);
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
  const QString translated = translator.translate(kContext, source.constData());
  // An empty result means the file has no entry for this text, so the Japanese source is shown.
  return translated.isEmpty() ? Q(text) : translated;
}

void UseLanguage(Language language) {
  // The one installed by the last call; owned by the application.
  static QPointer<QTranslator> installed;
  ReplaceTranslator(installed, [language](QTranslator& translator) {
    // For Japanese the callback returns false without loading anything.
    return language != Language::Japanese && translator.load(TranslationFile(language));
  });
  // Qt's own texts are English only for English; every other language gets Qt's Japanese.
  InstallQtTranslation(QLocale(language == Language::English ? QLocale::English : QLocale::Japanese));
  // This is set last, so LanguageInUse changes only after both translations have been installed.
  g_language = language;
}

Language LanguageInUse() { return g_language; }

}  // namespace olvasti
