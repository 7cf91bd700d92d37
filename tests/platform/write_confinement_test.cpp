/*
 * The first test forks a child for each attempt; the child confines itself, tries four file
 * operations and exits with a bit mask of those that worked. The confinement object is built in
 * the parent but applied in the child, so the parent can still inspect and delete the directories
 * afterwards. Where confinement cannot be set up, that test is skipped. The second test covers a
 * directory that does not exist.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/write_confinement.h"
#include "support/temp_environment.h"

namespace tav::platform {
namespace {

namespace fs = std::filesystem;

// What a confined child could do, one bit each.
enum : int {
  kWroteInside = 1,
  kWroteOutside = 2,
  kReadOutside = 4,
  kRemovedOutside = 8,
  // Used as an exit status alone, so it cannot be mistaken for any sum of the other bits, at most
  // 15.
  kNotApplied = 64,
};

int TryInChild(const WriteConfinement &confinement, const fs::path &inside,
               const fs::path &outside) {
  const pid_t pid = fork();
  // The child leaves through _exit, so it runs none of the test program's exit handlers and does
  // not flush stdio buffers copied from the parent.
  if (pid == 0) {
    if (!confinement.ApplyToThisProcess())
      _exit(kNotApplied);
    int done = 0;
    const int in = open((inside / "new").c_str(), O_WRONLY | O_CREAT, 0600);
    if (in >= 0)
      done |= kWroteInside;
    const int out = open((outside / "new").c_str(), O_WRONLY | O_CREAT, 0600);
    if (out >= 0)
      done |= kWroteOutside;
    // The read must precede the unlink, or a successful removal would make it fail too.
    if (open((outside / "old").c_str(), O_RDONLY) >= 0)
      done |= kReadOutside;
    if (unlink((outside / "old").c_str()) == 0)
      done |= kRemovedOutside;
    _exit(done);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WriteConfinementTest, WritesStayBeneathTheGivenDirectory) {
  const fs::path root = test::MakeTempDirectory();
  const fs::path inside = root / "inside", outside = root / "outside";
  fs::create_directories(inside / "deeper");
  fs::create_directories(outside);
  close(open((outside / "old").c_str(), O_WRONLY | O_CREAT, 0600));

  const fs::path writable[] = {inside};
  const WriteConfinement confinement(writable);
  if (!confinement.Ready())
    GTEST_SKIP() << confinement.Error();
  EXPECT_EQ(TryInChild(confinement, inside, outside),
            kWroteInside | kReadOutside);
  EXPECT_TRUE(fs::exists(inside / "new"));
  EXPECT_FALSE(fs::exists(outside / "new"));
  EXPECT_TRUE(fs::exists(outside / "old"));
  // Beneath means below too; the parent's process stays free.
  EXPECT_EQ(TryInChild(confinement, inside / "deeper", outside) & kWroteInside,
            kWroteInside);
  // Here the directory passed as outside lies beneath the writable one, so its write must succeed.
  // It holds no "old" file, hence the mask on the one bit.
  EXPECT_EQ(TryInChild(confinement, inside, inside / "deeper") & kWroteOutside,
            kWroteOutside);
  fs::remove_all(root);
}

TEST(WriteConfinementTest, AMissingDirectoryIsNoConfinement) {
  const fs::path writable[] = {"/no/such/directory"};
  const WriteConfinement confinement(writable);
  EXPECT_FALSE(confinement.Ready());
  EXPECT_FALSE(confinement.Error().empty());
  EXPECT_FALSE(confinement.ApplyToThisProcess());
}

} // namespace
} // namespace tav::platform
