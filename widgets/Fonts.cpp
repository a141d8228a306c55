// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace olvasti {

namespace {

QString FindFamily(const QString& wanted) {
  const QStringList families = QFontDatabase::families();
  for (const QString& f : families)
    if (f.compare(wanted, Qt::CaseInsensitive) == 0) return f;
  // A Gothic stands in for a Gothic and a Mincho for a Mincho when we can.
  const bool mincho = wanted.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive);
  const QString kind = mincho ? QStringLiteral("Mincho") : QStringLiteral("Gothic");
  QString anyJapanese;
  for (const QString& f : families) {
    if (!QFontDatabase::writingSystems(f).contains(QFontDatabase::Japanese)) continue;
    if (f.contains(kind, Qt::CaseInsensitive)) return f;
    if (anyJapanese.isEmpty()) anyJapanese = f;
  }
  return anyJapanese.isEmpty() ? wanted : anyJapanese;
}

QFont MakeFont(const QString& family, int pixelSize, bool bold, bool italic) {
  QFont font(ResolveFamily(family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace

QString ResolveFamily(const QString& wanted) {
  // The font database is only read on the UI thread; the answer never changes.
  static QHash<QString, QString> cache;
  auto it = cache.constFind(wanted);
  if (it != cache.constEnd()) return *it;
  const QString found = FindFamily(wanted);
  cache.insert(wanted, found);
  return found;
}

QFont GothicFont(int pixelSize, bool bold, bool italic) {
  return MakeFont(QString::fromLatin1(kGothicFamily), pixelSize, bold, italic);
}

QFont MinchoFont(int pixelSize, bool bold, bool italic) {
  return MakeFont(QString::fromLatin1(kMinchoFamily), pixelSize, bold, italic);
}

}  // namespace olvasti
