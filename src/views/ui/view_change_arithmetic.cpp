/*
 * Turns mouse travel and wheel turns into zoom factors, view angles and camera moves. The first
 * three functions only compute values, while the camera functions change the camera through its
 * position, rotation and scale controls. Moves that need a fixed point go through AboutPoint,
 * which brings that point to the origin for the change and back afterwards.
 */
#include "views/ui/view_change_arithmetic.h"

#include <algorithm>
#include <cmath>

#include "scene/base3d.h"
#include "scene/object_control.h"

namespace tav {

namespace {

// The shortest film width and look-at distance a camera move leaves.
constexpr double kMinimumCameraLength = 0.1;

ObjectControl &Control(BASE3D &object, int slot) {
  return *object.GetControl(slot);
}

// Axis 2 reaches from the camera's location to its look-at point, so its length is the viewing
// distance.
Vector3 LookAtOf(const BASE3D &camera) {
  return camera.GetLocation() + camera.GetAxis(2);
}

// Moves the camera so that centre is at the origin, applies change, and
// moves it back.
template <typename F>
void AboutPoint(BASE3D &camera, const Vector3 &centre, F &&change) {
  ObjectControl &position = Control(camera, kPositionControlSlot);
  // Both shifts are in world axes, so they cancel even when change has turned or scaled the
  // camera's own axes in between.
  position.ApplyWorld(-centre);
  change();
  position.ApplyWorld(centre);
}

} // namespace

float DragZoom(float pressZoom, int totalDy) {
  const float steps = static_cast<float>(totalDy) / 100.0f;
  // Dividing on the way down keeps the zoom positive however long the drag: 300 pixels up give 4
  // times the zoom, 300 down a quarter.
  return totalDy >= 0 ? pressZoom * (1.0f + steps) : pressZoom / (1.0f - steps);
}

// Raising to a power makes turns multiply: 2 notches give 1.25 * 1.25 = 1.5625, and two half
// notches give 1.25 like a whole one.
float WheelZoomFactor(float notches) {
  // Each notch zooms as far as the first, however the system groups them.
  return std::pow(DragZoom(1.0f, static_cast<int>(kWheelNotchPixels)), notches);
}

Vector3 DragAngles(const Vector3 &pressAngles, int totalDx, int totalDy) {
  return {pressAngles.x - static_cast<float>(totalDy) / kPixelsPerRadian,
          pressAngles.y + static_cast<float>(totalDx) / kPixelsPerRadian, 0.0f};
}

void PanCamera(BASE3D &camera, int dx, int dy) {
  Control(camera, kPositionControlSlot)
      .ApplyLocal({static_cast<float>(dx), static_cast<float>(dy), 0.0f});
}

void ZoomCameraFilm(BASE3D &camera, int dy) {
  // The film width is the length of axis 0; one too short to divide by leaves the camera as it is.
  const double w = Length(camera.GetAxis(0));
  if (w < kMinNormalizableLength)
    return;
  // With w = 50, a dy of 10 gives v = 40 and f = 0.8, while a dy of 60 stops at 0.1 instead of
  // turning the film inside out.
  const double v = std::max(w - dy, kMinimumCameraLength);
  const float f = static_cast<float>(v / w);
  Control(camera, kScaleControlSlot).ApplyLocal({f, f, 1.0f});
}

void OrbitCamera(BASE3D &camera, int dx, int dy) {
  const Vector3 angles{0.0f, static_cast<float>(dy) / kPixelsPerRadian,
                       -static_cast<float>(dx) / kPixelsPerRadian};
  AboutPoint(camera, LookAtOf(camera), [&] {
    Control(camera, kRotationControlSlot).RotateByAngles(0, angles);
  });
}

void WalkCamera(BASE3D &camera, int dy) {
  Control(camera, kPositionControlSlot)
      .ApplyLocal({0.0f, 0.0f, static_cast<float>(dy)});
}

void DollyCamera(BASE3D &camera, int dy) {
  const double d = Length(camera.GetAxis(2));
  if (d < kMinNormalizableLength)
    return;
  // With d = 10 and dy = 4 the factor is 0.6, which brings the camera to distance 6.
  const float f =
      static_cast<float>(std::max(d - dy, kMinimumCameraLength) / d);
  // The look-at point is worked out before the camera moves, so both shifts use the same centre.
  AboutPoint(camera, LookAtOf(camera), [&] {
    Control(camera, kScaleControlSlot).ApplyWorld({f, f, f});
  });
}

void LookAroundCamera(BASE3D &camera, int dx, int dy) {
  // The signs are opposite to those of OrbitCamera for the same mouse step.
  const Vector3 angles{0.0f, -static_cast<float>(dy) / kPixelsPerRadian,
                       static_cast<float>(dx) / kPixelsPerRadian};
  AboutPoint(camera, camera.GetLocation(), [&] {
    Control(camera, kRotationControlSlot).RotateByAngles(0, angles);
  });
}

void PlaceCamera(BASE3D &camera, const Vector3 &location,
                 float directionLength) {
  Control(camera, kPositionControlSlot).MoveTo(location);
  Control(camera, kScaleControlSlot).ScaleUniformTo(2, directionLength);
}

} // namespace tav
