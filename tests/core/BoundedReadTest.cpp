// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <variant>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "core/npfile/BoundedRead.h"
#include "core/text/FixedTexts.h"

namespace olvasti {
namespace {

namespace fs = std::filesystem;

// A directory of its own for each test, removed afterwards.
class BoundedRead : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = fs::temp_directory_path() / ("olvasti-read-" + std::to_string(getpid()) + "-" + name);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string FileOf(std::size_t size) {
    const fs::path file = dir_ / ("bytes-" + std::to_string(size));
    std::ofstream(file, std::ios::binary) << std::string(size, 'x');
    return file.string();
  }

  fs::path dir_;
};

// Sizes around the limit: a small one given as the limit, and the real one.
struct SizeCase {
  const char* name;
  std::size_t limit;
  std::size_t size;
  bool accepted;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class BoundedReadSizes : public BoundedRead, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoundedReadSizes, AcceptsUpToTheLimit) {
  const SizeCase& c = GetParam();
  const auto result = ReadBoundedFile(FileOf(c.size), c.limit);
  if (c.accepted) {
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), std::string(c.size, 'x'));
  } else {
    ASSERT_TRUE(std::holds_alternative<FileReadFailure>(result));
    EXPECT_EQ(std::get<FileReadFailure>(result).Kind, FileReadError::TooLarge);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BoundedReadSizes,
    ::testing::Values(SizeCase{"Empty", kNpFileLimit, 0, true},
                      SizeCase{"ExactlyTheLimit", kNpFileLimit, kNpFileLimit, true},
                      SizeCase{"OneByteOver", kNpFileLimit, kNpFileLimit + 1, false},
                      SizeCase{"SmallLimitExact", 10, 10, true},
                      SizeCase{"SmallLimitOver", 10, 11, false},
                      SizeCase{"ZeroLimitEmpty", 0, 0, true},
                      SizeCase{"ZeroLimitOneByte", 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// /dev/zero has no size and no end: refused once it passes the limit.
TEST_F(BoundedRead, EndlessDeviceIsTooLarge) {
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
  const auto result = ReadBoundedFile("/dev/zero", kNpFileLimit);
  ASSERT_TRUE(std::holds_alternative<FileReadFailure>(result));
  EXPECT_EQ(std::get<FileReadFailure>(result).Kind, FileReadError::TooLarge);
}

// A pipe whose writer never stops: the reader gives up, the writer then
// sees a broken pipe and ends.
TEST_F(BoundedRead, EndlessPipeIsTooLarge) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  std::thread writer([&] {
    std::FILE* f = std::fopen(fifo.c_str(), "wb");
    if (!f) return;
    const std::string block(4096, 'y');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
    }
    std::fclose(f);
  });
  const auto result = ReadBoundedFile(fifo.string(), kNpFileLimit);
  writer.join();
  sigaction(SIGPIPE, &previous, nullptr);
  ASSERT_TRUE(std::holds_alternative<FileReadFailure>(result));
  EXPECT_EQ(std::get<FileReadFailure>(result).Kind, FileReadError::TooLarge);
}

TEST_F(BoundedRead, MissingFileCannotBeOpened) {
  const auto result = ReadBoundedFile((dir_ / "no-such-file").string(), kNpFileLimit);
  ASSERT_TRUE(std::holds_alternative<FileReadFailure>(result));
  EXPECT_EQ(std::get<FileReadFailure>(result).Kind, FileReadError::CannotOpen);
  EXPECT_EQ(std::get<FileReadFailure>(result).SystemError, ENOENT);
}

TEST_F(BoundedRead, DirectoryIsAReadFailure) {
  const auto result = ReadBoundedFile(dir_.string(), kNpFileLimit);
  ASSERT_TRUE(std::holds_alternative<FileReadFailure>(result));
  EXPECT_EQ(std::get<FileReadFailure>(result).Kind, FileReadError::ReadFailed);
  EXPECT_EQ(std::get<FileReadFailure>(result).SystemError, EISDIR);
}

// Each failure names the file and why: the reasons a user meets most in
// the program's words, any other in the system's.
struct ReadMessageCase {
  const char* name;
  FileReadFailure failure;
  std::string message;
};

void PrintTo(const ReadMessageCase& c, std::ostream* os) { *os << c.name; }

class FileReadMessageTest : public ::testing::TestWithParam<ReadMessageCase> {};

TEST_P(FileReadMessageTest, NamesTheFileAndTheReason) {
  EXPECT_EQ(FileReadMessage("data/sample.n_p", GetParam().failure).Format(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    BoundedRead, FileReadMessageTest,
    ::testing::Values(
        ReadMessageCase{"Missing", {FileReadError::CannotOpen, ENOENT},
                        "data/sample.n_p を開けませんでした（ファイルがありません）。"},
        ReadMessageCase{"NoPermission", {FileReadError::CannotOpen, EACCES},
                        "data/sample.n_p を開けませんでした（読む権限がありません）。"},
        ReadMessageCase{"AFolder", {FileReadError::ReadFailed, EISDIR},
                        "data/sample.n_p を開けませんでした（フォルダです）。"},
        ReadMessageCase{"OtherReason", {FileReadError::CannotOpen, EMFILE},
                        "data/sample.n_p を開けませんでした（" + std::string(std::strerror(EMFILE)) + "）。"},
        ReadMessageCase{"APipe", {FileReadError::NotAFile},
                        "data/sample.n_p を開けませんでした（パイプかソケットで、ファイルではありません）。"},
        ReadMessageCase{"TooLarge", {FileReadError::TooLarge},
                        "data/sample.n_p は大きすぎます。開けるのは 1 MiB までのファイルです。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvasti
