#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "representation/b_rep.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "scene/torus.h"
#include "scene/world.h"
#include "views/object_properties.h"
#include "views/scene_views.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

// Notes what the caller asks of the views.
class ViewLog : public SceneViews {
public:
  explicit ViewLog(std::vector<std::string> &log) : log_(log) {}
  void EraseObject(REAL_OBJECT &) override { log_.push_back("erase"); }
  void DrawObject(REAL_OBJECT &) override { log_.push_back("draw"); }
  void DrawSelection(ObjectSelection &) override {
    log_.push_back("draw selection");
  }

private:
  std::vector<std::string> &log_;
};

class ObjectPropertiesTest : public testing::Test {
protected:
  ObjectPropertiesTest() {
    torus = new Torus;
    records.TheScene().World().Link(torus);
    torus->BuildRepresentation();
  }
  ~ObjectPropertiesTest() override { SetPropertiesDialogRunner(previous); }

  // The dialog as a function of the flags it sees and what it reports.
  void Dialog(std::function<void(State &)> run) {
    previous = SetPropertiesDialogRunner([this, run](platform::WindowHandle) {
      State &state = TheState();
      seen = {state.ObjectModified, state.ShapeModified,
              state.RepresentationModified};
      seenFromHierarchy = ThePropertiesDialogFlags().OpenedFromHierarchy;
      opened.push_back(state.PropertiesObject);
      run(state);
    });
  }

  ScopedRecordsWithoutViews records;
  std::vector<std::string> log;
  ScopedSceneViews views{std::make_unique<ViewLog>(log)};
  Torus *torus = nullptr;
  PropertiesDialogRunner previous;
  std::vector<REAL_OBJECT *> opened;
  std::vector<bool> seen;
  bool seenFromHierarchy = true;
};

TEST_F(ObjectPropertiesTest, ClearsTheFlagsAndLeavesAnUnchangedObjectAlone) {
  records.TheState().ObjectModified = true;
  records.TheState().ShapeModified = true;
  records.TheState().RepresentationModified = true;
  B_REP *representation = torus->GetRepresentation();
  Dialog([](State &) {});
  OpenObjectProperties(torus);
  EXPECT_EQ(opened, std::vector<REAL_OBJECT *>{torus});
  EXPECT_EQ(seen, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(seenFromHierarchy);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(torus->GetRepresentation(), representation);
  OpenObjectProperties(nullptr);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ObjectPropertiesTest, TheFlagsDecideWhatIsRebuiltAndRedrawn) {
  const struct {
    const char *name;
    bool object, shape, representation;
    bool replaced;
  } cases[] = {
      {"moved", true, false, false, false},
      {"new radii", true, true, false, false},
      {"new representation", true, true, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    B_REP *before = torus->GetRepresentation();
    Dialog([&](State &state) {
      state.ObjectModified = c.object;
      state.ShapeModified = c.shape;
      state.RepresentationModified = c.representation;
    });
    OpenObjectProperties(torus);
    EXPECT_EQ(log, (std::vector<std::string>{"erase", "draw"}));
    ASSERT_NE(torus->GetRepresentation(), nullptr);
    // Replaced, a fresh object; refreshed, the same one.
    if (!c.replaced) {
      EXPECT_EQ(torus->GetRepresentation(), before);
    }
  }
}

TEST_F(ObjectPropertiesTest, AHiddenObjectLeavesTheSelection) {
  auto *sphere = new Sphere;
  records.TheScene().World().Link(sphere);
  ObjectSelection &selection = records.TheState().EnsureSelection();
  selection.Select(torus);
  selection.Select(sphere);
  Dialog([](State &state) {
    state.ObjectModified = true;
    state.PropertiesObject->SetHidden(true);
  });
  OpenObjectProperties(torus);
  EXPECT_EQ(log, (std::vector<std::string>{"erase", "draw", "draw selection"}));
  EXPECT_FALSE(selection.Contains(torus));
  EXPECT_TRUE(selection.Contains(sphere));
}

TEST_F(ObjectPropertiesTest, TheHierarchyViewReadsTreeModified) {
  for (bool renamed : {false, true}) {
    ThePropertiesDialogFlags().TreeModified = true;
    Dialog([&](State &) { ThePropertiesDialogFlags().TreeModified = renamed; });
    EXPECT_EQ(OpenObjectPropertiesFromHierarchy(torus), renamed);
    EXPECT_TRUE(seenFromHierarchy);
    EXPECT_FALSE(ThePropertiesDialogFlags().OpenedFromHierarchy);
  }
}

TEST_F(ObjectPropertiesTest, TheSelectionsFirstMemberIsOpened) {
  Dialog([](State &) {});
  OpenSelectionProperties();
  EXPECT_TRUE(opened.empty());
  auto *sphere = new Sphere;
  records.TheScene().World().Link(sphere);
  ObjectSelection &selection = records.TheState().EnsureSelection();
  selection.Select(sphere);
  selection.Select(torus);
  OpenSelectionProperties();
  EXPECT_EQ(opened, std::vector<REAL_OBJECT *>{sphere});
}

} // namespace
} // namespace tav
