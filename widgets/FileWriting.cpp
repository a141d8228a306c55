// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FileWriting.h"

#include <QSaveFile>

namespace olvasti {

bool WriteFileWhole(const QString& path, std::string_view bytes) {
  return WriteFileWhole(path, [bytes](std::string& block) {
    block.assign(bytes);
    return false;
  });
}

bool WriteFileWhole(const QString& path, const std::function<bool(std::string& block)>& fill) {
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly);
  std::string block;
  for (bool more = true; written && more;) {
    block.clear();
    more = fill(block);
    const auto size = static_cast<qint64>(block.size());
    written = file.write(block.data(), size) == size;
  }
  if (written && file.commit()) return true;
  file.cancelWriting();
  return false;
}

}  // namespace olvasti
