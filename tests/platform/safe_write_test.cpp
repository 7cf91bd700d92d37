/*
 * Checks that a write either replaces the whole file or leaves the old one as it was, with no
 * temporary file beside it. Each test works in a directory of its own and compares contents, modes
 * and listings; failure messages are matched word for word by ExpectFailure. The failures come
 * from injected errno values, from file kinds and permissions set up on disk, and from a child
 * process that changes its user or its mounts. Checks made in the child report by text through a
 * pipe, since a gtest failure recorded there would not reach the parent's result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/safe_write.h"
#include "support/temp_environment.h"

namespace tav::platform {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with real contents fails
// instead of throwing.
std::string Read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the caller goes on.
void Put(const fs::path &path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The iterator gives entries in no fixed order, hence the sort. It lists dot files too, so a
// hidden leftover shows up in a comparison.
std::vector<std::string> Names(const fs::path &directory) {
  std::vector<std::string> names;
  for (const fs::directory_entry &entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// status follows symbolic links, so this is the mode of the file at their end.
fs::perms Mode(const fs::path &path) {
  return fs::status(path).permissions() & fs::perms::mask;
}

// Runs the check in a child process (to change its user or its mounts
// without touching the test's own) and gives what it reported: empty when
// all held, "skip" when the check could not be set up.
std::string InChild(const std::function<std::string()> &check) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0)
    return "no pipe";
  const pid_t pid = ::fork();
  // The child leaves through _exit without unwinding. If it returned instead, it would run on into
  // the remaining tests, and the fixture's destructor would remove the directory the parent still
  // uses.
  if (pid == 0) {
    ::close(pipeFds[0]);
    const std::string report = check();
    const ssize_t ignored = ::write(pipeFds[1], report.data(), report.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[256];
  // read returns 0 only when no write end is open any more, which is why the parent has closed its
  // own copy first; otherwise this loop would hang after the child had gone.
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(got));
  ::close(pipeFds[0]);
  // The wait comes after the pipe is drained, because a child blocked on a full pipe would not
  // exit.
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A crashed check may have written nothing, and an empty report would count as success, so the
  // exit status is looked at first.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child process did not end normally";
  return report;
}

// The failure as the user sees it, and everything where it was.
std::string ExpectFailure(const fs::path &target, std::string_view bytes,
                          std::string_view reason) {
  // A mismatch is returned as text, so the same check serves in the test itself and inside
  // InChild. Empty means the write failed exactly as expected.
  const SafeWriteResult result = SafeWrite(target, bytes);
  if (result)
    return target.string() + " was written";
  const std::string expected = "Could not write this file: " + target.string() +
                               "\n\r" + std::string(reason);
  if (result.Message() != expected)
    return "message \"" + result.Message() + "\", expected \"" + expected +
           "\"";
  return {};
}

class SafeWriteTest : public testing::Test {
protected:
  // Emptying a directory needs write permission on it, so the owner's rights are restored before
  // the removal. Errors go to a code that is ignored, since an exception must not leave a
  // destructor.
  ~SafeWriteTest() override {
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }

  fs::path dir_ = test::MakeTempDirectory();
};

TEST_F(SafeWriteTest, ReplacesTheFileAndLeavesNothingBeside) {
  const fs::path target = dir_ / "scene.tav";
  // With a shorter new text, writing in place without truncation would leave the old tail behind
  // it.
  Put(target, "old contents, longer than the new");
  ASSERT_TRUE(SafeWrite(target, "new"));
  EXPECT_EQ(Read(target), "new");
  const SafeWriteResult streamed = SafeWriteStream(
      target, [](std::ostream &out) { out << "line " << 2 << '\n'; });
  ASSERT_TRUE(streamed) << streamed.Message();
  EXPECT_EQ(Read(target), "line 2\n");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"scene.tav"});
}

// Each failure names the path and the reason, keeps the old file byte for
// byte and leaves no temporary file.
TEST_F(SafeWriteTest, EveryFailureKeepsTheOldFile) {
  // The length is 3 + 1 + 5 + 2 = 11; without it the string would end at the zero byte after
  // "old".
  const std::string old = std::string("old\0bytes\r\n", 11);
  const struct Case {
    const char *what;
    std::function<fs::path(const fs::path &)> setUp;
    std::string reason;
    // The errno value to inject, or 0 when the set-up alone makes the write fail.
    int fault = 0;
    std::size_t faultAfter = 0;
  } cases[] = {
      {"disk full at the start",
       [&](const fs::path &d) {
         Put(d / "a.pov", old);
         return d / "a.pov";
       },
       "No space left on device", ENOSPC, 0},
      {"disk full in the middle",
       [&](const fs::path &d) {
         Put(d / "a.pov", old);
         return d / "a.pov";
       },
       "No space left on device", ENOSPC, 5},
      {"i/o error",
       [&](const fs::path &d) {
         Put(d / "a.pov", old);
         return d / "a.pov";
       },
       "Input/output error", EIO, 1},
      {"a read-only file",
       [&](const fs::path &d) {
         Put(d / "a.pov", old);
         // Renaming a new file over this one would need write permission on the directory only, so
         // the expected refusal has to come from the mode of the file itself.
         fs::permissions(d / "a.pov",
                         fs::perms::owner_read | fs::perms::group_read);
         return d / "a.pov";
       },
       "Permission denied"},
      {"a directory",
       [](const fs::path &d) {
         fs::create_directory(d / "a.pov");
         return d / "a.pov";
       },
       "Is a directory"},
      {"a FIFO",
       [](const fs::path &d) {
         ::mkfifo((d / "a.pov").c_str(), 0644);
         // Nothing reads this FIFO, and an ordinary open for writing waits for a reader, so the
         // kind must be recognised before such an open.
         return d / "a.pov";
       },
       "It is not a regular file."},
      // A device node of the test's own (a FIFO where devices cannot be
      // made), so that a fault never replaces a device of the system.
      {"a link to a device",
       [](const fs::path &d) {
         if (::mknod((d / "device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) !=
             0)
           ::mkfifo((d / "device").c_str(), 0644);
         fs::create_symlink("device", d / "a.pov");
         return d / "a.pov";
       },
       "It is not a regular file."},
      {"a loop of links",
       [](const fs::path &d) {
         // Each link names the other, so following them never arrives at a file and has to stop at
         // some limit.
         fs::create_symlink("b.pov", d / "a.pov");
         fs::create_symlink("a.pov", d / "b.pov");
         return d / "a.pov";
       },
       "Too many levels of symbolic links"},
      {"a name too long",
       [](const fs::path &d) { return d / std::string(256, 'n'); },
       "File name too long"},
      {"a missing directory",
       [](const fs::path &d) { return d / "missing" / "a.pov"; },
       "No such file or directory"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The directory is named after the index of the case, 0 to 9. The checks after the loop rely
    // on this for the FIFO in 5 and the device link in 6, so a case inserted before them shifts
    // those numbers.
    const fs::path dir = dir_ / std::to_string(&c - cases);
    fs::create_directory(dir);
    const fs::path target = c.setUp(dir);
    const std::vector<std::string> before = Names(dir);
    {
      // The fault ends with this block, so it covers the write but not the checks that follow.
      std::optional<ScopedWriteFault> fault;
      if (c.fault != 0)
        fault.emplace(c.fault, c.faultAfter);
      EXPECT_EQ(ExpectFailure(target, "new bytes", c.reason), "");
    }
    EXPECT_EQ(Names(dir), before);
    // symlink_status does not follow links and reports a missing file without throwing, so the
    // link, FIFO, directory and absent cases pass over the content check.
    if (fs::is_regular_file(fs::symlink_status(dir / "a.pov"))) {
      EXPECT_EQ(Read(dir / "a.pov"), old);
    }
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "5" / "a.pov"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "6" / "a.pov"));
  EXPECT_FALSE(fs::is_regular_file(dir_ / "6" / "device"));
}

// A user other than the administrator: a directory and a file he may not
// write are refused by the system.
TEST_F(SafeWriteTest, WhatTheUserMayNotWriteIsRefused) {
  // The other user must be able to pass through dir_; otherwise the refusal would come from here
  // and not from the permissions of locked.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_read |
                            fs::perms::others_exec);
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_all | fs::perms::others_read |
                              fs::perms::others_exec);
  Put(locked / "kept.tav", "kept");
  fs::permissions(dir_ / "locked" / "kept.tav", fs::perms::owner_read |
                                                    fs::perms::owner_write |
                                                    fs::perms::others_read);
  const std::string report = InChild([&]() -> std::string {
    // The groups and the gid change before the uid, because setuid gives up the right to make the
    // other two calls.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 ||
                             ::setgid(65534) != 0 || ::setuid(65534) != 0))
      return "skip";
    std::string failures =
        ExpectFailure(locked / "new.tav", "x", "Permission denied");
    failures += ExpectFailure(locked / "kept.tav", "x", "Permission denied");
    return failures;
  });
  if (report == "skip")
    GTEST_SKIP() << "cannot run as another user";
  EXPECT_EQ(report, "");
  EXPECT_EQ(Read(locked / "kept.tav"), "kept");
  EXPECT_EQ(Names(locked), std::vector<std::string>{"kept.tav"});
}

// A real full disk: a small file system of its own, mounted where only
// this test sees it.
TEST_F(SafeWriteTest, AFullFileSystemKeepsTheOldFile) {
  const fs::path mountPoint = dir_ / "small";
  fs::create_directory(mountPoint);
  const std::string report = InChild([&]() -> std::string {
    // A new mount namespace can still pass mounts on to the one it was copied from, so the whole
    // tree is made private before the small file system is mounted.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tavtest", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
      return "skip";
    const fs::path target = mountPoint / "scene.tav";
    Put(target, "old scene");
    // 1 << 20 bytes is 1 MiB, sixteen times the 64 KiB of this file system, so the space runs out
    // during the write.
    std::string failures = ExpectFailure(target, std::string(1 << 20, 'x'),
                                         "No space left on device");
    if (Read(target) != "old scene")
      failures += " the old file changed";
    if (Names(mountPoint) != std::vector<std::string>{"scene.tav"})
      failures += " a temporary file is left";
    // This fits only if the failed attempt has released the blocks it had filled.
    if (!SafeWrite(target, "a smaller scene") ||
        Read(target) != "a smaller scene")
      failures += " the space was not given back";
    return failures;
  });
  if (report == "skip")
    GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(report, "");
}

TEST_F(SafeWriteTest, LinksAreWrittenThroughAndModesKept) {
  fs::create_directory(dir_ / "real");
  const fs::path target = dir_ / "real" / "TAV.INI";
  Put(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::group_read);
  // The administrator writing another user's file leaves it that user's.
  const bool administrator = ::geteuid() == 0;
  // Giving a file to another user takes the administrator's rights, so for anyone else the owner
  // is neither changed nor checked.
  if (administrator) {
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  }
  // A relative link to a relative link.
  fs::create_symlink("real/TAV.INI", dir_ / "middle");
  fs::create_symlink("middle", dir_ / "TAV.INI");
  ASSERT_TRUE(SafeWrite(dir_ / "TAV.INI", "new"));
  EXPECT_EQ(Read(target), "new");
  // A rename onto the path as given would have put a plain file in place of the first link. Both
  // links remaining shows that the write went to the end of the chain.
  EXPECT_TRUE(fs::is_symlink(dir_ / "TAV.INI"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "middle"));
  EXPECT_EQ(Mode(target), fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::group_read);
  EXPECT_EQ(Names(dir_ / "real"), std::vector<std::string>{"TAV.INI"});
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  if (administrator) {
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }

  // A link to nothing yet makes its target; new files follow the umask.
  fs::create_symlink("real/made.tav", dir_ / "dangling");
  // A new file gets 0666 less 027, which is 0640: read and write for the owner, read for the
  // group. The umask holds for the whole process, so the old one is restored before an assertion
  // can leave the test.
  const mode_t previous = ::umask(027);
  const SafeWriteResult made = SafeWrite(dir_ / "dangling", "made");
  ::umask(previous);
  ASSERT_TRUE(made) << made.Message();
  EXPECT_EQ(Read(dir_ / "real" / "made.tav"), "made");
  EXPECT_EQ(Mode(dir_ / "real" / "made.tav"), fs::perms::owner_read |
                                                  fs::perms::owner_write |
                                                  fs::perms::group_read);
}

TEST_F(SafeWriteTest, TheLongestNamesSave) {
  const std::string e = "\xc3\xa9"; // two bytes
  std::string accented;
  // 125 characters of two bytes make 250 bytes.
  for (int i = 0; i < 125; ++i)
    accented += e;
  for (const std::string &name :
       {std::string(250, 'a'), std::string(255, 'b'), accented}) {
    SCOPED_TRACE(name.size());
    const SafeWriteResult result = SafeWrite(dir_ / name, "saved");
    ASSERT_TRUE(result) << result.Message();
    EXPECT_EQ(Read(dir_ / name), "saved");
    const std::string prefix = SafeWriteTemporaryPrefix(name);
    // Six more characters complete a temporary name, and a name may have 255 bytes at most. For
    // the 255-byte target the prefix therefore cannot hold the whole name and has to be cut.
    EXPECT_LE(prefix.size() + 6, 255u);
    // The cut keeps whole characters.
    EXPECT_EQ(prefix.substr(1, prefix.find('~') - 1).size() % e.size(), 0u);
  }
  EXPECT_EQ(Names(dir_).size(), 3u);
}

TEST_F(SafeWriteTest, LeftoversOfAnInterruptedWriteGoAtTheNextOne) {
  const std::string prefix = SafeWriteTemporaryPrefix("scene.tav");
  // If the two prefixes were equal, a write to one file would clear away the temporaries of the
  // other.
  ASSERT_NE(prefix, SafeWriteTemporaryPrefix("scene.tav2"));
  Put(dir_ / (prefix + "a1B2c3"), std::string(4096, 'x'));
  Put(dir_ / (prefix + "zzzzzz"), "cut short");
  // Another target's, one not made by a write, and one being written now.
  const std::string other = SafeWriteTemporaryPrefix("other.tav") + "a1B2c3";
  Put(dir_ / other, "other");
  // After the prefix come nine characters with a dot among them, where the leftovers have six
  // letters or digits.
  Put(dir_ / (prefix + "notes.txt"), "notes");
  // This name has the form of a leftover, so only the lock keeps it from being removed.
  Put(dir_ / (prefix + "Locked"), "in progress");
  // A flock lock belongs to the open file and not to the process, so another open of it within
  // this same process still meets the lock. It is held until after the write.
  const int busy = ::open((dir_ / (prefix + "Locked")).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);

  ASSERT_TRUE(SafeWrite(dir_ / "scene.tav", "scene"));
  ::close(busy);
  std::vector<std::string> expected = {prefix + "Locked", prefix + "notes.txt",
                                       other, "scene.tav"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir_), expected);
}

} // namespace
} // namespace tav::platform
