#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>

#include "app/scene_file_io.h"
#include "app/scene_file_io_impl.h"
#include "scene/box.h"
#include "scene/camera.h"
#include "views/perspective.h"
#include "views/special_lists.h"
#include "views/ui/viewing_area_fixture.h"
#include "views/ui/viewport_window_menu.h"
#include "views/view_fit.h"

namespace tav::test {
namespace {

// The wheel, the middle button and the keys, sent to the viewing area's
// window as the window system sends them.
class WheelAndKeysTest : public ViewingAreaTest {
protected:
  WheelAndKeysTest() {
    area().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&area()));
  }

  QWindow *Handle() { return area().windowHandle(); }
  // A client pixel of a slot's window in the area's window.
  QPoint InArea(int slot, QPoint pixel) {
    return window(slot).mapTo(&area(), pixel);
  }
  void Wheel(int slot, QPoint pixel, int angle) {
    const QPoint at = InArea(slot, pixel);
    QWheelEvent event(QPointF(at), QPointF(Handle()->mapToGlobal(at)), QPoint(),
                      QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Handle(), &event);
  }
  void MiddleDrag(int slot, QPoint from, QPoint to) {
    QTest::mouseMove(Handle(), InArea(slot, from));
    QTest::mousePress(Handle(), Qt::MiddleButton, {}, InArea(slot, from));
    QTest::mouseMove(Handle(), InArea(slot, (from + to) / 2));
    QTest::mouseMove(Handle(), InArea(slot, to));
    QTest::mouseRelease(Handle(), Qt::MiddleButton, {}, InArea(slot, to));
  }
  void PressHomeOver(int slot, QPoint pixel) {
    QTest::mouseMove(Handle(), InArea(slot, pixel));
    QTest::keyClick(Handle(), Qt::Key_Home);
  }

  Camera *AddCamera(const Vector3 &from, const Vector3 &to) {
    Camera *camera = Add(std::make_unique<Camera>(from, to, 1.0f, 0.0f));
    RebuildCameraList(scene());
    return camera;
  }
  void LookThroughFirstCamera(int slot) {
    window(slot).RefillPopup(kCameraPopupPosition);
    window(slot).SystemCommand(kCmdFirstCamera);
    ASSERT_EQ(view(slot).Kind(), ViewKind::Camera);
  }
  Box *AddBox(const Vector3 &corner, float size) {
    auto box = std::make_unique<Box>();
    box->Scale({size, size, size});
    box->Translate(corner);
    return Add(std::move(box));
  }
  // The demo scene as the current scene, projected into every view.
  void OpenDemoScene() {
    std::ifstream in(TAV_SOURCE_DIR "/examples/demo.tav", std::ios::binary);
    ASSERT_TRUE(in);
    SceneFileIo::Loaded demo = MakeSceneFileIo()->Load(in, "demo.tav");
    ASSERT_TRUE(demo.scene) << demo.error;
    ReplaceScene(std::move(demo.scene));
    RebuildSpecialLists(scene());
    for (int slot = 0; slot < kViewportSlots; ++slot)
      world().Draw(view(slot), kStaticDetailLevel);
  }

  // The bounds of a box's eight corners as a view projects them.
  static std::array<float, 4> Projected(Viewport &v, const BoundingBox &box) {
    float minX = std::numeric_limits<float>::max(), maxX = -minX;
    float minY = minX, maxY = -minX;
    for (int i = 0; i < 8; ++i) {
      const ViewPoint p = v.Project({(i & 1) ? box.max.x : box.min.x,
                                     (i & 2) ? box.max.y : box.min.y,
                                     (i & 4) ? box.max.z : box.min.z});
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    return {minX, maxX, minY, maxY};
  }
};

TEST_F(WheelAndKeysTest, WheelZoomKeepsThePointUnderTheCursor) {
  const struct {
    int slot;
    int angle;
    float factor;
  } cases[] = {
      {1, 120, 1.25f},    // front view, one notch away: 25 pixels of zoom drag
      {1, -240, 0.64f},   // two notches back: 0.8 each
      {2, 120, 1.25f},    // the user view alike
      {3, 60, 1.118034f}, // half a notch of a finer wheel
  };
  const QPoint cursor{60, 170};
  for (const auto &c : cases) {
    Viewport &v = view(c.slot);
    // The world point under the cursor: on the working plane for parallel
    // views, any point seen there will do for the user view.
    const ViewPoint at{static_cast<float>(cursor.x() - v.Centre().x),
                       static_cast<float>(v.Centre().y - cursor.y())};
    const Vector3 point = v.Unproject(v.PixelToView(
        {static_cast<float>(cursor.x()), static_cast<float>(-cursor.y())}));
    ASSERT_NEAR(v.Project(point).x, at.x, 0.01f);
    const float zoom = v.GetZoom();
    Wheel(c.slot, cursor, c.angle);
    EXPECT_NEAR(v.GetZoom(), zoom * c.factor, 1e-4f * zoom) << c.slot;
    const ViewPoint after = v.Project(point);
    EXPECT_NEAR(after.x, at.x, 0.01f) << c.slot;
    EXPECT_NEAR(after.y, at.y, 0.01f) << c.slot;
  }
}

TEST_F(WheelAndKeysTest, WheelDolliesACameraView) {
  Camera *camera = AddCamera({0, 0, -100}, {0, 0, 0});
  LookThroughFirstCamera(1);
  Wheel(1, {152, 110}, 120);
  // 25 units nearer its look-at point, which stays.
  EXPECT_NEAR(camera->DirectionLength(), 75.0, 1e-3);
  EXPECT_NEAR(Length(camera->LookAt()), 0.0, 1e-3);
  EXPECT_FALSE(state().ViewChangeActive);
}

TEST_F(WheelAndKeysTest, MiddleButtonPansEveryViewInEveryMode) {
  Camera *camera = AddCamera({0, 0, -100}, {0, 0, 0});
  LookThroughFirstCamera(3);
  for (std::int16_t mode : {State::kSelectMode, State::kViewMode}) {
    state().InteractionMode = mode;
    state().ViewSubMode = State::kRotateView;
    for (int slot : {0, 2}) { // top and user view
      const ViewPoint pan = view(slot).GetPan();
      MiddleDrag(slot, {100, 100}, {130, 90});
      EXPECT_NEAR(view(slot).GetPan().x, pan.x + 30.0f, 1e-3f) << slot;
      EXPECT_NEAR(view(slot).GetPan().y, pan.y + 10.0f, 1e-3f) << slot;
    }
    // The camera moves along its own x and y axes, as the pan mode moves it.
    const Vector3 from = camera->LookFrom();
    MiddleDrag(3, {100, 100}, {110, 96});
    EXPECT_NEAR(Length(camera->LookFrom() - (from + Vector3{10, 4, 0})), 0.0,
                1e-3);
    EXPECT_FALSE(state().ViewChangeActive);
    // No pick and no rubber band came of it.
    EXPECT_EQ(state().Selection(), nullptr);
  }
}

TEST_F(WheelAndKeysTest, HomeFitsTheDemoSceneIntoTheViewUnderTheCursor) {
  OpenDemoScene();
  const BoundingBox box = world().MaxExtent();
  const float w = kClientWidth, h = kClientHeight;
  for (int slot : {0, 1, 2, 3}) {
    // Far off first, so that the fit has something to do.
    Wheel(slot, {20, 20}, 480);
    const float otherZoom = view((slot + 1) % 4).GetZoom();
    PressHomeOver(slot, {150, 100});
    const auto [minX, maxX, minY, maxY] = Projected(view(slot), box);
    EXPECT_NEAR(std::max((maxX - minX) / w, (maxY - minY) / h), 0.9f, 1e-3f)
        << slot;
    EXPECT_NEAR(minX + maxX, 0.0f, 0.05f) << slot;
    EXPECT_NEAR(minY + maxY, 0.0f, 0.05f) << slot;
    EXPECT_FLOAT_EQ(view((slot + 1) % 4).GetZoom(), otherZoom);
  }

  // Through the scene's camera: the camera moves until the scene but the
  // camera itself fills 90 % of the view, and looks at its middle.
  LookThroughFirstCamera(1);
  PressHomeOver(1, {150, 100});
  Camera *camera = scene().Cameras.Get(0);
  const BoundingBox seen = *BoxWithout(world(), camera);
  const auto [minX, maxX, minY, maxY] = Projected(view(1), seen);
  EXPECT_NEAR(std::max(std::max(-minX, maxX) / (w / 2),
                       std::max(-minY, maxY) / (h / 2)),
              0.9f, 1e-3f);
  EXPECT_NEAR(Length(camera->LookAt() - (seen.min + seen.max) * 0.5f), 0.0,
              1e-2);
}

} // namespace
} // namespace tav::test
