// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file whole, but never more than a bound: a .n_p file is a few
// kilobytes, and anything far larger (or endless, like /dev/zero or a pipe
// that never closes) is not one and must not fill the memory.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/text/Message.h"

namespace olvasti {

// Even 100 donors and 100 acceptors with long names stay far below this.
inline constexpr std::size_t kNpFileLimit = std::size_t{1} << 20;  // 1 MiB

enum class FileReadError {
  CannotOpen,  // missing, no permission, ...
  ReadFailed,  // opened, but reading failed (a directory, an I/O error)
  TooLarge,    // more than the limit, or endless
  NotAFile,    // a FIFO or socket, refused before opening by the window
};

struct FileReadFailure {
  FileReadError Kind = FileReadError::CannotOpen;
  int SystemError = 0;  // errno of CannotOpen and ReadFailed
};

// The file's bytes, at most `limit` of them. Reads no more than limit + 1
// bytes, so an endless input is refused as soon as it passes the limit.
// `path` is a file-system name in the system's encoding (for a QString:
// QFile::encodeName(name).toStdString()).
std::variant<std::string, FileReadFailure> ReadBoundedFile(const std::string& path,
                                                            std::size_t limit = kNpFileLimit);

// True for a FIFO or a socket: opening one that has no writer waits for
// ever, so it is refused (NotAFile) before it is opened.
bool WaitsForAWriter(const std::string& path);

// The user's message for a read failure, naming the file by `shownName`
// (UTF-8): kFileTooLargeMessage for TooLarge, else kFileNotOpenedMessage
// with the system's reason, "sample.n_p を開けませんでした（ファイルがありません）。"
Message FileReadMessage(std::string_view shownName, const FileReadFailure& failure);

}  // namespace olvasti
