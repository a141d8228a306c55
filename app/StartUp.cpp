#include "app/StartUp.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

#include "Version.h"  // generated from core/Version.h.in
#include "ui/FileCommands.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Written here rather than by QCommandLineParser::helpText, whose headings
// are English.
constexpr std::string_view kUsage =
    "使い方: olvasti [ファイル.n_p]\n"
    "  ドナーとアクセプタを含む Si や Ge の電子密度、正孔密度、フェルミ準位、\n"
    "  禁制帯幅を温度の関数として計算するウィンドウを開きます。\n"
    "  ファイル.n_p を指定すると、メニューの「開く」と同じようにその入力を\n"
    "  読み込んで計算を始めます。\n"
    "  -h, --help  この使い方を表示します\n"
    "  --version   バージョンを表示します\n";
constexpr std::string_view kUnknownOption = "olvasti: 不明なオプションです: ";
// "--help=x": none of our options takes a value.
constexpr std::string_view kOptionValue = "olvasti: オプションに値は付けられません";
constexpr std::string_view kOneFileOnly = "olvasti: 開けるファイルは1つだけです";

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
  parser.addOptions({help, version});
  CommandLine line;
  if (!parser.parse(args)) {
    const QStringList unknown = parser.unknownOptionNames();
    line.What = CommandLine::Ask::UsageError;
    if (unknown.isEmpty()) {
      line.Error = Q(kOptionValue);
    } else {
      const QString& name = unknown.front();
      line.Error = Q(kUnknownOption) + QLatin1String(name.size() == 1 ? "-" : "--") + name;
    }
    return line;
  }
  if (parser.isSet(help)) {
    line.What = CommandLine::Ask::Help;
  } else if (parser.isSet(version)) {
    line.What = CommandLine::Ask::Version;
  } else if (const QStringList files = parser.positionalArguments(); files.size() > 1) {
    line.What = CommandLine::Ask::UsageError;
    line.Error = Q(kOneFileOnly);
  } else if (files.size() == 1) {
    line.File = files.front();
  }
  return line;
}

Started StartUp(const QStringList& args) {
  const CommandLine line = ReadCommandLine(args);
  Started started;
  switch (line.What) {
    case CommandLine::Ask::Help:
      started.ExitStatus = Write(stdout, Q(kUsage), kExitOk);
      return started;
    case CommandLine::Ask::Version:
      started.ExitStatus = Write(stdout, QStringLiteral("olvasti ") + Q(kVersion) + u'\n', kExitOk);
      return started;
    case CommandLine::Ask::UsageError:
      started.ExitStatus = Write(stderr, line.Error + u'\n' + Q(kUsage), kExitUsage);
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
