#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/main_menu.h"
#include "app/program_records.h"
#include "app/scene.h"
#include "app/scene_file_io.h"
#include "app/scene_file_io_impl.h"
#include "app/ui/main_window.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "scene/polyhedral.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

// The File commands with the program's own scene file, triangle file and
// export code behind them.
class SceneFilesWindowTest : public ::testing::Test {
protected:
  ~SceneFilesWindowTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path root_ = test::MakeTempDirectory();
  ScopedProgramRecords records;
  platform::ScopedMessageBoxRecorder boxes;
  ScopedSceneFileIo io{MakeSceneFileIo()};
  platform::ScopedFileDialogScript files;
  MainWindow window;
};

TEST_F(SceneFilesWindowTest, ASavedSceneOpensAgainWithItsTitle) {
  auto *sphere = new Sphere;
  sphere->SetName("Moon");
  sphere->SetTexture("Jade");
  sphere->Translate({10, 20, 30});
  TheScene()->World().Link(sphere);
  EXPECT_TRUE(window.Commands().SceneModified());

  // Save on the unnamed scene asks for a name.
  const std::filesystem::path path = root_ / "moon.tav";
  files.Choose(path.string());
  window.Commands().Execute(kCmdSave);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(window.windowTitle().toStdString(), "TAV: The Demo [moon.tav]");
  EXPECT_FALSE(window.Commands().SceneModified());

  window.Commands().Execute(kCmdNew);
  EXPECT_EQ(TheScene()->World().ChildCount(), 0u);
  EXPECT_EQ(window.windowTitle().toStdString(), "TAV: The Demo [UNNAMED.TAV]");

  files.Choose(path.string());
  window.Commands().Execute(kCmdOpen);
  EXPECT_EQ(window.windowTitle().toStdString(), "TAV: The Demo [moon.tav]");
  World &world = TheScene()->World();
  ASSERT_EQ(world.ChildCount(), 1u);
  REAL_OBJECT *moon = world.Child(0);
  ASSERT_NE(moon->AsSphere(), nullptr);
  EXPECT_EQ(moon->GetName(), "Moon");
  EXPECT_EQ(moon->AsSphere()->GetTexture().Name(), "Jade");
  EXPECT_EQ(moon->GetLocation(), Vector3(10, 20, 30));
  EXPECT_FALSE(window.Commands().SceneModified());
  // New asked about the sphere; nothing else was said.
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].caption, "New");
}

TEST_F(SceneFilesWindowTest, ImportAddsTheMeshUnderTheWorld) {
  const std::filesystem::path mesh = root_ / "two.raw";
  std::ofstream(mesh) << "0 0 0 1 0 0 0 1 0\n1 0 0 1 1 0 0 1 0\n";
  files.Choose(mesh.string());
  window.Commands().Execute(kCmdImport);
  World &world = TheScene()->World();
  ASSERT_EQ(world.ChildCount(), 1u);
  ASSERT_NE(world.Child(0)->AsPolyhedral(), nullptr);
  EXPECT_TRUE(boxes.Records().empty());
}

} // namespace
} // namespace tav
