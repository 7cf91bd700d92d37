#include <gtest/gtest.h>

#include <cmath>

#include "scene/camera.h"
#include "views/special_lists.h"
#include "views/ui/view_change_arithmetic.h"
#include "views/ui/viewing_area_fixture.h"
#include "views/ui/viewport_window_menu.h"

namespace tav::test {
namespace {

constexpr QPoint kCentre{152, 110};

class ViewChangeTest : public ViewingAreaTest {
protected:
  ViewChangeTest() { state().InteractionMode = State::kViewMode; }

  void ViewMode(std::int16_t subMode) { state().ViewSubMode = subMode; }

  Camera *AddCamera(const Vector3 &from, const Vector3 &to) {
    Camera *camera = Add(std::make_unique<Camera>(from, to, 1.0f, 0.0f));
    RebuildCameraList(scene());
    return camera;
  }
  // Shows the scene's first camera in slot 1 (bottom left).
  void LookThroughFirstCamera() {
    window(1).RefillPopup(kCameraPopupPosition);
    window(1).SystemCommand(kCmdFirstCamera);
    ASSERT_EQ(view(1).Kind(), ViewKind::Camera);
  }
};

TEST_F(ViewChangeTest, ZoomDragsFollowTheTotalDisplacement) {
  ViewMode(State::kZoomView);
  struct Case {
    std::vector<QPoint> path;
    float factor;
  };
  const Case cases[] = {
      {{kCentre, kCentre + QPoint(0, -50), kCentre + QPoint(0, -100)}, 2.0f},
      {{kCentre, kCentre + QPoint(0, 50), kCentre + QPoint(0, 100)}, 0.5f},
      // Past the end and back: only where the drag ends counts.
      {{kCentre, kCentre + QPoint(7, -180), kCentre + QPoint(3, 60),
        kCentre + QPoint(0, -100)},
       2.0f},
      {{kCentre, kCentre + QPoint(0, -200)}, 3.0f},
  };
  for (const Case &c : cases) {
    const float before = view(1).GetZoom();
    const ViewPoint pan = view(1).GetPan();
    Drag(window(1), c.path);
    EXPECT_NEAR(view(1).GetZoom(), before * c.factor, 1e-5f * before);
    // The point under the window centre stays put.
    EXPECT_NEAR(view(1).GetPan().x, pan.x * c.factor, 1e-3f);
    EXPECT_FALSE(state().ViewChangeActive);
  }
}

TEST_F(ViewChangeTest, PanDragsMoveTheViewByTheSteps) {
  ViewMode(State::kPanView);
  Drag(window(1),
       {kCentre, kCentre + QPoint(10, -5), kCentre + QPoint(30, 20)});
  EXPECT_EQ(view(1).GetPan(), (ViewPoint{30.0f, -20.0f}));
  EXPECT_FLOAT_EQ(view(1).GetZoom(), 1.0f);
}

TEST_F(ViewChangeTest, RotateDragsTurnOnlyTheUserView) {
  ViewMode(State::kRotateView);
  for (int slot : {0, 1, 3}) {
    Drag(window(slot), {kCentre, kCentre + QPoint(40, -30)});
    EXPECT_FLOAT_EQ(view(slot).GetZoom(), 1.0f) << slot;
    EXPECT_EQ(view(slot).GetPan(), (ViewPoint{})) << slot;
    EXPECT_EQ(view(slot).GetAngles(), (Vector3{})) << slot;
  }
  view(2).SetAngles({0.5f, 0.25f, 0.0f});
  Drag(window(2),
       {kCentre, kCentre + QPoint(20, 0), kCentre + QPoint(75, 150)});
  // 75 pixels give one radian: (a0 - DY/75, b0 + DX/75).
  EXPECT_NEAR(view(2).GetAngles().x, 0.5f + 2.0f, 1e-5f);
  EXPECT_NEAR(view(2).GetAngles().y, 0.25f + 1.0f, 1e-5f);
}

TEST_F(ViewChangeTest, CoordinatesGoToTheMessageBarExceptDuringViewChanges) {
  ViewMode(State::kPanView);
  const unsigned setCoord = platform::AppMessages().mbarSetCoord;
  // Front view at zoom 1: pixel (x, y) is world (x - 152, 110 - y, 0).
  Move(window(1), {172, 70}, Qt::NoButton);
  platform::DeliverPostedMessages();
  ASSERT_EQ(messageBar_.Of(setCoord).size(), 1u);
  EXPECT_EQ(messageBar_.Of(setCoord)[0].point, (Vector3{20.0f, 40.0f, 0.0f}));

  Drag(window(1),
       {kCentre, kCentre + QPoint(10, 10), kCentre + QPoint(20, 20)});
  Move(window(1), {152, 100}, Qt::NoButton);
  platform::DeliverPostedMessages();
  // The drag's moves did not show; the move after it did (the view now
  // panned by (20, -20)).
  ASSERT_EQ(messageBar_.Of(setCoord).size(), 2u);
  EXPECT_EQ(messageBar_.Of(setCoord)[1].point, (Vector3{-20.0f, 30.0f, 0.0f}));

  // Object modes show coordinates while the button is held.
  state().InteractionMode = State::kSelectMode;
  Drag(window(1), {kCentre, kCentre + QPoint(5, 5)});
  platform::DeliverPostedMessages();
  EXPECT_EQ(messageBar_.Of(setCoord).size(), 3u);
}

TEST_F(ViewChangeTest, ResizingKeepsTheVisibleWorldWidth) {
  ViewportWindow &w = window(0);
  w.resize(200, 150);
  const float zoom = view(0).GetZoom();
  w.resize(400, 150);
  EXPECT_FLOAT_EQ(view(0).GetZoom(), 2.0f * zoom);
  w.resize(400, 300); // the height does not count
  EXPECT_FLOAT_EQ(view(0).GetZoom(), 2.0f * zoom);
  w.resize(1, 300); // below 2 pixels nothing changes
  w.resize(400, 300);
  EXPECT_FLOAT_EQ(view(0).GetZoom(), 2.0f * zoom);
}

TEST_F(ViewChangeTest, ResizingACameraViewProjectsAnew) {
  AddCamera({0, 0, -100}, {0, 0, 0});
  LookThroughFirstCamera();
  window(1).resize(200, 150);
  const ViewPoint corner = view(1).Project({20, 20, 20});
  window(1).resize(400, 300);
  EXPECT_FLOAT_EQ(view(1).GetZoom(), 1.0f);
  // The film fills the same share of the window: the picture doubles.
  EXPECT_NEAR(view(1).Project({20, 20, 20}).x, 2.0f * corner.x, 1e-3f);
}

TEST_F(ViewChangeTest, CameraViewMovesTheCameraThroughItsControls) {
  Camera *camera = AddCamera({0, 0, -100}, {0, 0, 0});
  LookThroughFirstCamera();
  const Vector3 from = camera->LookFrom();
  const Vector3 right = Normalized(camera->GetAxis(0));
  const Vector3 up = Normalized(camera->GetAxis(1));
  const Vector3 ahead = Normalized(camera->GetAxis(2));

  // Left button, pan: along the camera's own x and y axes.
  ViewMode(State::kPanView);
  Drag(window(1), {kCentre, kCentre + QPoint(10, -4)});
  EXPECT_NEAR(Length(camera->LookFrom() - (from + right * 10.0f + up * 4.0f)),
              0.0, 1e-3);
  EXPECT_FLOAT_EQ(view(1).GetZoom(), 1.0f);

  // Right button, pan: walk along the viewing direction.
  const Vector3 before = camera->LookFrom();
  Drag(window(1), {kCentre, kCentre + QPoint(0, -10)}, Qt::RightButton);
  EXPECT_NEAR(Length(camera->LookFrom() - (before + ahead * 10.0f)), 0.0, 1e-3);
  EXPECT_FALSE(state().ViewChangeActive);
}

TEST_F(ViewChangeTest, CameraMovesLeaveNoXorTraceInTheOtherViews) {
  state().GridOn = false;
  Camera *camera = AddCamera({0, 0, -100}, {0, 0, 0});
  LookThroughFirstCamera();
  ViewMode(State::kRotateView);
  window(0).RedrawNow();
  Drag(window(1), {kCentre, kCentre + QPoint(15, 0), kCentre + QPoint(40, 10)});
  EXPECT_NE(camera->LookFrom(), (Vector3{0, 0, -100}));
  // Orbiting keeps the look-at point.
  EXPECT_NEAR(Length(camera->LookAt()), 0.0, 1e-3);
  // The top view shows the camera where it now is, drawn normally.
  const QImage shown = window(0).Image().copy();
  window(0).RedrawNow();
  EXPECT_EQ(shown, window(0).Image());
}

TEST(CameraMoveTest, FilmAndDistanceNeverGoBelowATenth) {
  Camera camera({0, 0, -10}, {0, 0, 0}, 1.0f, 0.0f);
  const double width = camera.FilmWidth();
  ZoomCameraFilm(camera, 3); // up narrows the film
  EXPECT_NEAR(camera.FilmWidth(), width - 3.0, 1e-4);
  // One step narrows the film at most to a tenth (the scale control's
  // limit), and never below 0.1.
  ZoomCameraFilm(camera, 10);
  EXPECT_NEAR(camera.FilmWidth(), (width - 3.0) / 10.0, 1e-4);
  for (int i = 0; i < 3; ++i)
    ZoomCameraFilm(camera, 1);
  EXPECT_NEAR(camera.FilmWidth(), 0.1, 1e-4);
  EXPECT_NEAR(camera.FilmHeight() / camera.FilmWidth(), 1.0 / 1.3333, 1e-4);

  DollyCamera(camera, 4);
  EXPECT_NEAR(camera.DirectionLength(), 6.0, 1e-4);
  EXPECT_NEAR(Length(camera.LookAt()), 0.0, 1e-4); // the target stays
  DollyCamera(camera, 100);
  EXPECT_NEAR(camera.DirectionLength(), 0.6, 1e-4); // one step: a tenth
  DollyCamera(camera, 1);
  EXPECT_NEAR(camera.DirectionLength(), 0.1, 1e-4);
}

TEST(CameraMoveTest, LookAroundKeepsTheLocation) {
  Camera camera({0, 0, -10}, {0, 0, 0}, 1.0f, 0.0f);
  LookAroundCamera(camera, 75, 0);
  EXPECT_NEAR(Length(camera.LookFrom() - Vector3{0, 0, -10}), 0.0, 1e-4);
  EXPECT_GT(Length(camera.LookAt()), 1.0);
  EXPECT_NEAR(camera.DirectionLength(), 10.0, 1e-3);
}

TEST(DragArithmeticTest, ZoomAndAngles) {
  EXPECT_FLOAT_EQ(DragZoom(1.5f, 100), 3.0f);
  EXPECT_FLOAT_EQ(DragZoom(1.5f, -100), 0.75f);
  EXPECT_FLOAT_EQ(DragZoom(1.5f, -300), 0.375f);
  EXPECT_FLOAT_EQ(DragZoom(1.5f, 0), 1.5f);
  EXPECT_EQ(DragAngles({1, 2, 0}, 75, -150), (Vector3{3, 3, 0}));
}

} // namespace
} // namespace tav::test
