#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "document/program_records.h"
#include "document/settings.h"
#include "document/state.h"
#include "geometry/matrix_builders.h"
#include "manipulation/angular_manipulator.h"
#include "manipulation/axis_manipulator.h"
#include "manipulation/position_control.h"
#include "manipulation/rotation_control.h"
#include "manipulation/scale_control.h"
#include "manipulation/space_manipulator.h"
#include "representation/b_rep.h"
#include "scene/object_selection.h"
#include "scene/scene_test_objects.h"
#include "views/scoped_records_without_views.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using test::TestBall;

void ExpectNear(const Vector3 &actual, const Vector3 &expected,
                double tolerance = 1e-4) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ManipulatorTest : public testing::Test {
protected:
  ManipulatorTest() { Viewports().Clear(); }
  ~ManipulatorTest() override { Viewports().Clear(); }

  Viewport &Put(int slot, ViewKind kind) {
    Viewport *view = Viewports().Replace(slot, CreateView(kind));
    view->SetClientRect({0, 0, 200, 100});
    return *view;
  }

  ScopedRecordsWithoutViews records_;
};

TEST_F(ManipulatorTest, RingLiesAroundTheLocationPerpendicularToItsAxis) {
  const float r = 10.0f, h = records_.TheSettings().HandleSize;
  const Vector3 location{5, -2, 3};
  TestBall ball;
  ball.Translate(location);
  RotationControl control(&ball);
  const Vector3 axes[] = {kUnitX, kUnitY, kUnitZ, Normalized({1, 2, -2})};
  for (const Vector3 &axis : axes) {
    SCOPED_TRACE(testing::Message()
                 << axis.x << " " << axis.y << " " << axis.z);
    MANIPULATOR &ring = control.Manipulator(0);
    ring.SetRingAxis(axis);
    ring.SetSize(r);
    ring.Reshape();
    ASSERT_EQ(ring.HotspotCount(), 4u);
    ASSERT_EQ(ring.Representations().size(), 5u);
    for (const Vector3 &p : ring.Representations()[0]->Vertices()) {
      EXPECT_NEAR(Length(p - location), r, 1e-3);
      EXPECT_NEAR(Dot(p - location, axis), 0.0, 1e-3);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      const Vector3 spot = ring.Hotspot(k) - location;
      EXPECT_NEAR(Length(spot), r, 1e-3);
      EXPECT_NEAR(Dot(spot, axis), 0.0, 1e-3);
      // Its marker runs radially through it, from r - h to r + h.
      const auto marker = ring.Representations()[k + 1]->Vertices();
      ExpectNear(marker[0] - location, spot * ((r - h) / r), 1e-3);
      ExpectNear(marker[1] - location, spot * ((r + h) / r), 1e-3);
    }
    // Opposite hot spots, a quarter turn apart.
    ExpectNear(ring.Hotspot(2) - location, -(ring.Hotspot(0) - location));
    EXPECT_NEAR(Dot(ring.Hotspot(0) - location, ring.Hotspot(1) - location),
                0.0, 1e-3);
  }
  // About y the hot spots lie at 45, 135, 225 and 315 degrees from +x
  // towards +z.
  MANIPULATOR &ring = control.Manipulator(0);
  ring.SetRingAxis(kUnitY);
  ring.Reshape();
  const double s = std::sqrt(0.5) * r;
  ExpectNear(ring.Hotspot(0), location + Vector3(s, 0, s), 1e-3);
  ExpectNear(ring.Hotspot(1), location + Vector3(-s, 0, s), 1e-3);
  ExpectNear(ring.Hotspot(2), location + Vector3(-s, 0, -s), 1e-3);
  ExpectNear(ring.Hotspot(3), location + Vector3(s, 0, -s), 1e-3);
}

TEST_F(ManipulatorTest, AnAxisSeenEndOnHasNoUsableDirection) {
  // The ball's local axes are turned 30 degrees about y, so that no handle
  // lies exactly in a plane of the views but none is seen end-on either
  // in the view along y.
  TestBall ball;
  ball.Scale({2, 3, 4});
  ball.Transform(RotationY(std::numbers::pi / 6));
  RotationControl rotation(&ball);
  ScaleControl scale(&ball);
  PositionControl position(&ball);
  rotation.UpdateManipulators();
  scale.UpdateManipulators();
  position.UpdateManipulators();
  struct Case {
    ViewKind view;
    bool rings[3];   // about local x, y, z
    bool handles[3]; // along local x, y, z
  };
  const Case cases[] = {
      {ViewKind::Top, {false, true, false}, {true, false, true}},
      {ViewKind::Bottom, {false, true, false}, {true, false, true}},
      {ViewKind::Front, {true, false, true}, {true, true, true}},
      {ViewKind::Right, {true, false, true}, {true, true, true}},
  };
  for (const Case &c : cases) {
    Viewport &view = Put(0, c.view);
    SCOPED_TRACE(view.GetTitle());
    for (std::size_t k = 0; k < 3; ++k) {
      const Vector3 ring = rotation.Manipulator(k).GetUsableDirection(view);
      EXPECT_EQ(Length(ring) > 0.5, c.rings[k]) << "ring " << k;
      const Vector3 handle = scale.Manipulator(k).GetUsableDirection(view);
      EXPECT_EQ(Length(handle) > 0.5, c.handles[k]) << "handle " << k;
      // A usable handle drags on a plane that contains its axis.
      if (c.handles[k]) {
        EXPECT_NEAR(Dot(handle, Normalized(ball.GetAxis(static_cast<int>(k)))),
                    0.0, 1e-4);
      }
    }
    // The move handle drags parallel to the screen.
    ExpectNear(position.Manipulator(0).GetUsableDirection(view), view.Normal());
  }
}

TEST_F(ManipulatorTest, UserViewMovesParallelToTheWorkingPlaneUnlessEdgeOn) {
  TestBall ball;
  PositionControl position(&ball);
  Viewport &view = Put(2, ViewKind::User);
  // Looking along z: the XY working plane faces the view, the ZY plane is
  // seen edge-on.
  view.Unproject({0, 0});
  State &state = records_.TheState();
  state.WorkingPlaneAxis = 0;
  MANIPULATOR &handle = position.Manipulator(0);
  ExpectNear(handle.GetUsableDirection(view), {0, 0, 1});
  ExpectNear(handle.GetDragPlaneNormal(view), {0, 0, 1});
  state.WorkingPlaneAxis = 2;
  ExpectNear(handle.GetUsableDirection(view), {});
}

TEST_F(ManipulatorTest, HotspotWindowsAreSquaresOnTheProjectedHotspots) {
  records_.TheSettings().HotspotSize = 9;
  TestBall ball({10, 5, 0}, 1);
  PositionControl position(&ball);
  Viewport &front = Put(1, ViewKind::Front);
  Put(3, ViewKind::Camera);
  position.ShowHotspots(true);
  const MANIPULATOR &handle = position.Manipulator(0);
  // (10, 5) from the centre (100, 50), 4 pixels on each side.
  ASSERT_TRUE(handle.IsActiveIn(1));
  ASSERT_NE(handle.HotspotWindowOf(1, 0), nullptr);
  EXPECT_EQ(handle.HotspotWindowOf(1, 0)->Rect(),
            (platform::Rect{106, 41, 115, 50}));
  // Camera views get none.
  EXPECT_FALSE(handle.IsActiveIn(3));

  // The window follows a zoom of its view once it is updated.
  front.Zoom(nullptr, 2.0f);
  position.UpdateHotspots(front);
  EXPECT_EQ(handle.HotspotWindowOf(1, 0)->Rect(),
            (platform::Rect{116, 36, 125, 45}));

  position.ShowHotspots(false);
  EXPECT_FALSE(handle.IsActiveIn(1));
  EXPECT_EQ(handle.HotspotWindowOf(1, 0), nullptr);
}

TEST_F(ManipulatorTest, HandlesShownAgainTakeTheNewSizes) {
  Put(0, ViewKind::Top);
  TestBall ball({10, 0, 0}, 1);
  ObjectSelection &selection = records_.TheState().EnsureSelection();
  selection.Select(&ball);
  ball.ShowControls(selection.GetShownControls(), 0);
  const MANIPULATOR &handle = ControlAt(ball, 0)->Manipulator(0);
  const auto squareWidth = [&] {
    const auto corners = handle.Representations()[1]->Vertices();
    return corners[1].x - corners[0].x; // the square in the XZ plane
  };
  EXPECT_FLOAT_EQ(squareWidth(), 6.0f);
  EXPECT_EQ(handle.HotspotWindowOf(0, 0)->Rect().Width(), 5);
  // What the manipulator settings do after new sizes: the windows go and
  // the shown controls come back.
  records_.TheSettings().HandleSize = 4.5f;
  records_.TheSettings().HotspotSize = 9;
  selection.DestroyControls();
  selection.ShowControls(selection.GetShownControls(), 0);
  EXPECT_FLOAT_EQ(squareWidth(), 9.0f);
  EXPECT_EQ(handle.HotspotWindowOf(0, 0)->Rect(),
            (platform::Rect{106, 46, 115, 55}));
  selection.ClearSelection();
}

TEST_F(ManipulatorTest, MembersLeavingTheSelectionLoseTheirHotspots) {
  Put(0, ViewKind::Top);
  TestBall a({-5, 0, 0}, 1), b({5, 0, 0}, 1), c({0, 0, 5}, 1);
  ObjectSelection &selection = records_.TheState().EnsureSelection();
  for (TestBall *ball : {&a, &b, &c}) {
    selection.Select(ball);
    ball->ShowControls(selection.GetShownControls(), 0);
    ASSERT_TRUE(ControlAt(*ball, 0)->Manipulator(0).IsActiveIn(0));
  }
  selection.Deselect(&a);
  EXPECT_FALSE(a.GetControl(0)->HotspotsShown());
  EXPECT_FALSE(ControlAt(a, 0)->Manipulator(0).IsActiveIn(0));
  EXPECT_TRUE(ControlAt(b, 0)->Manipulator(0).IsActiveIn(0));
  selection.ClearSelection();
  for (TestBall *ball : {&b, &c}) {
    EXPECT_FALSE(ball->GetControl(1)->HotspotsShown());
    EXPECT_FALSE(ControlAt(*ball, 0)->Manipulator(0).IsActiveIn(0));
  }
}

TEST_F(ManipulatorTest, RingDragTurnsByTheAngleSweptAroundTheCentre) {
  TestBall ball({3, 0, -2}, 5);
  RotationControl rotation(&ball);
  rotation.UpdateManipulators();
  MANIPULATOR &ring = rotation.Manipulator(1); // about y
  const Vector3 centre = ball.GetLocation();
  const auto at = [&](double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + Vector3(7 * std::cos(a), 0, 7 * std::sin(a));
  };
  // The local x axis follows the pointer's angle, from +x towards +z.
  const auto xAngle = [&] {
    const Vector3 x = ball.GetAxis(0);
    return std::atan2(x.z, x.x) * 180.0 / std::numbers::pi;
  };
  ring.BeginDrag(at(0));
  for (int step = 1; step <= 4; ++step)
    ring.DragTo(at(45.0 * step));
  EXPECT_NEAR(std::fabs(xAngle()), 180.0, 1e-3);
  for (int step = 5; step <= 8; ++step)
    ring.DragTo(at(45.0 * step));
  EXPECT_NEAR(xAngle(), 0.0, 1e-3); // a full turn
  ring.DragTo(at(315));             // back the other way
  ring.DragTo(at(270));
  EXPECT_NEAR(xAngle(), -90.0, 1e-3);
  ExpectNear(ball.GetAxis(1), {0, 5, 0});
  ExpectNear(ball.GetLocation(), centre);
  // The pointer on the centre gives no angle and turns nothing.
  const Vector3 before = ball.GetAxis(0);
  ring.DragTo(centre);
  ExpectNear(ball.GetAxis(0), before);
}

} // namespace
} // namespace tav
