/*
 * Tests a camera made from an eye point, a target, a zoom and a roll. The film height is the
 * distance between the points divided by the zoom, and the width is 1.3333 times the height. Axis
 * 2 of the frame spans the whole way from eye to target, so the frame holds the distance as well
 * as the direction. Later tests check the refusal of coinciding points, a view that looks through
 * the camera, copies, and the drawn symbol that moves along.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/matrix_builders.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "representation/b_rep.h"
#include "scene/camera.h"
#include "scene/copy_object.h"
#include "scene_test_objects.h"
#include "views/camera_view.h"

namespace tav {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(CameraTest, CreationGivesFilmAndDirectionFromTheTwoPoints) {
  Camera camera({0, 0, 0}, {0, 0, 10}, 1.0f, 0.0f);
  EXPECT_NEAR(camera.DirectionLength(), 10.0, 1e-5);
  EXPECT_NEAR(camera.FilmHeight(), 10.0, 1e-5);
  EXPECT_NEAR(camera.FilmWidth(), 13.333, 1e-4);
  EXPECT_NEAR(Length(camera.LookAt() - Vector3{0, 0, 10}), 0.0, 1e-5);
  EXPECT_EQ(camera.LookFrom(), kOrigin);
  EXPECT_EQ(camera.GetName(), "Camera #1");
  EXPECT_FLOAT_EQ(camera.Aperture, 3.0f);
  EXPECT_FLOAT_EQ(camera.FocalDistance, 100.0f);
  EXPECT_FALSE(camera.UseFocus);
  // The symbol is held as the SpeedBrep, so a new camera has no ordinary representation.
  EXPECT_EQ(camera.GetRepresentationUse(), kUseSpeedBrep);
  EXPECT_EQ(camera.GetRepresentation(), nullptr);
  // The symbol: apex at the eye, arrow tip at the look-at point.
  const B_REP *symbol = camera.GetSpeedBrep();
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->TypeId(), kRepCamera);
  EXPECT_NEAR(Length(symbol->Vertices()[4] - camera.LookFrom()), 0.0, 1e-5);
  EXPECT_NEAR(Length(symbol->Vertices()[5] - camera.LookAt()), 0.0, 1e-4);
}

TEST(CameraTest, TheFrameLooksAtTheTargetWithTheFilmUpright) {
  struct Case {
    Vector3 from;
    Vector3 at;
    float zoom;
    float roll;
  };
  const Case cases[] = {
      {{0, 0, -50}, {0, 0, 0}, 1.0f, 0.0f},
      {{30, 40, 50}, {0, 0, 0}, 3.0f, 0.0f}, // "Tele"
      {{-20, 5, 10}, {0, 0, 0}, 2.0f, 0.0f}, // "Standard"
      {{7, -3, 2}, {1, 1, 1}, 1.5f, 0.0f},
      {{10, 20, -30}, {0, 0, 0}, 1.0f, 0.4f},
      {{-5, 0, 5}, {5, 0, -5}, 2.0f, -1.2f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << " " << c.from.y << " "
                                    << c.from.z << " roll " << c.roll);
    Camera camera(c.from, c.at, c.zoom, c.roll);
    const Vector3 d = c.at - c.from;
    const double length = Length(d);
    // The axis is compared without normalising, since its length must equal the distance to the
    // target. The tolerance grows with that length, as float rounding does.
    EXPECT_NEAR(Length(camera.GetAxis(2) - d), 0.0, 1e-4 * length);
    EXPECT_NEAR(Length(camera.LookAt() - c.at), 0.0, 1e-4 * length);
    EXPECT_EQ(camera.LookFrom(), c.from);
    // The eye at (30, 40, 50) is about 70.71 from the origin, so zoom 3 gives a film about 23.57
    // high and 31.43 wide.
    EXPECT_NEAR(camera.FilmHeight(), length / c.zoom, 1e-4 * length);
    EXPECT_NEAR(camera.FilmWidth(), length * 1.3333 / c.zoom, 1e-4 * length);
    const Vector3 x = Normalized(camera.GetAxis(0));
    const Vector3 y = Normalized(camera.GetAxis(1));
    const Vector3 z = Normalized(camera.GetAxis(2));
    EXPECT_NEAR(Dot(x, y), 0.0, 1e-5);
    EXPECT_NEAR(Dot(x, z), 0.0, 1e-5);
    EXPECT_NEAR(Dot(y, z), 0.0, 1e-5);
    // The roll turns the film's right edge out of the horizontal line of the
    // film plane; up stays up.
    const Vector3 horizontal = Normalized({z.z, 0.0f, -z.x});
    // The clamp keeps acos in its domain when rounding lifts the cosine above 1. Taking the
    // absolute value drops the direction of the roll, so only its size is compared, and that works
    // for rolls up to a quarter turn.
    EXPECT_NEAR(std::acos(std::min(1.0, std::abs(Dot(x, horizontal)))),
                std::abs(c.roll), 1e-3);
    EXPECT_GT(y.y, 0.0f);
  }
}

TEST(CameraTest, CoincidingPointsMakeNoCamera) {
  // The recorder has to exist before Create reports the failure. The count is still 1 at the end
  // because the successful call reports nothing.
  platform::ScopedMessageBoxRecorder boxes;
  EXPECT_EQ(Camera::Create({4, 5, 6}, {4, 5, 6}, 2.0f, 0.0f), nullptr);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Camera location and target coincide");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");
  EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
  EXPECT_EQ(boxes.Records()[0].Buttons(), platform::MbOk);

  std::unique_ptr<Camera> camera =
      Camera::Create({0, 0, -10}, {0, 0, 0}, 2.0f, 0.0f);
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->FilmHeight(), 5.0, 1e-5);
  EXPECT_EQ(boxes.Records().size(), 1u);
}

TEST(CameraTest, ACameraViewLooksThroughTheCamera) {
  Camera camera({0, 0, 0}, {0, 0, 10}, 1.0f, 0.0f);
  // The move and the name come before the view is made, so the view must show the changed camera:
  // the target (0, 0, 10) becomes (1, 2, 13).
  camera.Translate({1, 2, 3});
  camera.SetName("Wide");
  CameraView view(&camera);
  EXPECT_EQ(view.GetTitle(), "Camera View [Wide]");
  EXPECT_NEAR(view.GetFilmWidth(), 13.333, 1e-4);
  EXPECT_NEAR(view.GetFilmHeight(), 10.0, 1e-5);
  EXPECT_NEAR(view.GetDirectionLength(), 10.0, 1e-5);
  EXPECT_EQ(view.GetLookFrom(), (Vector3{1, 2, 3}));
  EXPECT_NEAR(Length(view.GetLookAt() - Vector3{1, 2, 13}), 0.0, 1e-5);
  // The view matrix takes the look-from point to the eye origin.
  EXPECT_TRUE(test::NearlyEqual(camera.CameraFrame() * view.GetViewMatrix(),
                                Matrix4::Identity(), 1e-6));
}

TEST(CameraTest, ACopyKeepsFrameFocusAndName) {
  Camera camera({30, 40, 50}, {0, 0, 0}, 3.0f, 0.0f);
  camera.SetName("Tele");
  // These values differ from the 3, 100 and false of a new camera, so a copy that fell back to the
  // defaults would fail.
  camera.Aperture = 1.5f;
  camera.FocalDistance = 42.0f;
  camera.UseFocus = true;
  std::unique_ptr<REAL_OBJECT> copy = CopyObject(camera);
  ASSERT_NE(copy, nullptr);
  Camera *twin = copy->AsCamera();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->GetName(), "Tele");
  EXPECT_EQ(twin->GetLcs(), camera.GetLcs());
  EXPECT_FLOAT_EQ(twin->Aperture, 1.5f);
  EXPECT_FLOAT_EQ(twin->FocalDistance, 42.0f);
  EXPECT_TRUE(twin->UseFocus);
  ASSERT_NE(twin->GetSpeedBrep(), nullptr);
  EXPECT_NE(twin->GetSpeedBrep(), camera.GetSpeedBrep());
  EXPECT_EQ(twin->MaxExtent(), camera.MaxExtent());
}

TEST(CameraTest, TheSymbolFollowsTheCamera) {
  Camera camera({0, 0, 0}, {0, 0, 10}, 1.0f, 0.0f);
  const BoundingBox before = camera.MaxExtent();
  camera.Translate({100, 0, 0});
  EXPECT_FLOAT_EQ(camera.MaxExtent().min.x, before.min.x + 100.0f);
  const Vector3 turn{0.0f, static_cast<float>(kPi / 2), 0.0f};
  camera.Rotate(turn);
  // The rotation turns the camera about the world origin and not about its own eye. The expected
  // target is therefore the already translated one, (100, 0, 10), put through the same matrix.
  const Vector3 lookAt = TransformPoint({100, 0, 10}, RotationXYZ(turn));
  EXPECT_NEAR(Length(camera.LookAt() - lookAt), 0.0, 1e-3);
  const B_REP *symbol = camera.GetSpeedBrep();
  EXPECT_NEAR(Length(symbol->Vertices()[4] - camera.LookFrom()), 0.0, 1e-3);
  EXPECT_NEAR(Length(symbol->Vertices()[5] - lookAt), 0.0, 1e-3);
}

} // namespace
} // namespace tav
