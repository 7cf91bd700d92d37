#include "geometry/transform_components.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/matrix_builders.h"
#include "geometry/matrix_inverse.h"
#include "geometry/rounding.h"

namespace tav {
namespace {

void TransformAll(Vector3 &a, Vector3 &b, Vector3 &c, const Matrix4 &m) {
  a = TransformPoint(a, m);
  b = TransformPoint(b, m);
  c = TransformPoint(c, m);
}

} // namespace

TransformComponents Decompose(const Matrix4 &m) {
  TransformComponents parts;
  parts.translation = RowVector(m, 3);
  Vector3 r0 = RowVector(m, 0);
  Vector3 r1 = RowVector(m, 1);
  Vector3 r2 = RowVector(m, 2);

  // Gram-Schmidt: scale and shear fall out as lengths and projections.
  float sx = static_cast<float>(Length(r0));
  Vector3 n0 = r0 / sx;

  const float e = static_cast<float>(Dot(n0, r1));
  r1 = r1 - n0 * e;
  float sy = static_cast<float>(Length(r1));
  Vector3 n1 = r1 / sy;
  parts.shear.xy = e / sy;

  const float f = static_cast<float>(Dot(n0, r2));
  const float g = static_cast<float>(Dot(n1, r2));
  r2 = r2 - n0 * f - n1 * g;
  float sz = static_cast<float>(Length(r2));
  Vector3 n2 = r2 / sz;
  parts.shear.xz = f / sz;
  parts.shear.yz = g / sz;

  // A left-handed frame is a mirror: flip everything back to right-handed.
  const float det =
      SnapToGrid(static_cast<float>(Determinant3(n0, n1, n2)), 0.001f);
  if (det < -0.5f) {
    n0 = -n0;
    n1 = -n1;
    n2 = -n2;
    sx = -sx;
    sy = -sy;
    sz = -sz;
  }

  // Undo the turns about Z, then Y, then X. Near the pole (X axis along Z)
  // the turn about Z is left at 0 and shows up in the turn about X.
  float rz = 0.0f;
  const double rho = std::sqrt(double{n0.x} * n0.x + double{n0.y} * n0.y);
  if (rho >= 0.001) {
    rz = static_cast<float>(SignedArcCos(n0.x / rho, n0.y / rho));
    TransformAll(n0, n1, n2, RotationZ(-double{rz}));
  }
  const double lambda = Length(n0);
  const double aboutY = SignedArcCos(n0.x / lambda, n0.z / lambda);
  const float ry = static_cast<float>(-aboutY);
  TransformAll(n0, n1, n2, RotationY(aboutY));
  const double mu = Length(n1);
  const float rx = static_cast<float>(SignedArcCos(n1.y / mu, n1.z / mu));

  parts.rotation = {rx, ry, rz};
  parts.scale = {sx, sy, sz};
  return parts;
}

Matrix4 Compose(const TransformComponents &parts) {
  return Multiply(Multiply(Multiply(Scaling(parts.scale),
                                    Shearing(parts.shear.xy, parts.shear.yz,
                                             parts.shear.xz)),
                           RotationXYZ(parts.rotation)),
                  Translation(parts.translation));
}

} // namespace tav
