#pragma once
// Writing a whole file so that a failure leaves an earlier file as it was.

#include <QString>

#include <string_view>

namespace olvasti {

// Writes the bytes beside the file and renames them over it only when every
// byte is on disk. False when anything failed; the old file is then intact.
bool WriteFileWhole(const QString& path, std::string_view bytes);

}  // namespace olvasti
