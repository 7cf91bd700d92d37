#include "manipulation/scale_control.h"

#include <memory>

#include "geometry/matrix_builders.h"
#include "geometry/rounding.h"
#include "manipulation/axis_manipulator.h"
#include "scene/base3d.h"

namespace tav {

ScaleControl::ScaleControl(BASE3D *object) : CONTROL(object) {
  for (int k = 0; k < 3; ++k)
    AddManipulator(std::make_unique<AxisManipulator>(*this, k));
}

void ScaleControl::UpdateManipulators() {
  const Vector3 extent = object_->ControlCorner();
  const float length[3] = {extent.x, extent.y, extent.z};
  for (int k = 0; k < 3; ++k) {
    MANIPULATOR &handle = Manipulator(static_cast<std::size_t>(k));
    handle.SetAxis(object_->GetAxis(k));
    handle.SetSize(length[k]);
    handle.Reshape();
  }
}

void ScaleControl::ScaleLocally(double sx, double sy, double sz) {
  // Lcs x (Lcs^-1 S Lcs) = S Lcs: each local axis row is scaled and the
  // location stays.
  const Matrix4 lcs = object_->GetLcs();
  object_->Transform(object_->GetInverse() * Scaling(sx, sy, sz) * lcs);
}

double ScaleControl::FactorFor(int axis, float length) const {
  const double current = Length(object_->GetAxis(axis));
  if (current < kMinNormalizableLength)
    return 0.0;
  return ClampMinMagnitude(length) / current;
}

void ScaleControl::ApplyLocal(const Vector3 &factors) {
  const Vector3 f = ClampMinMagnitude(factors);
  ScaleLocally(f.x, f.y, f.z);
}

void ScaleControl::ApplyWorld(const Vector3 &factors) {
  object_->Scale(ClampMinMagnitude(factors));
}

void ScaleControl::ScaleUniformTo(int axis, float length) {
  const double s = FactorFor(axis, length);
  if (s != 0.0)
    ScaleLocally(s, s, s);
}

void ScaleControl::SetAllAxisLengths(float length) {
  double s[3];
  for (int k = 0; k < 3; ++k) {
    // An axis too short to measure keeps its length.
    s[k] = FactorFor(k, length);
    if (s[k] == 0.0)
      s[k] = 1.0;
  }
  ScaleLocally(s[0], s[1], s[2]);
}

void ScaleControl::AlongAxis(int axis, float length) {
  ScaleAxisTo(axis, length);
}

void ScaleControl::ScaleAxisTo(int axis, float length) {
  const int k = axis == 0 || axis == 1 ? axis : 2;
  const double s = FactorFor(k, length);
  if (s == 0.0)
    return;
  double f[3] = {1.0, 1.0, 1.0};
  f[k] = s;
  ScaleLocally(f[0], f[1], f[2]);
}

} // namespace tav
