/*
 * Reads files whole and through a stream under the same kind of rules: a largest size, a name used
 * in messages and an optional signature. The tests compare the failure, the bytes and the message
 * for files of several kinds, sizes and beginnings. The stream's status is asked after opening and
 * again after reading, because a file can pass the first check and still exceed the limit later. A
 * fixture gives each test a temporary directory of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/safe_read.h"
#include "support/hang_guard.h"
#include "support/hostile_files.h"
#include "support/temp_environment.h"

namespace tav::platform {
namespace {

namespace fs = std::filesystem;
using test::HostileKind;

// The limit is 1048576 bytes, which the expected message below spells as 1 MiB; with an empty
// signature, the plain text used below is accepted.
constexpr SafeReadRules kRules{std::uint64_t{1} << 20, "a test file", {}};

class SafeReadTest : public testing::Test {
protected:
  // The fixture is destroyed after its test even when an ASSERT ends the body early, so the
  // directory is still removed.
  ~SafeReadTest() override { fs::remove_all(dir_); }
  fs::path dir_ = test::MakeTempDirectory();
};

// What the safe read says of each kind of file, whole or as a stream; none
// of them makes it wait.
TEST_F(SafeReadTest, EveryKindOfFileIsReadOrRefusedAtOnce) {
  const std::string content = "the expected bytes\n";
  const fs::path path = dir_ / "file";
  const std::string notRegular = "Could not open this file: " + path.string() +
                                 "\n\rIt is not a regular file.";
  const struct Case {
    HostileKind kind;
    SafeReadFailure failure;
    std::string message;
  } cases[] = {
      {HostileKind::kRegular, SafeReadFailure::kNone, ""},
      {HostileKind::kFifo, SafeReadFailure::kNotRegular, notRegular},
      {HostileKind::kDeviceLink, SafeReadFailure::kNotRegular, notRegular},
      {HostileKind::kDirectory, SafeReadFailure::kNotRegular,
       "Could not open this file: " + path.string() + "\n\rIs a directory"},
      {HostileKind::kOversized, SafeReadFailure::kTooLarge,
       "Could not read this file: " + path.string() +
           "\n\rIt is larger than 1 MiB, the most a test file may hold."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(test::HostileKindName(c.kind));
    test::MakeHostileFile(path, c.kind, content, kRules.maxBytes);
    // The guard lives for one pass and spans both reads. Opening a FIFO for reading normally waits
    // for a writer, which is the wait these reads must avoid.
    test::HangGuard guard(std::string("reading a ") +
                          test::HostileKindName(c.kind));
    const SafeReadResult whole = SafeRead(path, kRules);
    EXPECT_EQ(whole.failure, c.failure);
    if (c.failure == SafeReadFailure::kNone) {
      EXPECT_EQ(whole.Text(), content);
    } else {
      EXPECT_EQ(whole.Message(), c.message);
      EXPECT_TRUE(whole.bytes.empty());
    }
    SafeReadStream stream(path, kRules);
    EXPECT_EQ(stream.Status().failure, c.failure);
    if (c.failure == SafeReadFailure::kNone) {
      // Asks for ten bytes more than the file holds, so the read runs into the end and gcount
      // gives the true length. Reaching the end must not count as a failure in the status.
      std::string text(content.size() + 10, '\0');
      stream.read(text.data(), static_cast<std::streamsize>(text.size()));
      text.resize(static_cast<std::size_t>(stream.gcount()));
      EXPECT_EQ(text, content);
      EXPECT_TRUE(stream.Status());
    } else {
      EXPECT_EQ(stream.Status().Message(), c.message);
      EXPECT_FALSE(stream.good());
    }
  }
  const SafeReadResult missing = SafeRead(dir_ / "missing", kRules);
  EXPECT_EQ(missing.failure, SafeReadFailure::kOpen);
  // The argument takes the place of the line break that otherwise stands between the path and the
  // reason.
  EXPECT_EQ(missing.Message(": "),
            "Could not open this file: " + (dir_ / "missing").string() +
                ": No such file or directory");
}

// The limit holds for a file whose size the system does not know (as the
// files of /proc, which say they are empty) or that grows while it is read.
TEST_F(SafeReadTest, AFileLargerThanItSaysIsStoppedAtTheLimit) {
  const fs::path proc = "/proc/self/maps";
  ASSERT_TRUE(fs::is_regular_file(proc));
  const SafeReadRules small{64, "a test file", {}};
  const SafeReadResult whole = SafeRead(proc, small);
  EXPECT_EQ(whole.failure, SafeReadFailure::kTooLarge);
  EXPECT_EQ(whole.reason,
            "It is larger than 64 bytes, the most a test file may hold.");
  // The same file reads well under the larger limit, so the refusal above comes from its length
  // and not from its kind.
  EXPECT_FALSE(SafeRead(proc, kRules).Text().empty());

  SafeReadStream stream(proc, small);
  // Opening succeeds because the reported size of zero is within the limit; the excess shows only
  // while reading, after exactly 64 bytes have been handed out.
  ASSERT_TRUE(stream.Status());
  std::string text(1000, '\0');
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  EXPECT_EQ(stream.gcount(), 64);
  EXPECT_EQ(stream.Status().failure, SafeReadFailure::kTooLarge);
}

// A file of another kind is read no further than its signature.
TEST_F(SafeReadTest, TheSignatureIsCheckedBeforeTheRestIsRead) {
  // The length is given because the signature ends in a zero byte, at which a view made from the
  // bare literal would stop.
  const SafeReadRules signed_{kRules.maxBytes, "a test file",
                              std::string_view("SIG\0", 4)};
  const struct Case {
    std::string content;
    SafeReadFailure failure;
    // Bytes left in the result: all 100004 when the signature matches, otherwise what was read to
    // compare it, at most 4, so "SIG" leaves 3.
    std::size_t bytesRead;
  } cases[] = {
      {std::string("SIG\0", 4) + std::string(100000, 'x'),
       SafeReadFailure::kNone, 100004},
      {std::string(100000, 'x'), SafeReadFailure::kWrongSignature, 4},
      {"SIG", SafeReadFailure::kWrongSignature, 3},
      {"", SafeReadFailure::kWrongSignature, 0},
  };
  const fs::path path = dir_ / "signed";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.content.substr(0, 8));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    const SafeReadResult read = SafeRead(path, signed_);
    EXPECT_EQ(read.failure, c.failure);
    EXPECT_EQ(read.bytes.size(), c.bytesRead);
    if (c.failure != SafeReadFailure::kNone) {
      EXPECT_EQ(read.Message(), "Could not read this file: " + path.string() +
                                    "\n\rIt is not a test file.");
    }
  }
}

// The stream tells its size and place, as the readers that make room in
// advance ask, and hands out a file larger than its buffer in any pieces.
TEST_F(SafeReadTest, TheStreamReadsAndSeeksLikeAFileStream) {
  std::string content;
  // One number to a line until 300000 bytes are reached; the content ends in a newline, so adding
  // one after each getline rebuilds it exactly.
  for (int i = 0; content.size() < 300000; ++i)
    content += std::to_string(i) + '\n';
  const fs::path path = dir_ / "long";
  std::ofstream(path, std::ios::binary) << content;
  SafeReadStream stream(path, kRules);
  std::string first(10, '\0');
  stream.read(first.data(), 10);
  EXPECT_EQ(first, content.substr(0, 10));
  EXPECT_EQ(stream.tellg(), 10);
  stream.seekg(0, std::ios::end);
  EXPECT_EQ(static_cast<std::size_t>(stream.tellg()), content.size());
  // Returns from the end to where the first read stopped, so that first and rest join without a
  // gap or overlap.
  stream.seekg(10);
  std::string rest;
  for (std::string line; std::getline(stream, line);)
    rest += line + '\n';
  EXPECT_EQ(first + rest, content);
  EXPECT_TRUE(stream.Status());
}

} // namespace
} // namespace tav::platform
