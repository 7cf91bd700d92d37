/*
 * Checks that a scene's camera and light lists follow its object tree and that viewport windows
 * hear of the changes. The tests link objects under the world, rebuild the lists from the tree,
 * then forget objects, and compare the lists by pointer and the messages by number. Messages reach
 * the recording windows through the global viewport table, which the fixture fills and clears.
 * They pile up in each window, so a test clears them before the step it wants to measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/scene.h"
#include "platform/drawing_window.h"
#include "platform/registered_messages.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/omni_light.h"
#include "scene/solid_union.h"
#include "scene/spot_light.h"
#include "scene/world.h"
#include "views/special_lists.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

// A viewport window that notes the messages it receives.
class RecordingViewportWindow : public platform::DrawingWindow {
public:
  std::string ClassName() const override { return "Viewport"; }
  std::string Title() const override { return ""; }
  std::unique_ptr<platform::DeviceContext> GetDC() override { return nullptr; }
  void Invalidate() override {}
  void RedrawNow() override {}
  int ClientWidth() const override { return 200; }
  int ClientHeight() const override { return 200; }
  platform::LResult HandleMessage(unsigned message, platform::WParam,
                                  platform::LParam) override {
    // Only the number is kept, in order of arrival.
    received.push_back(message);
    return 0;
  }

  std::vector<unsigned> received;
};

// The start-up views, the first three bound to windows (the fourth has
// none), and an empty scene. The views are cleared afterwards.
class SpecialListsTest : public ::testing::Test {
protected:
  // The views must exist first, because the loop dereferences what Get returns.
  SpecialListsTest() {
    Viewports().CreateStartupViews();
    for (int slot = 0; slot < 3; ++slot)
      Viewports().Get(slot)->hwnd = &windows[slot];
  }
  // The body runs before the members are destroyed, so the views that point at the windows are
  // gone while the windows still exist.
  ~SpecialListsTest() override { Viewports().Clear(); }

  // Each bound window got exactly these messages.
  void ExpectEveryWindowGot(const std::vector<unsigned> &messages) {
    // Whole vectors are compared, so an extra, missing or reordered message fails, and an empty
    // list means that nothing arrived.
    for (const RecordingViewportWindow &window : windows)
      EXPECT_EQ(window.received, messages);
  }
  void ForgetMessages() {
    for (RecordingViewportWindow &window : windows)
      window.received.clear();
  }
  // The view in slot 1 becomes a camera view on camera.
  void ShowInSlot1(Camera *camera) {
    // The replacement is a different view, so it must be bound to the window again or slot 1 would
    // miss later messages.
    Viewport *view =
        Viewports().Replace(1, CreateView(ViewKind::Camera, camera));
    view->hwnd = &windows[1];
  }

  const unsigned kCameras = platform::AppMessages().camerasChanged;
  const unsigned kSpotlights = platform::AppMessages().spotlightsChanged;
  RecordingViewportWindow windows[3];
  Scene scene;
};

TEST_F(SpecialListsTest, TheRebuildFindsCamerasAndLightsAtAnyDepth) {
  // world > union > composite > composite > light, and a camera on top.
  auto *csg = new SolidUnion;
  auto *outer = new Composite;
  auto *inner = new Composite;
  auto *deep = new OmniLight;
  auto *camera = new Camera({0, 0, -10}, {0, 0, 0}, 1.0f, 0.0f);
  scene.World().Link(csg);
  csg->AdoptChild(outer);
  outer->Link(inner);
  inner->Link(deep);
  scene.World().Link(camera);

  RebuildSpecialLists(scene);
  EXPECT_EQ(std::vector<LIGHT *>(scene.Lights.begin(), scene.Lights.end()),
            std::vector<LIGHT *>{deep});
  EXPECT_EQ(std::vector<Camera *>(scene.Cameras.begin(), scene.Cameras.end()),
            std::vector<Camera *>{camera});
  // The spotlight message comes with a rebuild even though the only light here is an omni light.
  ExpectEveryWindowGot({kCameras, kSpotlights});

  // A rebuild replaces the lists rather than adding to them.
  RebuildCameraList(scene);
  // Lists that were added to would now hold two entries each.
  RebuildLightList(scene);
  EXPECT_EQ(scene.Cameras.Count(), 1u);
  EXPECT_EQ(scene.Lights.Count(), 1u);
}

TEST_F(SpecialListsTest, DeletingTheCameraOfACameraViewLeavesTheViewEmpty) {
  auto *kept = new Camera({0, 0, -10}, {0, 0, 0}, 1.0f, 0.0f);
  auto *shown = new Camera({10, 0, 0}, {0, 0, 0}, 2.0f, 0.0f);
  scene.World().Link(kept);
  scene.World().Link(shown);
  RebuildSpecialLists(scene);
  ShowInSlot1(shown);
  // Drops the messages of the rebuild, so that what is left below comes from ForgetSpecial.
  ForgetMessages();

  // Forgetting comes before the delete: the list and the view in slot 1 still point at the camera
  // and would be left dangling.
  ForgetSpecial(scene, *shown);
  scene.World().Unlink(shown);
  delete shown;

  EXPECT_EQ(Viewports().Get(1)->GetCamera(), nullptr);
  EXPECT_EQ(std::vector<Camera *>(scene.Cameras.begin(), scene.Cameras.end()),
            std::vector<Camera *>{kept});
  ExpectEveryWindowGot({kCameras});
}

TEST_F(SpecialListsTest, ForgettingAGroupForgetsTheCamerasAndLightsInside) {
  auto *group = new Composite;
  auto *camera = new Camera({0, 0, -10}, {0, 0, 0}, 1.0f, 0.0f);
  auto *spot = new SpotLight;
  auto *outside = new OmniLight;
  scene.World().Link(group);
  group->Link(camera);
  group->Link(spot);
  scene.World().Link(outside);
  RebuildSpecialLists(scene);
  ShowInSlot1(camera);
  ForgetMessages();

  // Only the group is passed; its camera and spot light have to be found inside it.
  ForgetSpecial(scene, *group);
  scene.World().Unlink(group);
  delete group;

  EXPECT_TRUE(scene.Cameras.IsEmpty());
  EXPECT_EQ(std::vector<LIGHT *>(scene.Lights.begin(), scene.Lights.end()),
            std::vector<LIGHT *>{outside});
  EXPECT_EQ(Viewports().Get(1)->GetCamera(), nullptr);
  // One message of each kind, cameras first, for the whole group.
  ExpectEveryWindowGot({kCameras, kSpotlights});
}

TEST_F(SpecialListsTest, OnlySpotLightsAreAnnouncedWhenTheyGo) {
  auto *spot = new SpotLight;
  auto *omni = new OmniLight;
  scene.World().Link(spot);
  scene.World().Link(omni);
  RebuildSpecialLists(scene);
  ForgetMessages();

  // The omni light stays linked in the world: forgetting alone takes it off the list.
  ForgetSpecial(scene, *omni);
  EXPECT_EQ(scene.Lights.Count(), 1u);
  ExpectEveryWindowGot({});

  ForgetSpecial(scene, *spot);
  EXPECT_TRUE(scene.Lights.IsEmpty());
  ExpectEveryWindowGot({kSpotlights});
}

TEST_F(SpecialListsTest, CountSpotLightsCountsOnlySpotLights) {
  EXPECT_EQ(CountSpotLights(scene), 0);
  scene.World().Link(new SpotLight);
  scene.World().Link(new OmniLight);
  auto *group = new Composite;
  scene.World().Link(group);
  group->Link(new SpotLight);
  RebuildLightList(scene);
  // Three lights are listed, of which two are spot lights: one directly under the world and one in
  // the group.
  EXPECT_EQ(scene.Lights.Count(), 3u);
  EXPECT_EQ(CountSpotLights(scene), 2);
}

TEST_F(SpecialListsTest, TheViewportWindowsAreThoseOfTheFourViews) {
  const auto targets = ViewportWindows();
  EXPECT_EQ(targets[0], &windows[0]);
  EXPECT_EQ(targets[2], &windows[2]);
  // A view without a window keeps its place as null, so the index is still the slot number.
  EXPECT_EQ(targets[3], nullptr);
  Viewports().Clear();
  for (platform::MessageTarget *target : ViewportWindows())
    EXPECT_EQ(target, nullptr);
  // Without windows there is no one to tell; the lists are still rebuilt.
  scene.World().Link(new OmniLight);
  RebuildSpecialLists(scene);
  EXPECT_EQ(scene.Lights.Count(), 1u);
  // Nothing was sent earlier in this test either, so the windows need no clearing first.
  ExpectEveryWindowGot({});
}

} // namespace
} // namespace tav
