#pragma once

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

namespace tav {

// The shear factors in the order xy, xz, yz (Shearing takes xy, yz, xz).
struct ShearFactors {
  float xy = 0.0f;
  float xz = 0.0f;
  float yz = 0.0f;

  friend constexpr bool operator==(const ShearFactors &,
                                   const ShearFactors &) = default;
};

// The parts of an object transform: Scaling(scale) x Shearing x
// RotationXYZ(rotation) x Translation(translation).
struct TransformComponents {
  Vector3 scale{1.0f, 1.0f, 1.0f}; // negative when the matrix mirrors
  ShearFactors shear;
  Vector3 rotation;    // radians about X, then Y, then Z
  Vector3 translation; // row 3 of the matrix
};

// Takes a non-singular affine matrix apart. A mirroring matrix gets all three
// scale factors negative and a rotation that compensates.
TransformComponents Decompose(const Matrix4 &m);

// Scaling(scale) x Shearing(xy, yz, xz) x RotationXYZ(rotation) x
// Translation(translation).
Matrix4 Compose(const TransformComponents &parts);

} // namespace tav
