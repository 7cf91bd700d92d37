#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/starter_library.h"
#include "document/renderer_defaults.h"
#include "export/export_commands.h"
#include "export/scene_export.h"
#include "manipulation/control.h"
#include "modify_fixture.h"
#include "scene/camera.h"
#include "scene/copy_object.h"
#include "scene/omni_light.h"
#include "support/temp_environment.h"
#include "views/special_lists.h"

namespace tav {
namespace {

namespace b = modify_button;
namespace fs = std::filesystem;

// What the modify commands build, written for POV-Ray and, where POV-Ray is
// installed, rendered by it.
class ModifyRenderTest : public test::ModifyTest {
protected:
  // A camera looking at the origin from the front and above, and a light.
  void AddCameraAndLight(float distance) {
    World().Link(new Camera({0, distance / 2, -distance}, {0, 10, 0}, 2, 0));
    auto *light = new OmniLight;
    light->Translate({-distance, distance, -distance});
    World().Link(light);
    RebuildSpecialLists(records_.TheScene());
  }

  std::string PovText() {
    std::ostringstream text;
    WriteSceneText(text, records_.TheScene(), RendererIndex::POV);
    return text.str();
  }

  // Renders the scene when POV-Ray is installed: it must parse and render
  // without a warning.
  void ExpectCleanRender() {
    const char *path = std::getenv("PATH");
    if (FindOnPath("povray", path ? path : "").empty())
      GTEST_SKIP() << "povray is not installed";
    records_.TheScene().RenderSettings.ImageWidth = 64;
    records_.TheScene().RenderSettings.ImageHeight = 48;
    const PovRun run = RenderWithPov(
        records_.TheScene(),
        records_.TheWorkSpace().RendererInfoFor(RendererIndex::POV),
        (root_ / "image.png").string());
    ASSERT_TRUE(run.error.empty()) << run.error;
    EXPECT_TRUE(run.rendered) << run.log;
    EXPECT_TRUE(run.problems.empty()) << run.log;
    EXPECT_TRUE(run.notes.Empty());
  }

  void TearDown() override { fs::remove_all(root_); }

  fs::path root_ = test::MakeTempDirectory();
};

// A CSG union is POV-Ray's merge (one solid without inner surfaces); the
// user's group of joined objects is its union.
TEST_F(ModifyRenderTest, UnionAndJoinOfTwoSpheresAreThePovConstructs) {
  struct Case {
    ModifyPage page;
    int id;
    const char *opening;
  } cases[] = {{ModifyPage::SolidModify, b::kAdd, "\nmerge\n{\n"},
               {ModifyPage::GroupCreate, b::kJoinSelected, "\nunion\n{\n"}};
  AddCameraAndLight(60);
  for (const Case &c : cases) {
    Sphere *a = AddSphere("Left", {-8, 10, 0});
    Sphere *b = AddSphere("Right", {8, 10, 0});
    Select({a, b});
    boxes_.Answer(platform::IdYes);
    Run(c.page, c.id);
    const std::string text = PovText();
    const std::size_t start = text.find(c.opening);
    ASSERT_NE(start, std::string::npos) << text;
    const std::size_t left = text.find("// Name: Left", start);
    const std::size_t right = text.find("// Name: Right", left);
    const std::size_t end = text.find("\n}\n}\n", right);
    EXPECT_NE(left, std::string::npos) << text;
    EXPECT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.find("sphere", end), std::string::npos) << text;
    ExpectCleanRender();
    if (HasFatalFailure() || IsSkipped())
      return;
    // The next case starts from the two spheres alone.
    ASSERT_TRUE(a->GetParent()->GetParent() == &World());
    GROUP *group = a->GetParent();
    State().Selection()->ClearSelection();
    World().Unlink(group);
    delete group;
  }
}

// The starter library's objects, placed as the library list places them.
TEST_F(ModifyRenderTest, TheStarterLibraryRenders) {
  const std::unique_ptr<Scene> library = MakeStarterLibrary();
  const Vector3 places[] = {{0, 0, 0}, {-50, 0, 30}, {50, 0, 20}};
  for (std::size_t i = 0; i < std::size(places); ++i) {
    std::unique_ptr<REAL_OBJECT> copy = CopyObject(*library->World().Child(i));
    ASSERT_TRUE(copy);
    copy->GetControl(kPositionControlSlot)->MoveTo(places[i]);
    World().Link(copy.release());
  }
  AddCameraAndLight(150);
  // The lamp's own light is one of the scene's lights.
  EXPECT_EQ(records_.TheScene().Lights.Count(), 2u);
  ExpectCleanRender();
}

} // namespace
} // namespace tav
