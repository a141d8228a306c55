// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/npfile/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "core/text/FixedTexts.h"

namespace olvasti {

static_assert(kNpFileLimit == 1024 * 1024, "kFileTooLargeMessage names the limit");

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

std::variant<std::string, FileReadError> ReadBoundedFile(const std::string& path, std::size_t limit) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return FileReadError::CannotOpen;

  // A regular file tells its size: a large one is refused without reading.
  struct stat info {};
  if (::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uintmax_t>(info.st_size) > limit)
    return FileReadError::TooLarge;

  // Devices and pipes tell nothing: read, but stop one byte past the limit.
  const std::size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
  std::string bytes;
  while (bytes.size() < wanted) {
    const std::size_t old = bytes.size();
    const std::size_t chunk = std::min(kChunk, wanted - old);
    bytes.resize(old + chunk);
    const ssize_t got = ::read(fd.get(), bytes.data() + old, chunk);
    if (got < 0) {
      if (errno == EINTR) {
        bytes.resize(old);
        continue;
      }
      return FileReadError::ReadFailed;
    }
    bytes.resize(old + static_cast<std::size_t>(got));
    if (got == 0) return bytes;
  }
  return FileReadError::TooLarge;
}

std::string_view FileReadMessage(FileReadError error) {
  if (error == FileReadError::TooLarge) return kFileTooLargeMessage;
  return kNotOpenedMessage;
}

}  // namespace olvasti
