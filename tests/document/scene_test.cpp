#include <gtest/gtest.h>

#include <string>

#include "document/pov_info.h"
#include "document/renderer_choice.h"
#include "document/renderer_defaults.h"
#include "document/scene.h"
#include "document/tav_include_path.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "scene/camera.h"
#include "scene/light.h"
#include "scene/scene_context.h"
#include "scene/world.h"

namespace tav {
namespace {

TEST(SceneTest, ANewSceneHasTheDefaults) {
  const Scene scene;
  EXPECT_EQ(scene.FileName, "UNNAMED.TAV");
  EXPECT_EQ(scene.ExportCamera, 0);
  EXPECT_FALSE(scene.UseHaze);
  // POV-Ray when its program is installed, else Polyray.
  EXPECT_EQ(scene.Renderer,
            DefaultSceneRenderer(POVInfo(DefaultRendererDirectories())));
  EXPECT_EQ(scene.RenderSettings, RenderSettings{});
  EXPECT_EQ(scene.World().ChildCount(), 0u);
  EXPECT_EQ(scene.World().ClassName(), "World");
  EXPECT_TRUE(scene.Cameras.IsEmpty());
  EXPECT_TRUE(scene.Lights.IsEmpty());
}

TEST(SceneTest, TheDefaultTextsPerRenderer) {
  struct Case {
    const char *include;
    const char *haze;
    const char *background;
  } cases[] = {
      {"", "fog { color rgb <0.8, 0.8, 0.8> distance 100 }",
       "background { color rgb <0.8, 0.8, 0.8> }"},
      {"include \"\\ray\\polyray\\include\\colors.tex\"\r\n"
       "include \"\\ray\\polyray\\include\\texture.tex\" ",
       "haze 0.8, 100, color <0.8, 0.8, 0.8>", "background <0.8, 0.8, 0.8>"},
      {"#include \"\\ray\\vivid\\include\\colors.col\" ", "haze 0.8",
       "background 0.8 0.8 0.8"},
      {"#include \"\\ray\\rayce\\include\\colors.col\"\r\n"
       "#include \"\\ray\\rayce\\include\\misc.tex\" ",
       "", "background color rgb <0.8, 0.8, 0.8>"},
  };
  const Scene scene;
  for (int i = 0; i < kRendererCount; ++i) {
    // POV-Ray's include text names the installed include files (below).
    if (i != 0) {
      EXPECT_EQ(scene.IncludeText[i], cases[i].include) << i;
    }
    EXPECT_EQ(scene.HazeText[i], cases[i].haze) << i;
    EXPECT_EQ(scene.BackgroundText[i], cases[i].background) << i;
  }
  EXPECT_EQ(scene.IncludeText[0], DefaultPovIncludeText());
}

TEST(SceneTest, TextsGoToTheSlotOfTheCurrentRenderer) {
  Scene scene;
  scene.Renderer = RendererIndex::Rayce;
  scene.SetIncludeText("#include \"x.inc\"");
  scene.SetHazeText("fog");
  scene.SetBackgroundText("background 0");
  EXPECT_EQ(scene.IncludeText[3], "#include \"x.inc\"");
  EXPECT_EQ(scene.HazeText[3], "fog");
  EXPECT_EQ(scene.BackgroundText[3], "background 0");
  EXPECT_EQ(scene.CurrentHazeText(), "fog");
  for (int i = 0; i < 3; ++i) {
    const auto r = static_cast<RendererIndex>(i);
    EXPECT_EQ(scene.IncludeText[i], Scene::DefaultIncludeText(r));
    EXPECT_EQ(scene.HazeText[i], Scene::DefaultHazeText(r));
    EXPECT_EQ(scene.BackgroundText[i], Scene::DefaultBackgroundText(r));
  }
}

TEST(SceneTest, TextsAreCutToWhatTheSceneFileKeeps) {
  Scene scene;
  scene.SetIncludeText(std::string(5000, 'i'));
  scene.SetHazeText(std::string(300, 'h'));
  scene.SetBackgroundText(std::string(256, 'b'));
  EXPECT_EQ(scene.CurrentIncludeText(), std::string(4095, 'i'));
  EXPECT_EQ(scene.CurrentHazeText(), std::string(255, 'h'));
  EXPECT_EQ(scene.CurrentBackgroundText(), std::string(255, 'b'));
}

TEST(SceneTest, AnUnknownRendererNumberUsesThePolyraySlot) {
  Scene scene;
  scene.Renderer = static_cast<RendererIndex>(7);
  scene.SetHazeText("haze 0.5");
  EXPECT_EQ(scene.HazeText[1], "haze 0.5");
  EXPECT_EQ(scene.CurrentIncludeText(), scene.IncludeText[1]);
}

TEST(SceneTest, MissingCamerasAndLightsAreReported) {
  platform::ScopedMessageBoxRecorder boxes;
  const Scene scene;
  EXPECT_EQ(scene.CameraAt(0), nullptr);
  EXPECT_EQ(scene.LightAt(3), nullptr);
  ASSERT_EQ(boxes.Records().size(), 2u);
  const auto &camera = boxes.Records()[0];
  EXPECT_EQ(camera.text,
            "Non-existing camera requested, please contact author");
  EXPECT_EQ(camera.caption, platform::kAppTitle);
  EXPECT_EQ(camera.owner, nullptr);
  EXPECT_EQ(camera.Icon(), platform::MbIconStop);
  EXPECT_EQ(camera.Buttons(), platform::MbOk);
  EXPECT_EQ(boxes.Records()[1].text,
            "Non-existing light requested, please contact author");
  EXPECT_EQ(boxes.Records()[1].Icon(), platform::MbIconStop);
}

class PlainLight : public LIGHT {};

TEST(SceneTest, CamerasAndLightsByIndex) {
  platform::ScopedMessageBoxRecorder boxes;
  Camera first({0, 0, 0}, {0, 0, 10}, 1.0f, 0.0f);
  Camera second({0, 0, 0}, {10, 0, 0}, 1.0f, 0.0f);
  PlainLight light;
  Scene scene;
  scene.Cameras.Add(&first);
  scene.Cameras.Add(&second);
  scene.Lights.Add(&light);
  EXPECT_EQ(scene.CameraAt(0), &first);
  EXPECT_EQ(scene.CameraAt(1), &second);
  EXPECT_EQ(scene.LightAt(0), &light);
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_EQ(scene.CameraAt(2), nullptr);
  EXPECT_EQ(scene.LightAt(1), nullptr);
  EXPECT_EQ(boxes.Records().size(), 2u);
}

TEST(SceneTest, ReplacingTheWorldKeepsTheObjectsWorldCurrent) {
  World *const saved = SceneWorld();
  Scene scene;
  SetSceneWorld(&scene.World());
  auto replacement = std::make_unique<World>();
  World *const fresh = replacement.get();
  scene.SetWorld(std::move(replacement));
  EXPECT_EQ(&scene.World(), fresh);
  EXPECT_EQ(SceneWorld(), fresh);

  // A scene that is not the current one leaves the objects' world alone.
  Scene other;
  other.SetWorld(nullptr);
  EXPECT_EQ(SceneWorld(), fresh);
  SetSceneWorld(saved);
}

} // namespace
} // namespace tav
