// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that a failure leaves an earlier file as it was.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace olvasti {

// Writes the bytes beside the file and renames them over it only when every
// byte is on disk. False when anything failed; the old file is then intact.
bool WriteFileWhole(const QString& path, std::string_view bytes);
// The same, with the bytes made a block at a time, so that a large file
// never stands whole in memory: `fill` appends the next bytes to an empty
// block and returns false once it has appended the last.
bool WriteFileWhole(const QString& path, const std::function<bool(std::string& block)>& fill);

}  // namespace olvasti
