// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window program's start-up: what the command line asks for, then the
// window, opened on a file when one is named.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "core/text/Language.h"
#include "ui/MainWindow.h"

namespace olvasti {

// What the command line asks for. ReadCommandLine declares every option of
// the window program.
struct CommandLine {
  enum class Ask { Window, Help, Version, UsageError };
  Ask What = Ask::Window;
  QString File;   // the .n_p file to open at start; empty for none
  QString Error;  // why the command line was refused (UsageError)
  // --lang ja|en; nullopt when not given (or not one of those).
  std::optional<Language> Lang;
};

// `args` as QCoreApplication::arguments() gives them: the program's name
// first, Qt's own options already taken out. Error is in the language in
// force.
CommandLine ReadCommandLine(const QStringList& args);

// `args` without the options that QApplication and its platform take out for
// themselves (-platform, -style, -display, -qwindowgeometry, ...): the
// command line as the window would read it, read before any application
// object exists.
QStringList WithoutQtOptions(const QStringList& args);

// The language of the program: --lang, else the one saved from the window's
// menu, else Japanese.
Language ChosenLanguage(const CommandLine& line);

// The end of start-up: the shown window, or, when the program ends at once
// (help, version, usage error), no window and the exit status.
struct Started {
  std::unique_ptr<MainWindow> Window;
  int ExitStatus = 0;
};

// Reads the command line and puts the language chosen in force; writes the
// help, the version or the refusal, or shows the window and opens the file
// named, as the menu's Open does. Needs the application object: a
// QCoreApplication is enough unless the command line asks for the window.
Started StartUp(const QStringList& args);

}  // namespace olvasti
