#include <gtest/gtest.h>

#include <memory>

#include "manipulation/control.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/world.h"
#include "views/camera_view.h"
#include "views/view_fit.h"
#include "views/view_fixture.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

class ViewFitTest : public test::ViewTest {};

TEST_F(ViewFitTest, ABoxSeenEdgeOnOrAsAPointIsFittedByWhatIsLeft) {
  const struct {
    BoundingBox box;
    float zoom;
  } cases[] = {
      // 100 wide and flat in the front view: the width decides.
      {{{-50, 0, 0}, {50, 0, 10}}, 0.9f * 300 / 100},
      // 20 high and flat: the height.
      {{{0, -10, 0}, {0, 10, 0}}, 0.9f * 200 / 20},
      // Both: the tighter.
      {{{0, 0, 0}, {100, 100, 0}}, 0.9f * 200 / 100},
      // A point: only the pan moves.
      {{{5, 5, 5}, {5, 5, 5}}, 1.0f},
  };
  for (const auto &c : cases) {
    std::unique_ptr<Viewport> v = CreateView(ViewKind::Front);
    v->SetClientRect({0, 0, 300, 200});
    ASSERT_TRUE(FitViewToBox(*v, nullptr, c.box));
    EXPECT_NEAR(v->GetZoom(), c.zoom, 1e-4f);
    const ViewPoint middle = v->Project((c.box.min + c.box.max) * 0.5f);
    EXPECT_NEAR(middle.x, 0.0f, 1e-3f);
    EXPECT_NEAR(middle.y, 0.0f, 1e-3f);
  }
  // A view without a window has nothing to fill.
  std::unique_ptr<Viewport> none = CreateView(ViewKind::Front);
  EXPECT_FALSE(FitViewToBox(*none, nullptr, {}));
}

TEST_F(ViewFitTest, ACameraMovesUntilTheBoxTouchesTheFrame) {
  // Looking along z, along a diagonal, from far away (where the near limit
  // of its view would cut the box unless the direction shortens), and from
  // inside the box.
  const BoundingBox box{{-40, -10, 20}, {40, 30, 60}};
  const struct {
    Vector3 from, to;
  } cases[] = {
      {{0, 0, -100}, {0, 0, 0}},
      {{300, 200, -300}, {0, 0, 0}},
      {{0, 10, -5000}, {0, 10, 40}},
      {{0, 10, 40}, {5, 0, 100}},
  };
  for (const auto &c : cases) {
    Camera camera(c.from, c.to, 1.0f, 0.0f);
    CameraView view(&camera);
    view.SetClientRect({0, 0, 320, 200});
    const std::optional<CameraPlacement> placement = FitCameraToBox(
        camera.CameraFrame(), view.FilmScale(), view.ClientRect(), box);
    ASSERT_TRUE(placement);
    const double fieldOfView = camera.FilmWidth() / camera.DirectionLength();
    camera.GetControl(kPositionControlSlot)->MoveTo(placement->location);
    camera.GetControl(kScaleControlSlot)
        ->ScaleUniformTo(2, placement->directionLength);
    float reach = 0.0f;
    for (int i = 0; i < 8; ++i) {
      const ViewPoint p = view.Project({(i & 1) ? box.max.x : box.min.x,
                                        (i & 2) ? box.max.y : box.min.y,
                                        (i & 4) ? box.max.z : box.min.z});
      reach = std::max({reach, std::abs(p.x) / 160.0f, std::abs(p.y) / 100.0f});
    }
    EXPECT_NEAR(reach, 0.9f, 1e-3f) << c.from.x;
    // It looks at the box's middle, with the field of view it had.
    EXPECT_NEAR(Length(camera.LookAt() - Vector3{0, 10, 40}), 0.0, 1e-3);
    EXPECT_NEAR(camera.FilmWidth() / camera.DirectionLength(), fieldOfView,
                1e-5);
  }
}

TEST_F(ViewFitTest, TheBoxLeavesOutOneObjectWhereverItIs) {
  World world;
  auto *group = new Composite;
  auto *camera = new Camera({0, 0, -500}, {0, 0, 0}, 1.0f, 0.0f);
  world.Link(group);
  group->Link(camera);
  EXPECT_FALSE(BoxWithout(world, camera));
  auto *other = new Camera({10, 20, 30}, {0, 0, 0}, 1.0f, 0.0f);
  group->Link(other);
  const std::optional<BoundingBox> box = BoxWithout(world, camera);
  ASSERT_TRUE(box);
  EXPECT_EQ(*box, other->MaxExtent());
}

} // namespace
} // namespace tav
