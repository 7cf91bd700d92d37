#include <gtest/gtest.h>

#include <filesystem>

#include "document/program_directories.h"
#include "document/work_space.h"
#include "platform/user_directories.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDirectoryTest, IsTheExecutablesDirectoryWithASlash) {
  struct Case {
    const char *executable;
    const char *directory;
  } cases[] = {
      {"/usr/local/bin/tav", "/usr/local/bin/"},
      {"/tav", "/"},
      {"build/tav", "build/"},
      {"tav", "./"},
      {"", "./"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ProgramDirectoryOf(c.executable), c.directory) << c.executable;
}

TEST(ProgramDirectoryTest, TheRunningExecutableIsFound) {
  const std::string path = RunningExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_TRUE(
      fs::equivalent(ProgramDirectoryOf(path), fs::path(path).parent_path()));
}

TEST(WorkSpaceTest, DirectoriesComeFromTheExecutableAndTheDataDirectory) {
  WorkSpace w;
  EXPECT_EQ(w.ProgramDirectory(), "");
  w.SetDirectories("/opt/tav/bin/tav");
  EXPECT_EQ(w.ProgramDirectory(), "/opt/tav/bin/");

  const fs::path data = platform::DataDirectory();
  const fs::path scenes = data / "scenes";
  const fs::path library = data / "library";
  fs::remove_all(scenes);
  fs::remove_all(library);

  // Asking for a directory creates it: the file dialogs open there.
  EXPECT_EQ(w.ScenesDirectory(), scenes.string() + "/");
  EXPECT_TRUE(fs::is_directory(scenes));
  EXPECT_FALSE(fs::exists(library));
  EXPECT_EQ(w.LibraryDirectory(), library.string() + "/");
  EXPECT_TRUE(fs::is_directory(library));
}

TEST(WorkSpaceTest, CategoriesAndRenderers) {
  const std::string_view expected[] = {"tex", "ply", "ihf", "inc"};
  ASSERT_EQ(WorkSpace::CategoryExtensions().size(), 4u);
  for (int i = 0; i < kTextBlockCategoryCount; ++i) {
    EXPECT_EQ(WorkSpace::CategoryExtensions()[i], expected[i]);
    EXPECT_EQ(WorkSpace::CategoryExtension(static_cast<TextBlockCategory>(i)),
              expected[i]);
  }

  WorkSpace w;
  EXPECT_EQ(w.CurrentCategory(), TextBlockCategory::Textures);
  w.SetCurrentCategory(TextBlockCategory::Objects);
  EXPECT_EQ(w.Libraries().CurrentCategory(), TextBlockCategory::Objects);
  for (int c = 0; c < kTextBlockCategoryCount; ++c)
    EXPECT_FALSE(
        w.Libraries().LibrariesLoaded(static_cast<TextBlockCategory>(c)));

  struct Case {
    std::uint16_t index;
    std::string_view name;
  } cases[] = {{0, "POV"},   {1, "Polyray"}, {2, "Vivid"},
               {3, "Rayce"}, {4, "Polyray"}, {0xFFFF, "Polyray"}};
  for (const Case &c : cases) {
    EXPECT_EQ(
        w.RendererInfoFor(static_cast<RendererIndex>(c.index)).RendererName(),
        c.name)
        << c.index;
  }
}

} // namespace
} // namespace tav
