/*
 * Checks that the image size survives a trip through TAV.INI. WriteRenderDefaults stores width and
 * height under Render_Defaults, and ReadRenderDefaults puts them into a RenderSettings whose
 * present values serve as the fallback. The fixture writes and reads the raw file, so that a test
 * can plant odd values and see which lines are kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/render_defaults_ini.h"
#include "platform/profile.h"
#include "platform/user_directories.h"

namespace tav {
namespace {

class RenderDefaultsIniTest : public testing::Test {
protected:
  void SetUp() override { std::filesystem::remove(path_); }
  void TearDown() override { std::filesystem::remove(path_); }

  void SetContents(const std::string &text) const {
    // Binary mode keeps the \r\n of the test texts as written. The temporary stream closes at the
    // end of the statement, so the file is complete before anything reads it.
    std::ofstream(path_, std::ios::binary) << text;
  }
  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path path_ = platform::ProfilePath("TAV.INI");
};

TEST_F(RenderDefaultsIniTest, WithoutTheFileTheSizeStays) {
  RenderSettings settings;
  ReadRenderDefaults(settings);
  EXPECT_EQ(settings.ImageWidth, 320);
  EXPECT_EQ(settings.ImageHeight, 240);
  EXPECT_FALSE(std::filesystem::exists(path_));
  // The current values are the defaults, not fixed numbers.
  settings.ImageWidth = 800;
  ReadRenderDefaults(settings);
  EXPECT_EQ(settings.ImageWidth, 800);
}

TEST_F(RenderDefaultsIniTest, WrittenSizesReadBackAndOtherLinesStay) {
  SetContents("; renderer settings\r\n[POV]\r\nPOV_Executable_Name=povray\r\n"
              "[Render_Defaults]\r\nImage_Horizontal_Resolution=100\r\n");
  RenderSettings written;
  written.ImageWidth = 1024;
  written.ImageHeight = 768;
  ASSERT_TRUE(WriteRenderDefaults(written));

  EXPECT_EQ(platform::ReadProfileString("Render_Defaults",
                                        "Image_Horizontal_Resolution", "",
                                        "TAV.INI"),
            "1024");
  EXPECT_EQ(platform::ReadProfileString(
                "Render_Defaults", "Image_Vertical_Resolution", "", "TAV.INI"),
            "768");
  EXPECT_EQ(
      platform::ReadProfileString("POV", "POV_Executable_Name", "", "TAV.INI"),
      "povray");
  EXPECT_NE(Contents().find("; renderer settings"), std::string::npos);

  RenderSettings read;
  ReadRenderDefaults(read);
  EXPECT_EQ(read.ImageWidth, 1024);
  EXPECT_EQ(read.ImageHeight, 768);
  // Only the image size comes from the file.
  read.ImageWidth = written.ImageWidth = 320;
  read.ImageHeight = written.ImageHeight = 240;
  // With both sizes set back to 320 by 240, comparing the whole object with a default one shows
  // that reading changed no other field.
  EXPECT_EQ(read, RenderSettings{});
}

TEST_F(RenderDefaultsIniTest, ValuesThatAreNoImageSizeKeepTheCurrentOne) {
  // Leading digits count and the rest is ignored, so "640x" gives 640. Text without a number gives
  // 0, not the current size; only numbers outside 0 to 65535, such as -1 and 65536, leave the 320
  // in place.
  struct Case {
    const char *value;
    std::uint16_t expected;
  } cases[] = {{"0", 0},    {"65535", 65535}, {"640x", 640},
               {"-1", 320}, {"65536", 320},   {"wide", 0}};
  for (const Case &c : cases) {
    SetContents(std::string("[Render_Defaults]\nImage_Horizontal_Resolution=") +
                c.value + "\n");
    RenderSettings settings;
    ReadRenderDefaults(settings);
    EXPECT_EQ(settings.ImageWidth, c.expected) << c.value;
    EXPECT_EQ(settings.ImageHeight, 240) << c.value;
  }
}

} // namespace
} // namespace tav
