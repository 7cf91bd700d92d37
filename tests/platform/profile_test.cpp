#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_directories.h"
#include "support/temp_environment.h"

namespace tav::platform {
namespace {

class ProfileTest : public testing::Test {
protected:
  std::string Contents() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void SetContents(const std::string &text) const {
    std::ofstream(path_, std::ios::binary) << text;
  }

  std::filesystem::path dir_ = test::MakeTempDirectory();
  std::filesystem::path path_ = dir_ / "TEST.INI";
  std::string file_ = path_.string();
};

TEST_F(ProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(ReadProfileString("POV", "Key", "dflt", file_), "dflt");
  EXPECT_EQ(ReadProfileInt("POV", "Key", 320, file_), 320);
  SetContents("[POV]\nOther=1\n");
  EXPECT_EQ(ReadProfileString("POV", "Key", "dflt", file_), "dflt");
  EXPECT_EQ(ReadProfileString("Rayce", "Other", "dflt", file_), "dflt");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEST.INI.tmp"));
}

TEST_F(ProfileTest, NamesCompareWithoutCaseAndBlanksAreTrimmed) {
  SetContents("; comment\r\n[ Render_Defaults ]\r\n  Width = 640 \r\n"
              "path=\"  spaced  \"\r\n");
  EXPECT_EQ(ReadProfileInt("render_defaults", "WIDTH", 0, file_), 640);
  EXPECT_EQ(ReadProfileString("RENDER_DEFAULTS", "width", "", file_), "640");
  EXPECT_EQ(ReadProfileString("Render_Defaults", "Path", "", file_),
            "  spaced  ");
}

TEST_F(ProfileTest, IntegersReadLikeTheSystemCall) {
  struct Case {
    const char *value;
    int expected;
  } cases[] = {{"42", 42},    {"-17", -17}, {"+5", 5},
               {"12abc", 12}, {"abc", 0},   {"", 0}};
  for (const auto &c : cases) {
    SetContents(std::string("[S]\nK=") + c.value + "\n");
    EXPECT_EQ(ReadProfileInt("S", "K", 99, file_), c.expected) << c.value;
  }
}

TEST_F(ProfileTest, StringsAreCutToTheBuffer) {
  std::string longValue(300, 'x');
  ASSERT_TRUE(WriteProfileString("S", "K", longValue, file_));
  EXPECT_EQ(ReadProfileString("S", "K", "", file_).size(), 254u);
  EXPECT_EQ(ReadProfileString("S", "K", "", file_, 10), "xxxxxxxxx");
  EXPECT_EQ(ReadProfileString("S", "Missing", "abcdef", file_, 4), "abc");
}

TEST_F(ProfileTest, WritingKeepsOtherLinesAndComments) {
  SetContents("; TAV settings\n[POV]\nA=1\n; keep me\nB=2\n\n[Rayce]\nC=3\n");
  ASSERT_TRUE(WriteProfileString("pov", "b", "20", file_));
  ASSERT_TRUE(WriteProfileString("POV", "New", "n", file_));
  ASSERT_TRUE(WriteProfileString("Polyray", "D", "4", file_));
  EXPECT_EQ(Contents(), "; TAV settings\n[POV]\nA=1\n; keep me\nb=20\nNew=n\n\n"
                        "[Rayce]\nC=3\n\n[Polyray]\nD=4\n");
}

TEST_F(ProfileTest, WritingCreatesFileAndDirectory) {
  std::string nested = (dir_ / "sub" / "NEW.INI").string();
  ASSERT_TRUE(WriteProfileString("Sec", "Key", "value", nested));
  EXPECT_EQ(ReadProfileString("SEC", "KEY", "", nested), "value");
}

TEST_F(ProfileTest, WritingIntoAnUnwritablePlaceFails) {
  std::filesystem::create_directories(dir_ / "blocked");
  std::ofstream(dir_ / "blocked" / "file") << "x";
  // A file where the directory should be.
  EXPECT_FALSE(WriteProfileString(
      "S", "K", "v", (dir_ / "blocked" / "file" / "A.INI").string()));
}

// The many reads of a command open the file once; a write keeps what it
// wrote; any change from outside is seen at the next read.
TEST_F(ProfileTest, AFileIsReadOnceUntilItChanges) {
  SetContents("[POV]\nA=1\nB=2\n");
  // Written long ago, as a settings file usually is.
  std::filesystem::last_write_time(
      path_,
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const std::size_t before = ProfileFileReads();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ReadProfileString("POV", "A", "", file_), "1");
    EXPECT_EQ(ReadProfileInt("pov", "b", 0, file_), 2);
    EXPECT_EQ(ReadProfileString("POV", "Missing", "d", file_), "d");
  }
  EXPECT_EQ(ProfileFileReads() - before, 1u);
  ASSERT_TRUE(WriteProfileString("POV", "A", "3", file_));
  EXPECT_EQ(ReadProfileString("POV", "A", "", file_), "3");
  EXPECT_EQ(ProfileFileReads() - before, 1u);

  // Changes from outside, the second one of the same size within the same
  // tick of the file system's clock.
  for (const char *value : {"44", "55", "66"}) {
    SetContents(std::string("[POV]\nA=") + value + "\n");
    EXPECT_EQ(ReadProfileString("POV", "A", "", file_), value);
  }
  std::filesystem::remove(path_);
  EXPECT_EQ(ReadProfileString("POV", "A", "gone", file_), "gone");
}

// The file goes through the safe write: a link is written through, a
// read-only file stays, and a link planted where a fixed temporary name
// would be is not followed.
TEST_F(ProfileTest, LinkedReadOnlyAndPlantedFiles) {
  const std::filesystem::path real = dir_ / "real.ini";
  const std::filesystem::path victim = dir_ / "victim";
  std::ofstream(victim) << "unrelated";
  const struct {
    const char *what;
    std::function<void()> setUp;
    bool written;
    std::filesystem::path changed; // where the new key goes
  } cases[] = {
      {"a linked file",
       [&] {
         std::ofstream(real) << "[S]\nOld=1\n";
         std::filesystem::create_symlink(real, path_);
       },
       true, real},
      {"a read-only file",
       [&] {
         SetContents("[S]\nOld=1\n");
         std::filesystem::permissions(path_,
                                      std::filesystem::perms::owner_read);
       },
       false, path_},
      {"a planted temporary link",
       [&] {
         SetContents("[S]\nOld=1\n");
         std::filesystem::create_symlink(victim, file_ + ".tmp");
       },
       true, path_},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    EXPECT_EQ(WriteProfileString("S", "New", "2", file_), c.written);
    std::ifstream in(c.changed);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), c.written ? "[S]\nOld=1\nNew=2\n" : "[S]\nOld=1\n");
    EXPECT_EQ(ReadProfileString("S", "New", "none", file_),
              c.written ? "2" : "none");
    std::filesystem::remove(path_);
    std::filesystem::remove(file_ + ".tmp");
    std::filesystem::remove(real);
  }
  std::ifstream in(victim);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "unrelated");
}

// An INI file that cannot be read (here a link to /dev/zero, or one too
// large) reads as empty and is said once for each state of the file; no
// write replaces it with the one key the write knows.
TEST_F(ProfileTest, AFileThatCannotBeReadIsSaidOnceAndNeverWrittenOver) {
  ScopedMessageBoxRecorder boxes;
  std::filesystem::create_symlink("/dev/zero", path_);
  EXPECT_EQ(ReadProfileString("POV", "Key", "dflt", file_), "dflt");
  EXPECT_EQ(ReadProfileInt("POV", "Width", 320, file_), 320);
  EXPECT_FALSE(WriteProfileString("POV", "Key", "new", file_));
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Could not open this file: " + file_ +
                                         "\n\rIt is not a regular file.");
  EXPECT_EQ(LastProfileWrite().Message(),
            "Could not write this file: " + file_ +
                "\n\rIt could not be read, so it is left as it is: It is not "
                "a regular file.");

  std::filesystem::remove(path_);
  const std::string large = "[POV]\nKey=kept\n" + std::string(4 << 20, ';');
  SetContents(large);
  EXPECT_EQ(ReadProfileString("POV", "Key", "dflt", file_), "dflt");
  EXPECT_FALSE(WriteProfileString("POV", "Key", "new", file_));
  EXPECT_EQ(Contents(), large);
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].text,
            "Could not read this file: " + file_ +
                "\n\rIt is larger than 4 MiB, the most an INI file may hold.");

  // Once it is a file of its kind again, it is read and written as ever.
  SetContents("[POV]\nKey=kept\n");
  EXPECT_EQ(ReadProfileString("POV", "Key", "dflt", file_), "kept");
  EXPECT_TRUE(WriteProfileString("POV", "Key", "new", file_));
  EXPECT_EQ(Contents(), "[POV]\nKey=new\n");
  EXPECT_EQ(boxes.Records().size(), 2u);
}

TEST(UserDirectoriesTest, OverridesAndXdgLocations) {
  // The test environment sets the overrides.
  EXPECT_EQ(ConfigDirectory(), std::filesystem::path(getenv("TAV_CONFIG_DIR")));
  EXPECT_EQ(DataDirectory(), std::filesystem::path(getenv("TAV_DATA_DIR")));
  EXPECT_EQ(ProfilePath("TAV.INI"), ConfigDirectory() / "TAV.INI");
  EXPECT_EQ(ProfilePath("/etc/x/TAV.INI"), "/etc/x/TAV.INI");

  std::string saved = getenv("TAV_CONFIG_DIR");
  unsetenv("TAV_CONFIG_DIR");
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(ConfigDirectory(), std::filesystem::path("/somewhere/config/tav"));
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/user", 1);
  EXPECT_EQ(ConfigDirectory(), std::filesystem::path("/home/user/.config/tav"));
  setenv("TAV_CONFIG_DIR", saved.c_str(), 1);
}

} // namespace
} // namespace tav::platform
