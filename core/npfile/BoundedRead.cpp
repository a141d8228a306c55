// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/npfile/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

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

// The reasons a user meets most, in the program's language; strerror's
// words for the rest.
constexpr std::pair<int, std::string_view> kSystemReasons[] = {
    {ENOENT, OLVASTI_TR_NOOP("Olvasti", "ファイルがありません")},
    {EACCES, OLVASTI_TR_NOOP("Olvasti", "読む権限がありません")},
    {EPERM, OLVASTI_TR_NOOP("Olvasti", "読む権限がありません")},
    {EISDIR, OLVASTI_TR_NOOP("Olvasti", "フォルダです")},
    {ENOTDIR, OLVASTI_TR_NOOP("Olvasti", "パスの途中にフォルダでないものがあります")},
    {ENAMETOOLONG, OLVASTI_TR_NOOP("Olvasti", "名前が長すぎます")},
    {EIO, OLVASTI_TR_NOOP("Olvasti", "読み取りでエラーが起きました")},
};
constexpr std::string_view kNotAFileReason = OLVASTI_TR_NOOP("Olvasti", "パイプかソケットで、ファイルではありません");

Message::Arg SystemReason(int error) {
  for (const auto& [code, text] : kSystemReasons)
    if (code == error) return Words(text);
  return Verbatim(std::strerror(error));
}

}  // namespace

bool WaitsForAWriter(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

std::variant<std::string, FileReadFailure> ReadBoundedFile(const std::string& path, std::size_t limit) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return FileReadFailure{FileReadError::CannotOpen, errno};

  // A regular file tells its size: a large one is refused without reading.
  struct stat info {};
  if (::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uintmax_t>(info.st_size) > limit)
    return FileReadFailure{FileReadError::TooLarge};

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
      return FileReadFailure{FileReadError::ReadFailed, errno};
    }
    bytes.resize(old + static_cast<std::size_t>(got));
    if (got == 0) return bytes;
  }
  return FileReadFailure{FileReadError::TooLarge};
}

Message FileReadMessage(std::string_view shownName, const FileReadFailure& failure) {
  const std::string name(shownName);
  if (failure.Kind == FileReadError::TooLarge) return {kFileTooLargeMessage, {Verbatim(name)}};
  const Message::Arg reason =
      failure.Kind == FileReadError::NotAFile ? Words(kNotAFileReason) : SystemReason(failure.SystemError);
  return {kFileNotOpenedMessage, {Verbatim(name), reason}};
}

}  // namespace olvasti
