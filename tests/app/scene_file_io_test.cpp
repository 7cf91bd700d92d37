#include <gtest/gtest.h>

#include <sstream>

#include "app/scene_file_io.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "persistence/scene_file.h"
#include "scene/composite.h"
#include "scene/world.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

// Without a test's own, the File commands read and write real scene files,
// and a stream of another kind is told apart from a scene file.
TEST(SceneFileIoTest, TheProgramsOwnIsInstalled) {
  ScopedRecordsWithoutViews records;
  Scene &scene = records.TheScene();
  auto *group = new Composite;
  group->SetName("Tower");
  scene.World().Link(group);
  SceneFileIo &io = TheSceneFileIo();
  std::ostringstream out(std::ios::binary);
  std::string error;
  ASSERT_TRUE(io.Save(scene, out, error)) << error;
  const std::string bytes = std::move(out).str();
  EXPECT_TRUE(bytes.starts_with(std::string(kSceneSignature) + '\0'));

  std::istringstream saved(bytes, std::ios::binary);
  SceneFileIo::Loaded loaded = io.Load(saved, "tower.tav");
  EXPECT_FALSE(loaded.notSceneFile);
  ASSERT_NE(loaded.scene, nullptr);
  ASSERT_EQ(loaded.scene->World().ChildCount(), 1u);
  EXPECT_EQ(loaded.scene->World().Child(0)->GetName(), "Tower");

  for (std::string other : {std::string("Tower\n"), std::string(),
                            bytes.substr(0, kSceneSignature.size())}) {
    std::istringstream in(other, std::ios::binary);
    loaded = io.Load(in, "other.tav");
    EXPECT_TRUE(loaded.notSceneFile) << other;
    EXPECT_EQ(loaded.scene, nullptr);
  }
}

// The tracker compares the scene's state: what changes the scene counts,
// what only looks at it (the inverse, the boxes computed) does not, and
// going back to the unchanged state makes the scene unchanged again.
TEST(SceneFileIoTest, TrackerComparesTheScenesState) {
  ScopedRecordsWithoutViews records;
  Scene &scene = records.TheScene();
  SceneChangeTracker tracker;
  // Before any unchanged state is known the scene counts as changed.
  EXPECT_TRUE(tracker.Changed(scene));
  tracker.MarkUnchanged(scene);
  EXPECT_FALSE(tracker.Changed(scene));

  auto *group = new Composite;
  scene.World().Link(group);
  EXPECT_TRUE(tracker.Changed(scene));
  tracker.MarkUnchanged(scene);
  scene.World().MaxExtent();
  scene.World().LocalBounds();
  group->GetInverse();
  EXPECT_FALSE(tracker.Changed(scene));
  const std::string name(group->GetName());
  group->SetName("Renamed");
  EXPECT_TRUE(tracker.Changed(scene));
  group->SetName(name);
  EXPECT_FALSE(tracker.Changed(scene));
}

} // namespace
} // namespace tav
