#include "manipulation/rotation_control.h"

#include <algorithm>
#include <memory>

#include "geometry/matrix_builders.h"
#include "manipulation/angular_manipulator.h"
#include "scene/base3d.h"

namespace tav {

namespace {

Matrix4 RotationAbout(const Vector3 &axis, double angle) {
  return angle == 0.0 ? Matrix4::Identity() : AxisAngleRotation(axis, angle);
}

} // namespace

RotationControl::RotationControl(BASE3D *object) : CONTROL(object) {
  for (const Vector3 &axis : {kUnitX, kUnitY, kUnitZ})
    AddManipulator(std::make_unique<AngularManipulator>(*this, axis));
}

void RotationControl::UpdateManipulators() {
  const Vector3 radii = GetRingRadii();
  const float radius[3] = {radii.x, radii.y, radii.z};
  for (int k = 0; k < 3; ++k) {
    MANIPULATOR &ring = Manipulator(static_cast<std::size_t>(k));
    ring.SetRingAxis(UnitAxis(k));
    ring.SetSize(radius[k]);
    ring.Reshape();
  }
}

Vector3 RotationControl::GetRingRadii() const {
  const Vector3 extent = object_->ControlCorner();
  const double w0 = extent.x * 1.1 * Length(object_->GetAxis(0));
  const double w1 = extent.y * 1.1 * Length(object_->GetAxis(1));
  const double w2 = extent.z * 1.1 * Length(object_->GetAxis(2));
  return {static_cast<float>(std::max(w1, w2)),
          static_cast<float>(std::max(w0, w2)),
          static_cast<float>(std::max(w0, w1))};
}

void RotationControl::RotateAboutAxis(const Vector3 &axis, double angle) {
  const Vector3 centre = object_->GetLocation();
  object_->Transform(Translation(-centre) * AxisAngleRotation(axis, angle) *
                     Translation(centre));
}

void RotationControl::RotateByAngles(int mode, const Vector3 &angles) {
  if (mode != 0)
    return;
  const Matrix4 r1 = RotationAbout(object_->GetAxis(2), angles.x);
  const Matrix4 r2 = RotationAbout(object_->GetAxis(0), angles.y);
  const Matrix4 r3 = RotationAbout(kUnitY, angles.z);
  object_->Transform(r1 * r2 * r3);
}

} // namespace tav
