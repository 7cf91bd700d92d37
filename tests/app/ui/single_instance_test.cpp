#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/ui/single_instance.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

using namespace std::chrono_literals;

// Delivers the event loop's work until the condition holds; false when it
// still does not after a long while.
template <typename F> bool Eventually(F &&condition) {
  return QTest::qWaitFor(condition, 10000);
}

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

  // A connection to the socket as any local program can make one.
  int Connect() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    SocketPath().copy(address.sun_path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) !=
        0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }

  std::filesystem::path root_ = test::MakeTempDirectory();
};

TEST_F(SingleInstanceTest, ASecondStartBringsTheFirstToTheFront) {
  SingleInstance first(SocketPath());
  EXPECT_FALSE(SingleInstance(SocketPath()).NotifyRunningInstance());
  std::vector<std::string> activations;
  ASSERT_TRUE(first.Listen(
      [&](const std::string &path) { activations.push_back(path); }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(activations.empty());

  SingleInstance second(SocketPath());
  EXPECT_TRUE(second.NotifyRunningInstance());
  ASSERT_TRUE(Eventually([&] { return !activations.empty(); }));
  EXPECT_EQ(activations, std::vector<std::string>{""});
  // The first keeps the socket while it runs.
  EXPECT_FALSE(second.Listen({}));
  EXPECT_EQ(activations.size(), 1u);
  // The directory of the socket is the user's alone.
  EXPECT_EQ(std::filesystem::status(root_ / "run").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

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
    ASSERT_TRUE(Eventually([&] { return !opened.empty(); })) << c.given;
    EXPECT_EQ(opened, std::vector<std::string>{c.opened}) << c.given;
  }

  // Whatever else a local program sends only brings the window up.
  for (const std::string &junk :
       {std::string("open\nrelative.tav"), std::string("hello"),
        std::string("open\n/x\0y", 9), std::string()}) {
    opened.clear();
    const int fd = Connect();
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, junk.data(), junk.size()),
              static_cast<ssize_t>(junk.size()));
    ::close(fd);
    ASSERT_TRUE(Eventually([&] { return !opened.empty(); })) << junk;
    EXPECT_EQ(opened, std::vector<std::string>{""}) << junk;
  }
}

// A local program that sends its bytes one at a time and never ends holds
// up neither the windows nor the starts after it, and is dropped when its
// time is up.
TEST_F(SingleInstanceTest, SlowSendersAreReadBesideTheRestAndDropped) {
  SingleInstance first(SocketPath());
  constexpr auto kDeadline = 1500ms;
  first.SetKnockDeadline(kDeadline);
  std::vector<std::string> opened;
  ASSERT_TRUE(
      first.Listen([&](const std::string &path) { opened.push_back(path); }));

  // Each sends "open\n/slow" and then a byte every 20 ms until it finds its
  // connection closed, giving up after 10 s.
  struct Slow {
    std::thread thread;
    std::atomic<bool> dropped{false};
    std::chrono::steady_clock::duration lasted{};
  };
  constexpr int kSlow = 3;
  Slow slow[kSlow];
  for (Slow &s : slow) {
    const int fd = Connect();
    ASSERT_GE(fd, 0);
    s.thread = std::thread([fd, &s] {
      const auto start = std::chrono::steady_clock::now();
      bool open = ::send(fd, "open\n/slow", 10, MSG_NOSIGNAL) == 10;
      while (open && std::chrono::steady_clock::now() - start < 10s) {
        std::this_thread::sleep_for(20ms);
        open = ::send(fd, "x", 1, MSG_NOSIGNAL) == 1;
      }
      s.lasted = std::chrono::steady_clock::now() - start;
      s.dropped = !open;
      ::close(fd);
    });
  }
  const auto anyDropped = [&] {
    for (const Slow &s : slow)
      if (s.dropped)
        return true;
    return false;
  };

  // Meanwhile a timer keeps firing and a well-behaved start is answered.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);
  EXPECT_TRUE(SingleInstance(SocketPath()).NotifyRunningInstance("/good.tav"));
  EXPECT_TRUE(Eventually([&] { return !opened.empty() && ticks >= 3; }));
  EXPECT_EQ(opened, std::vector<std::string>{"/good.tav"});
  EXPECT_FALSE(anyDropped());

  // Their time up, the slow ones are dropped and only raise the window.
  for (Slow &s : slow) {
    EXPECT_TRUE(Eventually([&] { return s.dropped.load(); }));
    s.thread.join();
    EXPECT_TRUE(s.dropped);
    EXPECT_GE(s.lasted, kDeadline);
  }
  EXPECT_TRUE(Eventually([&] { return opened.size() == 1 + kSlow; }));
  EXPECT_EQ(opened, (std::vector<std::string>{"/good.tav", "", "", ""}));
}

// More than any path sends is dropped as soon as it has come, without
// waiting for the deadline.
TEST_F(SingleInstanceTest, ASenderOfTooMuchIsDroppedAtOnce) {
  SingleInstance first(SocketPath());
  first.SetKnockDeadline(60s);
  std::vector<std::string> opened;
  ASSERT_TRUE(
      first.Listen([&](const std::string &path) { opened.push_back(path); }));
  const int fd = Connect();
  ASSERT_GE(fd, 0);
  const std::string tooLong = "open\n/" + std::string(3 * PATH_MAX, 'a');
  ASSERT_EQ(::send(fd, tooLong.data(), tooLong.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(tooLong.size()));
  ASSERT_TRUE(Eventually([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, std::vector<std::string>{""});
  // The connection is closed while the sender still holds it open.
  pollfd closed{fd, POLLIN, 0};
  EXPECT_EQ(::poll(&closed, 1, 0), 1);
  EXPECT_NE(closed.revents & (POLLHUP | POLLIN), 0);
  ::close(fd);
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
