#include "scene/camera.h"

#include "geometry/angles.h"
#include "geometry/matrix_builders.h"
#include "representation/camera_edge_rep.h"

namespace tav {

Camera::Camera(const Vector3 &lookFrom, const Vector3 &lookAt, float zoom,
               float roll) {
  constexpr double kHalfPi = 1.5707963267948966;
  const Vector3 d = lookAt - lookFrom;
  const double length = Length(d);
  const double height = length / zoom;
  // The film's aspect ratio is this constant, not 4 / 3.
  const double width = length * 1.3333 / zoom;
  const Vector3 angles = DirectionToAngles(d);
  const Matrix4 orientation =
      RotationZXY(roll, angles.y - kHalfPi, kHalfPi - angles.x);
  Scale({static_cast<float>(width), static_cast<float>(height),
         static_cast<float>(length)});
  Transform(orientation);
  Translate(lookFrom);
  SetName("Camera #1");
  RepresentationUse = kUseSpeedBrep;
  UpdateSpeedBrep();
}

Camera::Camera(const Camera &other)
    : SPECIAL(other), Aperture(other.Aperture),
      FocalDistance(other.FocalDistance), UseFocus(other.UseFocus) {
  UpdateSpeedBrep();
}

void Camera::UpdateSpeedBrep() {
  SpeedBrep = std::make_unique<CameraEdgeRep>();
  SpeedBrep->TransformAll(Lcs);
  WorldBoxValid = false;
}

} // namespace tav
