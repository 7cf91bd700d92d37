#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry/geometry_matchers.h"
#include "geometry/matrix_builders.h"
#include "geometry/plane_geometry.h"
#include "platform/recording_device_context.h"
#include "scene/camera.h"
#include "views/camera_view.h"
#include "views/fake_camera.h"
#include "views/parallel_views.h"
#include "views/user_view.h"
#include "views/view_fixture.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using test::FakeCamera;
using test::NearVector;

constexpr double kHalfPi = std::numbers::pi / 2;

// A camera 10 units in front of the origin looking along +z, with a film 4
// wide and 3 high at the look-at point.
Matrix4 StraightCameraFrame() {
  return Matrix4::FromRows({4, 0, 0}, {0, 3, 0}, {0, 0, 10}, {0, 0, -10});
}

// Zoom 2 and pan (10, -5), reached through the public operations.
void ZoomAndPan(Viewport &view) {
  view.Zoom(nullptr, 2.0f);
  view.Pan(nullptr, {10.0f, -5.0f});
}

struct ProjectionCase {
  const char *name;
  std::function<std::unique_ptr<Viewport>()> make;
  Vector3 world;
  ViewPoint view;
  float depth;
  bool flagged;
};

class ProjectionTest : public test::ViewTest {};

TEST_F(ProjectionTest, EveryViewKindMapsWorldPointsToViewPointAndDepth) {
  static FakeCamera camera(StraightCameraFrame());
  auto parallel = [](ViewKind kind) {
    return [kind] {
      auto view = CreateView(kind);
      ZoomAndPan(*view);
      return view;
    };
  };
  auto user = [](float a, float b) {
    return [a, b]() -> std::unique_ptr<Viewport> {
      auto view = std::make_unique<UserView>();
      view->SetAngles({a, b, 0});
      ZoomAndPan(*view);
      return view;
    };
  };
  // The film (4 x 3) fits 97 % of 200 x 100 by its height: 48.5 pixels per
  // half height, 64.667 per half width.
  auto camera200x100 = []() -> std::unique_ptr<Viewport> {
    auto view = std::make_unique<CameraView>(&camera);
    view->SetClientRect({0, 0, 200, 100});
    ZoomAndPan(*view); // ignored by perspective views
    return view;
  };
  const Vector3 p{1, 2, 3};
  const ProjectionCase cases[] = {
      {"front", parallel(ViewKind::Front), p, {12, -1}, 3, false},
      {"back", parallel(ViewKind::Back), p, {8, -1}, -3, false},
      {"top", parallel(ViewKind::Top), p, {12, 1}, -2, false},
      {"bottom", parallel(ViewKind::Bottom), p, {12, -11}, 2, false},
      {"right", parallel(ViewKind::Right), p, {16, -1}, -1, false},
      {"left", parallel(ViewKind::Left), p, {4, -1}, 1, false},
      {"user, no rotation", user(0, 0), p, {12, -1}, 6, false},
      // A quarter turn about y takes the world z axis to the view's x axis;
      // one about x takes it to the view's -y axis. Depth is scaled too.
      {"user, b = pi/2", user(0, kHalfPi), {0, 2, 3}, {10 + 6, -1}, 0, false},
      {"user, a = pi/2", user(kHalfPi, 0), {1, 0, 3}, {12, -6 - 5}, 0, false},
      {"camera, on the film",
       camera200x100,
       {2, 1.5f, 0},
       {32.3333f, 24.25f},
       1,
       false},
      {"camera, behind the eye",
       camera200x100,
       {0, 0, -20},
       {0, 0},
       PERSPECTIVE::kBehindDepth,
       true},
  };
  for (const ProjectionCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Viewport> view = c.make();
    Vector3 points[1] = {c.world};
    ViewPoint out[1];
    std::uint8_t flags[1] = {7};
    view->ProjectPoints(points, out, flags, 1, true);
    EXPECT_NEAR(out[0].x, c.view.x, 1e-3);
    EXPECT_NEAR(out[0].y, c.view.y, 1e-3);
    EXPECT_NEAR(points[0].z, c.depth, 1e-4);
    EXPECT_EQ(flags[0], c.flagged ? OUT_OF_RANGE : 0);
    // Project gives the same view point and leaves the point alone.
    if (!c.flagged) {
      const Vector3 before = c.world;
      const ViewPoint q = view->Project(before);
      EXPECT_NEAR(q.x, c.view.x, 1e-3);
      EXPECT_NEAR(q.y, c.view.y, 1e-3);
    }
  }
}

TEST_F(ProjectionTest, DrawLineTruncatesTowardZeroAndTurnsYDown) {
  FrontView view;
  ZoomAndPan(view);
  platform::RecordingDeviceContext dc;
  view.hdc = &dc;
  EXPECT_EQ(view.DrawLine(view.Project({1, 2, 3}), {-3.7f, 2.9f}), 0);
  EXPECT_EQ(dc.Calls(),
            (std::vector<std::string>{"MoveTo 12 1", "LineTo -3 -2"}));
}

TEST_F(ProjectionTest, ProjectedCoordinatesBeyond20000AreFlagged) {
  FrontView view;
  Vector3 points[] = {{20000, -20000, 0},
                      {20000.5f, 0, 0},
                      {0, -20000.5f, 0},
                      {-20000, 20000, 5}};
  ViewPoint out[4];
  std::uint8_t flags[4];
  view.ProjectPoints(points, out, flags, 4, false);
  EXPECT_EQ(std::vector<int>(flags, flags + 4),
            (std::vector<int>{0, OUT_OF_RANGE, OUT_OF_RANGE, 0}));
  // Without inPlace the points stay as they were.
  EXPECT_EQ(points[3], Vector3(-20000, 20000, 5));
}

TEST_F(ProjectionTest, ZoomBy2ThenByHalfRestoresZoomAndPan) {
  for (ViewKind kind : {ViewKind::Top, ViewKind::User}) {
    std::unique_ptr<Viewport> view = CreateView(kind);
    view->Pan(nullptr, {13.25f, -7.5f});
    view->Zoom(nullptr, 2.0f);
    EXPECT_EQ(view->GetZoom(), 2.0f);
    EXPECT_EQ(view->GetPan(), (ViewPoint{26.5f, -15.0f}));
    view->Zoom(nullptr, 0.5f);
    EXPECT_EQ(view->GetZoom(), 1.0f);
    EXPECT_EQ(view->GetPan(), (ViewPoint{13.25f, -7.5f}));
  }
  // The user view's cached matrix follows the zoom.
  UserView user;
  user.Project({1, 0, 0});
  EXPECT_TRUE(user.IsMatrixValid());
  user.Zoom(nullptr, 3.0f);
  EXPECT_FALSE(user.IsMatrixValid());
  EXPECT_NEAR(user.Project({1, 0, 0}).x, 3.0f, 1e-6);
}

TEST_F(ProjectionTest, PixelToViewRemovesCentrePanAndZoom) {
  TopView view;
  EXPECT_EQ(view.SetClientRect({0, 0, 301, 201}), (platform::Rect{}));
  EXPECT_EQ(view.Centre(), (platform::Point{150, 100}));
  view.Zoom(nullptr, 4.0f);
  view.Pan(nullptr, {8.0f, 4.0f});
  // Client pixel (170, 60): 20 right of and 40 above the centre.
  const ViewPoint q = view.PixelToView({170.0f, -60.0f});
  EXPECT_FLOAT_EQ(q.x, (20.0f - 8.0f) / 4.0f);
  EXPECT_FLOAT_EQ(q.y, (40.0f - 4.0f) / 4.0f);
  EXPECT_EQ(view.SetClientRect({0, 0, 10, 10}),
            (platform::Rect{0, 0, 301, 201}));
}

// Client pixel (x, -y) of a view point, the inverse of what a drawing pass
// does.
ViewPoint PixelOf(const Viewport &view, const ViewPoint &p) {
  return {p.x + view.Centre().x, p.y - view.Centre().y};
}

TEST_F(ProjectionTest, UnprojectInvertsProjectOnTheWorkingPlane) {
  state().WorkingPlane = Translation(3, -4, 7);
  const Vector3 origin{3, -4, 7};
  struct Case {
    ViewKind kind;
    Vector3 (*onPlane)(float, float, const Vector3 &);
  };
  const Case cases[] = {
      {ViewKind::Front,
       [](float a, float b, const Vector3 &o) { return Vector3(a, b, o.z); }},
      {ViewKind::Back,
       [](float a, float b, const Vector3 &o) { return Vector3(a, b, o.z); }},
      {ViewKind::Top,
       [](float a, float b, const Vector3 &o) { return Vector3(a, o.y, b); }},
      {ViewKind::Bottom,
       [](float a, float b, const Vector3 &o) { return Vector3(a, o.y, b); }},
      {ViewKind::Right,
       [](float a, float b, const Vector3 &o) { return Vector3(o.x, a, b); }},
      {ViewKind::Left,
       [](float a, float b, const Vector3 &o) { return Vector3(o.x, a, b); }},
  };
  for (const Case &c : cases) {
    std::unique_ptr<Viewport> view = CreateView(c.kind);
    SCOPED_TRACE(view->GetTitle());
    view->SetClientRect({0, 0, 300, 200});
    view->Zoom(nullptr, 2.5f);
    view->Pan(nullptr, {7.0f, -3.0f});
    for (Vector3 p :
         {c.onPlane(1.5f, -2.25f, origin), c.onPlane(-40.0f, 12.0f, origin)}) {
      const ViewPoint q = view->PixelToView(PixelOf(*view, view->Project(p)));
      EXPECT_TRUE(NearVector(view->Unproject(q), p, 1e-4));
    }
  }
  // The user view, turned but not edge-on, meets the XY working plane
  // (z = 7) at the projected point.
  for (Vector3 angles : {Vector3(0.3f, -0.7f, 0), Vector3(-1.0f, 2.0f, 0)}) {
    UserView view;
    view.SetClientRect({0, 0, 300, 200});
    view.SetAngles(angles);
    view.Zoom(nullptr, 2.5f);
    view.Pan(nullptr, {7.0f, -3.0f});
    const Vector3 p{1.5f, -2.25f, 7.0f};
    const ViewPoint q = view.PixelToView(PixelOf(view, view.Project(p)));
    EXPECT_TRUE(NearVector(view.Unproject(q), p, 1e-4));
  }
}

TEST_F(ProjectionTest, SnappingRoundsHalvesTowardZero) {
  state().SnapOn = true;
  settings().SnapSpacing = 0.5f;
  state().WorkingPlane = Translation(0, 0.75f, 0);
  TopView view;
  // Top view: (u, v) -> (u, O.y, v); 0.75 / 0.5 = 1.5 goes to 1.
  EXPECT_TRUE(NearVector(view.Unproject({1.26f, -0.74f}), {1.5f, 0.5f, -0.5f}));
  EXPECT_TRUE(NearVector(view.Unproject({1.25f, -1.25f}), {1.0f, 0.5f, -1.0f}));
  EXPECT_TRUE(NearVector(view.Unproject({0.24f, 0.26f}), {0.0f, 0.5f, 0.5f}));
  state().SnapOn = false;
  EXPECT_TRUE(
      NearVector(view.Unproject({1.26f, -0.74f}), {1.26f, 0.75f, -0.74f}));
}

TEST_F(ProjectionTest, UnprojectOnPlaneFollowsTheViewingRay) {
  // Front view: the ray runs along the normal (0, 0, -1) from the working
  // plane point (u, v, 0).
  FrontView front;
  EXPECT_TRUE(NearVector(front.UnprojectOnPlane({2, 3}, {0, 0, 5}, {0, 0, 1}),
                         {2, 3, 5}));
  // A plane that contains the viewing direction gives the sentinel.
  EXPECT_EQ(front.UnprojectOnPlane({2, 3}, {0, 0, 0}, {1, 0, 0}),
            kParallelLinePoint);
  // The user view without rotation hits the plane x + z = 4 at z = 2 for
  // the view point (2, 1).
  UserView user;
  EXPECT_TRUE(NearVector(
      user.UnprojectOnPlane({2, 1}, {4, 0, 0}, Normalized({1, 0, 1})),
      {2, 1, 2}));
}

TEST_F(ProjectionTest, UserViewSeeingTheWorkingPlaneEdgeOnGivesTheSentinel) {
  state().SnapOn = true; // the sentinel is not snapped
  UserView view;
  view.SetAngles({0, static_cast<float>(kHalfPi), 0});
  EXPECT_EQ(view.Unproject({10, 20}), kParallelLinePoint);
  // The same view meets the ZY plane.
  state().WorkingPlaneAxis = kPlaneZY;
  state().SnapOn = false;
  const Vector3 hit = view.Unproject({10, 20});
  EXPECT_NE(hit, kParallelLinePoint);
  EXPECT_NEAR(hit.x, 0.0f, 1e-4);
  EXPECT_NEAR(hit.y, 20.0f, 1e-4);
  // The view's normal is the reversed viewing direction: the world x axis
  // up to its sign.
  EXPECT_NEAR(std::abs(view.Normal().x), 1.0f, 1e-5);
}

TEST_F(ProjectionTest, CameraViewReadsItsCamera) {
  FakeCamera camera(StraightCameraFrame(), "Camera #1");
  CameraView view(&camera);
  EXPECT_EQ(view.GetTitle(), "Camera View [Camera #1]");
  camera.SetName("Dolly");
  EXPECT_EQ(view.GetTitle(), "Camera View [Dolly]");
  EXPECT_EQ(view.GetLookFrom(), Vector3(0, 0, -10));
  EXPECT_EQ(view.GetLookAt(), Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(view.GetDirectionLength(), 10.0f);
  EXPECT_FLOAT_EQ(view.GetFilmWidth(), 4.0f);
  EXPECT_FLOAT_EQ(view.GetFilmHeight(), 3.0f);
  EXPECT_TRUE(test::NearMatrix(
      view.GetViewMatrix(), Matrix4::FromRows({0.25f, 0, 0}, {0, 1 / 3.0f, 0},
                                              {0, 0, 0.1f}, {0, 0, 1})));
  EXPECT_FALSE(view.IsOrthogonal());
  EXPECT_EQ(view.GetCamera(), &camera);
  EXPECT_NEAR(view.GetFieldOfView(), 90.0f, 1e-4);
  // A wide window fits the film by its height, a tall one by its width.
  view.SetClientRect({0, 0, 200, 100});
  EXPECT_NEAR(view.FilmScale().x, 48.5 * 4 / 3, 1e-3);
  EXPECT_NEAR(view.FilmScale().y, 48.5, 1e-4);
  view.SetClientRect({0, 0, 100, 400});
  EXPECT_NEAR(view.FilmScale().x, 48.5, 1e-4);
  EXPECT_NEAR(view.FilmScale().y, 48.5 * 3 / 4, 1e-3);
  // A copy's near limit is 0.01, an in-place projection's 0.001.
  Vector3 nearPoint[] = {{0, 0, -10 + 0.05f}};
  ViewPoint out[1];
  std::uint8_t flags[1];
  view.ProjectPoints(nearPoint, out, flags, 1, false);
  EXPECT_EQ(flags[0], OUT_OF_RANGE);
  view.ProjectPoints(nearPoint, out, flags, 1, true);
  EXPECT_EQ(flags[0], 0);
  EXPECT_NEAR(nearPoint[0].z, 0.005f, 1e-6);
}

// What a camera view needs of a scene camera, read through its frame.
class SceneCameraLens : public ViewCamera {
public:
  explicit SceneCameraLens(Camera &camera) : camera_(camera) {}
  const Matrix4 &CameraFrame() const override { return camera_.GetLcs(); }
  const Matrix4 &CameraFrameInverse() override { return camera_.GetInverse(); }
  std::string_view CameraName() const override { return camera_.GetName(); }

private:
  Camera &camera_;
};

TEST_F(ProjectionTest, CameraViewThroughASceneCameraFitsItsFilm) {
  // 10 units from its look-at point with zoom 1: film 13.333 x 10.
  Camera camera({0, 0, -10}, {0, 0, 0}, 1.0f, 0.0f);
  SceneCameraLens lens(camera);
  CameraView view(&lens);
  view.SetClientRect({0, 0, 200, 100});
  EXPECT_EQ(view.GetTitle(), "Camera View [Camera #1]");
  EXPECT_TRUE(NearVector(view.GetLookAt(), {0, 0, 0}, 1e-5));
  EXPECT_NEAR(view.GetDirectionLength(), 10.0f, 1e-5);
  EXPECT_NEAR(view.GetFilmWidth(), 13.333f, 1e-4);
  EXPECT_NEAR(view.GetFilmHeight(), 10.0f, 1e-5);
  const Vector3 from = camera.GetLocation();
  const Vector3 at = from + camera.GetAxis(2);
  // The film's edges at the look-at point land on the fitted film: 48.5
  // pixels up, 48.5 x 1.3333 across.
  const ViewPoint centre = view.Project(at);
  EXPECT_NEAR(centre.x, 0.0f, 1e-3);
  EXPECT_NEAR(centre.y, 0.0f, 1e-3);
  const ViewPoint right = view.Project(at + camera.GetAxis(0));
  EXPECT_NEAR(right.x, 48.5f * 1.3333f, 1e-2);
  EXPECT_NEAR(right.y, 0.0f, 1e-3);
  const ViewPoint up = view.Project(at + camera.GetAxis(1));
  EXPECT_NEAR(up.x, 0.0f, 1e-3);
  EXPECT_NEAR(up.y, 48.5f, 1e-3);
  Vector3 behind[] = {from - camera.GetAxis(2)};
  ViewPoint out[1];
  std::uint8_t flags[1];
  view.ProjectPoints(behind, out, flags, 1, true);
  EXPECT_EQ(flags[0], OUT_OF_RANGE);
  EXPECT_EQ(behind[0].z, PERSPECTIVE::kBehindDepth);
}

TEST_F(ProjectionTest, CameraViewWithoutCameraIsTheBarePerspectiveView) {
  CameraView view;
  EXPECT_EQ(view.GetCamera(), nullptr);
  EXPECT_EQ(view.GetLookAt(), kOrigin);
  EXPECT_EQ(view.GetLookFrom(), kOrigin);
  EXPECT_EQ(view.GetViewMatrix(), Matrix4::Identity());
  EXPECT_EQ(view.GetFilmWidth(), 1.0f);
  EXPECT_EQ(view.GetFilmHeight(), 1.0f);
  EXPECT_EQ(view.GetDirectionLength(), 1.0f);
  EXPECT_EQ(view.Unproject({3, 4}), kOrigin);
  Vector3 p{1, 2, 3};
  EXPECT_EQ(view.ProjectInPlace(p), (ViewPoint{}));
  EXPECT_EQ(p, Vector3(1, 2, 3));
  // The eye is the world origin looking along +z.
  view.SetClientRect({0, 0, 200, 200});
  const ViewPoint q = view.Project({1, 1, 2});
  EXPECT_NEAR(q.x, 97.0f / 2, 1e-4);
  EXPECT_NEAR(q.y, 97.0f / 2, 1e-4);
  // A camera that goes away leaves the view without one.
  FakeCamera camera(StraightCameraFrame());
  ViewportTable table;
  Viewport *shown = table.Replace(3, std::make_unique<CameraView>(&camera));
  table.ForgetCamera(&camera);
  EXPECT_EQ(shown->GetCamera(), nullptr);
  EXPECT_EQ(shown->GetTitle(), "Camera View [Camera #1]");
}

TEST_F(ProjectionTest, ViewKindsStartWithTheirConstructionValues) {
  struct Expected {
    ViewKind kind;
    const char *title;
    Vector3 normal;
    std::int16_t planeAxis;
  };
  const Expected expected[] = {
      {ViewKind::Top, "Top view", {0, 1, 0}, kPlaneXZ},
      {ViewKind::Right, "Right view", {1, 0, 0}, kPlaneZY},
      {ViewKind::Front, "Front view", {0, 0, -1}, kPlaneXY},
      {ViewKind::Bottom, "Bottom view", {0, -1, 0}, kPlaneXZ},
      {ViewKind::Left, "Left view", {-1, 0, 0}, kPlaneZY},
      {ViewKind::Back, "Back view", {0, 0, 1}, kPlaneXY},
      {ViewKind::User, "User view", {0, 0, 1}, kPlaneXY},
      {ViewKind::Camera, "Camera View []", {0, 1, 0}, kPlaneXZ},
  };
  for (const Expected &e : expected) {
    std::unique_ptr<Viewport> view = CreateView(e.kind);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Kind(), e.kind);
    EXPECT_EQ(view->GetTitle(), e.title);
    EXPECT_EQ(view->Normal(), e.normal);
    EXPECT_EQ(view->PlaneAxis(), e.planeAxis);
    EXPECT_EQ(view->GetZoom(), 1.0f);
    EXPECT_EQ(view->GetPan(), (ViewPoint{}));
    EXPECT_EQ(view->IsOrthogonal(), e.kind != ViewKind::Camera);
  }
  EXPECT_EQ(CreateView(ViewKind::Spotlight), nullptr);
  // Only the user view takes a plane axis and angles.
  std::unique_ptr<Viewport> user = CreateView(ViewKind::User);
  user->SetPlaneAxis(kPlaneZY);
  user->SetAngles({0.5f, 0.25f, 0});
  EXPECT_EQ(user->PlaneAxis(), kPlaneZY);
  EXPECT_EQ(user->GetAngles(), Vector3(0.5f, 0.25f, 0));
  std::unique_ptr<Viewport> top = CreateView(ViewKind::Top);
  top->SetPlaneAxis(kPlaneZY);
  top->SetAngles({0.5f, 0.25f, 0});
  EXPECT_EQ(top->PlaneAxis(), kPlaneXZ);
  EXPECT_EQ(top->GetAngles(), kOrigin);
  EXPECT_EQ(top->GetLookFrom(), Vector3(100, 0, 0));
  EXPECT_EQ(top->GetFieldOfView(), 0.5f);
}

TEST_F(ProjectionTest, TheTableStartsWithTopFrontUserAndRight) {
  ViewportTable table;
  table.CreateStartupViews();
  const ViewKind expected[] = {ViewKind::Top, ViewKind::Front, ViewKind::User,
                               ViewKind::Right};
  for (int slot = 0; slot < kViewportSlots; ++slot) {
    ASSERT_NE(table[slot], nullptr);
    EXPECT_EQ(table[slot]->Kind(), expected[slot]);
    EXPECT_EQ(table[slot]->index, slot);
  }
  EXPECT_EQ(table[4], nullptr);
  EXPECT_EQ(table[-1], nullptr);
  EXPECT_EQ(table[2]->GetAngles(), kOrigin);
  Viewport *back = table.Replace(2, CreateView(ViewKind::Back));
  EXPECT_EQ(table[2], back);
  EXPECT_EQ(back->index, 2);
  EXPECT_EQ(table.Replace(1, nullptr), nullptr);
  EXPECT_EQ(table[1]->Kind(), ViewKind::Front);
}

} // namespace
} // namespace tav
