#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
