#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recent_scenes.h"
#include "document/renderer_info.h"
#include "platform/profile.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentScenesTest, TheLatestComesFirstOnceAndTheOldestGoes) {
  const struct {
    const char *label;
    Paths added; // in the order opened
    Paths expected;
  } cases[] = {
      {"latest first", {"/s/a.tav", "/s/b.tav"}, {"/s/b.tav", "/s/a.tav"}},
      {"opened again moves up",
       {"/s/a.tav", "/s/b.tav", "/s/c.tav", "/s/a.tav"},
       {"/s/a.tav", "/s/c.tav", "/s/b.tav"}},
      {"four at most",
       {"/s/1.tav", "/s/2.tav", "/s/3.tav", "/s/4.tav", "/s/5.tav"},
       {"/s/5.tav", "/s/4.tav", "/s/3.tav", "/s/2.tav"}},
      {"what the INI file cannot give back is left out",
       {"/s/a.tav", "relative.tav", "/s/blank.tav ", "/s/line\nfeed.tav", ""},
       {"/s/a.tav"}},
  };
  for (const auto &c : cases) {
    RecentScenes recent;
    for (const std::string &path : c.added)
      recent.Add(path);
    EXPECT_EQ(recent.Paths(), c.expected) << c.label;
  }
  RecentScenes recent(Paths{"/s/a.tav", "/s/b.tav"});
  EXPECT_TRUE(recent.Remove("/s/a.tav"));
  EXPECT_FALSE(recent.Remove("/s/a.tav"));
  EXPECT_EQ(recent.Paths(), Paths{"/s/b.tav"});
}

TEST(RecentScenesTest, ItemsAreNumberedAndLongPathsShortened) {
  const struct {
    std::size_t index;
    std::string path;
    std::string text;
  } cases[] = {
      {0, "/home/ann/scenes/castle.tav", "&1 /home/ann/scenes/castle.tav"},
      {3, "/home/ann/R&D/castle.tav", "&4 /home/ann/R&&D/castle.tav"},
      {1,
       "/home/ann/projects/2026/a-very-long-folder-name/another-one/scenes/"
       "castle.tav",
       "&2 /home/.../another-one/scenes/castle.tav"},
      // A name too long for the menu keeps its first folder and stays whole.
      {2, "/home/" + std::string(70, 'n') + ".tav",
       "&3 /home/" + std::string(70, 'n') + ".tav"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RecentScenes::ItemText(c.index, c.path), c.text) << c.path;
}

TEST(RecentScenesTest, TavIniKeepsTheList) {
  test::TempEnvironment environment;
  EXPECT_TRUE(RecentScenes::Read().Paths().empty());

  const std::string deep = "/home/ann/" + std::string(300, 'd') + "/deep.tav";
  RecentScenes recent(Paths{"/s/a.tav", deep, "/s/c.tav"});
  ASSERT_TRUE(recent.Write());
  EXPECT_EQ(RecentScenes::Read().Paths(), recent.Paths());

  // A shorter list leaves no old entry behind.
  recent.Remove(deep);
  recent.Remove("/s/c.tav");
  ASSERT_TRUE(recent.Write());
  EXPECT_EQ(RecentScenes::Read().Paths(), Paths{"/s/a.tav"});

  // A hand-edited file: relative paths and repeats are left out.
  ASSERT_TRUE(platform::WriteProfileString(kRecentScenesSection, "Scene2",
                                           "elsewhere.tav", kIniFileName));
  ASSERT_TRUE(platform::WriteProfileString(kRecentScenesSection, "Scene3",
                                           "/s/a.tav", kIniFileName));
  ASSERT_TRUE(platform::WriteProfileString(kRecentScenesSection, "Scene4",
                                           "/s/d.tav", kIniFileName));
  EXPECT_EQ(RecentScenes::Read().Paths(), (Paths{"/s/a.tav", "/s/d.tav"}));
}

} // namespace
} // namespace tav
