#include <gtest/gtest.h>

#include <filesystem>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/ui/single_instance.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
  ~SingleInstanceTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string SocketPath() const { return (root_ / "run" / "socket").string(); }

  std::filesystem::path root_ = test::MakeTempDirectory();
};

TEST_F(SingleInstanceTest, ASecondStartBringsTheFirstToTheFront) {
  SingleInstance first(SocketPath());
  EXPECT_FALSE(SingleInstance(SocketPath()).NotifyRunningInstance());
  int activations = 0;
  ASSERT_TRUE(first.Listen([&] { ++activations; }));
  EXPECT_FALSE(first.HandleKnock(0));

  SingleInstance second(SocketPath());
  EXPECT_TRUE(second.NotifyRunningInstance());
  EXPECT_TRUE(first.HandleKnock(5000));
  EXPECT_EQ(activations, 1);
  // The first keeps the socket while it runs.
  EXPECT_FALSE(second.Listen({}));
  EXPECT_EQ(activations, 1);
  // The directory of the socket is the user's alone.
  EXPECT_EQ(std::filesystem::status(root_ / "run").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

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
  std::filesystem::permissions(root_ / "run",
                               std::filesystem::perms::owner_all);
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
  EXPECT_FALSE(next.NotifyRunningInstance());
  EXPECT_TRUE(next.Listen({}));
  EXPECT_TRUE(SingleInstance(path).NotifyRunningInstance());
}

TEST_F(SingleInstanceTest, RefusesADirectoryOthersCanEnter) {
  std::filesystem::create_directory(root_ / "run");
  std::filesystem::permissions(root_ / "run", std::filesystem::perms::all);
  SingleInstance first(SocketPath());
  EXPECT_FALSE(first.Listen({}));
  EXPECT_FALSE(first.IsListening());
}

} // namespace
} // namespace tav
