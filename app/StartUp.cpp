// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "Version.h"  // generated from core/Version.h.in
#include "core/text/FixedTexts.h"
#include "ui/FileCommands.h"
#include "widgets/DialogService.h"
#include "widgets/LanguageSetting.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Written here rather than by QCommandLineParser::helpText, whose headings
// are English.
constexpr std::string_view kUsage = OLVASTI_TR_NOOP(
    "Olvasti",
    "使い方: olvasti [ファイル.n_p]\n"
    "  ドナーとアクセプタを含む Si や Ge の電子密度、正孔密度、フェルミ準位、\n"
    "  禁制帯幅を温度の関数として計算するウィンドウを開きます。\n"
    "  ファイル.n_p を指定すると、メニューの「開く」と同じようにその入力を\n"
    "  読み込んで計算を始めます。\n"
    "  -h, --help  この使い方を表示します\n"
    "  --version   バージョンとライセンスを表示します\n"
    "  --lang ja|en  表示の言語: ja は日本語、en は英語。省略するとメニューの\n"
    "                「言語 / Language」で選んだ言語、選んでいなければ日本語\n");
// %1 is the option as typed.
constexpr std::string_view kUnknownOption = OLVASTI_TR_NOOP("Olvasti", "olvasti: %1 は不明なオプションです。");
// "--help=x": none of our options but --lang takes a value.
constexpr std::string_view kOptionValue = OLVASTI_TR_NOOP("Olvasti", "olvasti: オプションに値は付けられません。");
constexpr std::string_view kOneFileOnly = OLVASTI_TR_NOOP("Olvasti", "olvasti: 開けるファイルは1つだけです。");
constexpr std::string_view kProgramPrefix = "olvasti: ";

// `status`, or a failure when the text did not reach `to`.
int Write(std::FILE* to, const QString& text, int status) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
  return std::fflush(to) == 0 && !std::ferror(to) ? status : kExitFailure;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& args) {
  QCommandLineParser parser;
  // "-help" is one option, not -h -e -l -p.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("ja|en"));
  parser.addOptions({help, version, lang});
  CommandLine line;
  // The parser reads every argument even when one fails: --lang counts
  // for the refusal's language too.
  const bool parsed = parser.parse(args);
  const QString code = parser.value(lang);
  if (parser.isSet(lang)) line.Lang = LanguageOfCode(code.toStdString());
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    line.What = CommandLine::Ask::UsageError;
    if (!unknown.isEmpty()) {
      const QString& name = unknown.front();
      const QString typed = QLatin1String(name.size() == 1 ? "-" : "--") + name;
      line.Error = Tr(Message{kUnknownOption, {Verbatim(typed.toStdString())}});
    } else if (const QString last = args.size() > 1 ? args.back() : QString();
               last == QLatin1String("--lang") || last == QLatin1String("-lang")) {
      // --lang last, without its value.
      line.Error = Q(kProgramPrefix) + Tr(Message{kUnknownLanguageMessage, {Verbatim("")}});
    } else {
      line.Error = Tr(kOptionValue);
    }
    return line;
  }
  if (parser.isSet(lang) && !line.Lang) {
    line.What = CommandLine::Ask::UsageError;
    line.Error = Q(kProgramPrefix) + Tr(Message{kUnknownLanguageMessage, {Verbatim(code.toStdString())}});
  } else if (parser.isSet(help)) {
    line.What = CommandLine::Ask::Help;
  } else if (parser.isSet(version)) {
    line.What = CommandLine::Ask::Version;
  } else if (const QStringList files = parser.positionalArguments(); files.size() > 1) {
    line.What = CommandLine::Ask::UsageError;
    line.Error = Tr(kOneFileOnly);
  } else if (files.size() == 1) {
    line.File = files.front();
  }
  return line;
}

namespace {

// Qt's own options, each written with one dash or two: those that take the
// next argument as their value, those that stand alone, and those with
// their value after '=' (qmljsdebugger only so).
constexpr std::array<std::string_view, 16> kQtValueOptions{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "geometry", "title", "icon", "session", "style", "stylesheet", "display", "name", "visual"};
constexpr std::array<std::string_view, 5> kQtFlagOptions{"reverse", "testability", "widgetcount", "nograb",
                                                         "dograb"};
constexpr std::array<std::string_view, 3> kQtEqualsOptions{"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool Names(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& args) {
  QStringList kept;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // As Qt reads them: "--" ends nothing, and "--style" is "-style".
    if (i == 0 || !arg.startsWith(u'-')) {
      kept << arg;
      continue;
    }
    const std::string name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1).toStdString();
    const bool equals = std::any_of(kQtEqualsOptions.begin(), kQtEqualsOptions.end(),
                                    [&name](std::string_view prefix) { return name.starts_with(prefix); });
    if (Names(kQtValueOptions, name) && i + 1 < args.size()) {
      ++i;  // and its value
    } else if (!Names(kQtFlagOptions, name) && !equals) {
      kept << arg;
    }
  }
  return kept;
}

Language ChosenLanguage(const CommandLine& line) {
  if (line.Lang) return *line.Lang;
  return SavedLanguage().value_or(Language::Japanese);
}

Started StartUp(const QStringList& args) {
  // Read twice: the first reading finds the language, the second speaks it.
  UseLanguage(ChosenLanguage(ReadCommandLine(args)));
  const CommandLine line = ReadCommandLine(args);
  Started started;
  switch (line.What) {
    case CommandLine::Ask::Help:
      started.ExitStatus = Write(stdout, Tr(kUsage), kExitOk);
      return started;
    case CommandLine::Ask::Version:
      started.ExitStatus =
          Write(stdout, QStringLiteral("olvasti ") + Q(kVersion) + u'\n' + Tr(kLicenceLine) + u'\n', kExitOk);
      return started;
    case CommandLine::Ask::UsageError:
      started.ExitStatus = Write(stderr, line.Error + u'\n' + Tr(kUsage), kExitUsage);
      return started;
    case CommandLine::Ask::Window:
      break;
  }
  // Wayland desktops find the window's entry, and its icon, by this name.
  QGuiApplication::setDesktopFileName(Q(kDesktopId));
  started.Window = std::make_unique<MainWindow>();
  started.Window->show();
  if (!line.File.isEmpty()) {
    FileCommands& files = started.Window->Files();
    Guarded([&] { files.OpenFile(line.File); });
  }
  return started;
}

}  // namespace olvasti
