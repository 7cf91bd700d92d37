#include <gtest/gtest.h>

#include <ostream>

#include "app/program_records.h"
#include "app/scene.h"
#include "app/scene_file_io.h"
#include "scene/composite.h"
#include "scene/world.h"

namespace tav {
namespace {

// Writes what the tests change: the names of the world's children.
class NamesWriter : public SceneFileIo {
public:
  bool CanLoad() const override { return false; }
  std::unique_ptr<Scene> Load(std::istream &, std::string_view,
                              std::string &) override {
    return nullptr;
  }
  bool CanSave() const override { return true; }
  bool Save(const Scene &scene, std::ostream &out, std::string &) override {
    for (REAL_OBJECT *child : scene.World().Children())
      out << child->GetName() << '\n';
    return true;
  }
  bool CanImportMesh() const override { return false; }
  std::unique_ptr<REAL_OBJECT> ImportMesh(std::istream &, std::string_view,
                                          std::string &) override {
    return nullptr;
  }
  bool CanExport() const override { return false; }
  bool Export(Scene &, std::string &) override { return false; }
  void WriteRenderBatch(const Scene &, const std::string &) override {}
};

TEST(SceneFileIoTest, NothingIsAvailableUntilInstalled) {
  SceneFileIo &io = TheSceneFileIo();
  EXPECT_FALSE(io.CanLoad());
  EXPECT_FALSE(io.CanSave());
  EXPECT_FALSE(io.CanImportMesh());
  EXPECT_FALSE(io.CanExport());
  Scene scene;
  std::ostringstream out;
  std::string error;
  EXPECT_FALSE(io.Save(scene, out, error));
  EXPECT_EQ(error, kSaveNotAvailable);
  // Without a writer nothing can be saved, so nothing is reported changed.
  SceneChangeTracker tracker;
  EXPECT_FALSE(tracker.Changed(scene));
}

TEST(SceneFileIoTest, TrackerComparesTheSavedBytes) {
  ScopedProgramRecords records;
  Scene &scene = records.TheScene();
  SceneChangeTracker tracker;
  auto io =
      std::make_unique<ScopedSceneFileIo>(std::make_unique<NamesWriter>());
  // Before any unchanged state is known the scene counts as changed.
  EXPECT_TRUE(tracker.Changed(scene));
  tracker.MarkUnchanged(scene);
  EXPECT_FALSE(tracker.Changed(scene));

  auto *group = new Composite;
  scene.World().Link(group);
  EXPECT_TRUE(tracker.Changed(scene));
  tracker.MarkUnchanged(scene);
  const std::string name(group->GetName());
  group->SetName("Renamed");
  EXPECT_TRUE(tracker.Changed(scene));
  group->SetName(name);
  EXPECT_FALSE(tracker.Changed(scene));

  io.reset();
  EXPECT_FALSE(tracker.Changed(scene));
}

} // namespace
} // namespace tav
