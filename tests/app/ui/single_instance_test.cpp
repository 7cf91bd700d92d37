/*
 * Checks how a second start of the program finds the first through a local socket and hands it a
 * scene to open. The first instance calls Listen with a callback; a later one calls
 * NotifyRunningInstance, which leaves a message on the socket, and the first then takes it with
 * HandleKnock, which runs the callback with the path or with an empty string. Both sides live in
 * one process here, so the notifying call has to return before the knock is handled. Other tests
 * cover socket files left behind, directory permissions and the names given to sockets.
 */
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/ui/single_instance.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
  // The error code overload keeps a failed removal from throwing out of the destructor.
  ~SingleInstanceTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // The run directory is not created here: Listen must work without it. Tests that need it in a
  // certain state make it first.
  std::string SocketPath() const { return (root_ / "run" / "socket").string(); }

  std::filesystem::path root_ = test::MakeTempDirectory();
};

TEST_F(SingleInstanceTest, ASecondStartBringsTheFirstToTheFront) {
  SingleInstance first(SocketPath());
  // Nobody listens yet, so this start has no one to notify and would go on as the first.
  EXPECT_FALSE(SingleInstance(SocketPath()).NotifyRunningInstance());
  std::vector<std::string> activations;
  ASSERT_TRUE(first.Listen(
      [&](const std::string &path) { activations.push_back(path); }));
  // Returns false without calling back when no one has knocked.
  EXPECT_FALSE(first.HandleKnock(0));

  SingleInstance second(SocketPath());
  EXPECT_TRUE(second.NotifyRunningInstance());
  EXPECT_TRUE(first.HandleKnock(5000));
  // A start without a scene arrives as one activation with an empty path.
  EXPECT_EQ(activations, std::vector<std::string>{""});
  // The first keeps the socket while it runs.
  EXPECT_FALSE(second.Listen({}));
  EXPECT_EQ(activations.size(), 1u);
  // The directory of the socket is the user's alone.
  EXPECT_EQ(std::filesystem::status(root_ / "run").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

// A relative name is resolved before it is sent, since the first instance may run in another
// directory. The case with a newline shows that the path is carried whole and not cut at a line
// end.
TEST_F(SingleInstanceTest, ASecondStartPassesItsSceneAsAnAbsolutePath) {
  SingleInstance first(SocketPath());
  std::vector<std::string> opened;
  ASSERT_TRUE(
      first.Listen([&](const std::string &path) { opened.push_back(path); }));
  const std::string here = std::filesystem::current_path().string();
  const struct {
    std::string given;
    std::string opened;
  } cases[] = {
      {"/scenes/house.tav", "/scenes/house.tav"},
      {"house.tav", here + "/house.tav"},
      {"/a dir/with\nnew line.tav", "/a dir/with\nnew line.tav"},
  };
  for (const auto &c : cases) {
    opened.clear();
    EXPECT_TRUE(SingleInstance(SocketPath()).NotifyRunningInstance(c.given));
    EXPECT_TRUE(first.HandleKnock(5000));
    EXPECT_EQ(opened, std::vector<std::string>{c.opened}) << c.given;
  }

  // Whatever else a local program sends only brings the window up.
  for (const std::string &junk :
       {std::string("open\nrelative.tav"), std::string("hello"),
        std::string("open\n/x\0y", 9)}) {
    // The three messages are a relative path, an unknown word and a path with a zero byte. The
    // last needs its length of 9, as a plain literal would end at the zero, after 7 characters.
    opened.clear();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy adds no terminator; the zeroed address and the byte held back provide it.
    SocketPath().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address),
        0);
    ASSERT_EQ(::write(fd, junk.data(), junk.size()),
              static_cast<ssize_t>(junk.size()));
    ::close(fd);
    // The knock still counts as handled, but the callback gets an empty path instead of the text
    // sent.
    EXPECT_TRUE(first.HandleKnock(5000));
    EXPECT_EQ(opened, std::vector<std::string>{""}) << junk;
  }
}

// Leaving the inner scope destroys the listening instance, which must remove its socket file, so
// that a later start finds nobody.
TEST_F(SingleInstanceTest, TheSocketGoesWithTheProgram) {
  {
    SingleInstance first(SocketPath());
    ASSERT_TRUE(first.Listen({}));
  }
  EXPECT_FALSE(std::filesystem::exists(SocketPath()));
  EXPECT_FALSE(SingleInstance(SocketPath()).NotifyRunningInstance());
}

TEST_F(SingleInstanceTest, ASocketLeftBehindIsTakenOver) {
  // A program that ended without removing its socket.
  std::filesystem::create_directory(root_ / "run");
  // Listen refuses a directory that others can enter, so the permissions are set explicitly and do
  // not depend on the umask.
  std::filesystem::permissions(root_ / "run",
                               std::filesystem::perms::owner_all);
  // Binding creates the socket file and closing the descriptor does not remove it, which leaves a
  // file with no listener behind it.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = SocketPath();
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address),
            0);
  ::close(fd);
  ASSERT_TRUE(std::filesystem::exists(path));

  SingleInstance next(path);
  // The file alone does not count as a running instance; Listen then replaces it, and the last
  // start reaches the new listener.
  EXPECT_FALSE(next.NotifyRunningInstance());
  EXPECT_TRUE(next.Listen({}));
  EXPECT_TRUE(SingleInstance(path).NotifyRunningInstance());
}

// Each display has its socket: starts on two X servers are two programs.
TEST(SingleInstanceNameTest, TheSocketNamesTheDisplay) {
  // Characters such as the colon, slash and space become underscores, while letters, digits, dots
  // and hyphens stay. So "../../x/y z" turns into ".._.._x_y_z", a single file name that cannot
  // lead to another directory. An empty display adds no hyphen.
  const struct {
    const char *platform, *display, *key;
  } cases[] = {
      {"xcb", ":0", "xcb-_0"},
      {"xcb", "localhost:10.0", "xcb-localhost_10.0"},
      {"wayland", "wayland-1", "wayland-wayland-1"},
      {"offscreen", "", "offscreen"},
      {"xcb", "../../x/y z", "xcb-.._.._x_y_z"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SingleInstance::DisplayKey(c.platform, c.display), c.key);
  // A socket address has only a small fixed array for its path, so the key is cut to a maximum
  // length.
  const std::string longName(200, 'd');
  EXPECT_EQ(SingleInstance::DisplayKey("xcb", longName).size(),
            SingleInstance::kMaxDisplayKey);
  // The program's own socket ends in the key of the display it shows on.
  const std::string path = SingleInstance::UserSocketPath();
  EXPECT_TRUE(path.ends_with(
      "-" + SingleInstance::DisplayKey(
                QGuiApplication::platformName().toStdString(), "")))
      << path;
}

// With access open to everyone, Listen must fail and leave the instance not listening, even though
// the directory exists and is writable.
TEST_F(SingleInstanceTest, RefusesADirectoryOthersCanEnter) {
  std::filesystem::create_directory(root_ / "run");
  std::filesystem::permissions(root_ / "run", std::filesystem::perms::all);
  SingleInstance first(SocketPath());
  EXPECT_FALSE(first.Listen({}));
  EXPECT_FALSE(first.IsListening());
}

} // namespace
} // namespace tav
