#include "scene/camera.h"

#include <numbers>

#include "geometry/angles.h"
#include "geometry/matrix_builders.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "representation/camera_edge_rep.h"

namespace tav {

Camera::Camera(const Vector3 &lookFrom, const Vector3 &lookAt, float zoom,
               float roll) {
  constexpr double kHalfPi = std::numbers::pi / 2;
  const Vector3 d = lookAt - lookFrom;
  const double length = Length(d);
  const double height = length / zoom;
  // The film's aspect ratio is this constant, not 4 / 3.
  const double width = length * kAspectRatio / zoom;
  const Vector3 angles = DirectionToAngles(d);
  const Matrix4 orientation =
      RotationZXY(roll, angles.y - kHalfPi, kHalfPi - angles.x);
  Scale({static_cast<float>(width), static_cast<float>(height),
         static_cast<float>(length)});
  Transform(orientation);
  Translate(lookFrom);
  SetName("Camera #1");
  RepresentationUse = kUseSpeedBrep;
  FinishConstruction();
}

Camera::Camera(const Camera &other)
    : SPECIAL(other), ViewCamera(other), Aperture(other.Aperture),
      FocalDistance(other.FocalDistance), UseFocus(other.UseFocus) {
  FinishConstruction();
}

bool Camera::Coincide(const Vector3 &lookFrom, const Vector3 &lookAt) {
  return Length(lookAt - lookFrom) < kMinNormalizableLength;
}

std::unique_ptr<Camera> Camera::Create(const Vector3 &lookFrom,
                                       const Vector3 &lookAt, float zoom,
                                       float roll) {
  if (Coincide(lookFrom, lookAt)) {
    platform::MessageBox(platform::MainWindow(), kCoincideText, "Error",
                         platform::MbOk | platform::MbIconExclamation);
    return nullptr;
  }
  return std::make_unique<Camera>(lookFrom, lookAt, zoom, roll);
}

void Camera::FinishConstruction() { UpdateSpeedBrep(); }

void Camera::UpdateSpeedBrep() {
  SpeedBrep = std::make_unique<CameraEdgeRep>();
  SpeedBrep->TransformAll(Lcs);
  WorldBoxValid = false;
}

} // namespace tav
