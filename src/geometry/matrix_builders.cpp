#include "geometry/matrix_builders.h"

#include <cmath>

namespace tav {

Matrix4 RotationX(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  Matrix4 m;
  m(1, 1) = c;
  m(1, 2) = s;
  m(2, 1) = -s;
  m(2, 2) = c;
  return m;
}

Matrix4 RotationY(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  Matrix4 m;
  m(0, 0) = c;
  m(0, 2) = -s;
  m(2, 0) = s;
  m(2, 2) = c;
  return m;
}

Matrix4 RotationZ(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  Matrix4 m;
  m(0, 0) = c;
  m(0, 1) = s;
  m(1, 0) = -s;
  m(1, 1) = c;
  return m;
}

Matrix4 RotationXYZ(const Vector3 &r) { return RotationXYZ(r.x, r.y, r.z); }

Matrix4 RotationXYZ(double rx, double ry, double rz) {
  return Multiply(Multiply(RotationX(rx), RotationY(ry)), RotationZ(rz));
}

Matrix4 InverseRotationXYZ(const Vector3 &r) {
  return Multiply(Multiply(RotationZ(-double{r.z}), RotationY(-double{r.y})),
                  RotationX(-double{r.x}));
}

Matrix4 RotationZXY(const Vector3 &a) { return RotationZXY(a.x, a.y, a.z); }

Matrix4 RotationZXY(double aboutZ, double aboutX, double aboutY) {
  return Multiply(Multiply(RotationZ(aboutZ), RotationX(aboutX)),
                  RotationY(aboutY));
}

Matrix4 RotationYX(double a, double b) {
  return Multiply(RotationY(b), RotationX(a));
}

Matrix4 AxisAngleRotation(const Vector3 &axis, double angle) {
  const Vector3 n = Normalized(axis);
  const double a = n.x, b = n.y, c = n.z;
  const double s = std::sin(angle), k = std::cos(angle), t = 1.0 - k;
  return {a * a + k * (1.0 - a * a),
          a * b * t + c * s,
          a * c * t - b * s,
          0.0,
          a * b * t - c * s,
          b * b + k * (1.0 - b * b),
          b * c * t + a * s,
          0.0,
          a * c * t + b * s,
          b * c * t - a * s,
          c * c + k * (1.0 - c * c),
          0.0,
          0.0,
          0.0,
          0.0,
          1.0};
}

Matrix4 Translation(const Vector3 &v) { return Translation(v.x, v.y, v.z); }

Matrix4 Translation(double x, double y, double z) {
  Matrix4 m;
  m(3, 0) = x;
  m(3, 1) = y;
  m(3, 2) = z;
  return m;
}

Matrix4 Scaling(const Vector3 &v) { return Scaling(v.x, v.y, v.z); }

Matrix4 Scaling(double x, double y, double z) {
  Matrix4 m;
  m(0, 0) = x;
  m(1, 1) = y;
  m(2, 2) = z;
  return m;
}

Matrix4 UniformScaling(double s) { return Scaling(s, s, s); }

Matrix4 Shearing(double xy, double yz, double xz) {
  // The product of the single shears xy x xz x yz; multiplying by 0 and 1 is
  // exact, so the elements are set directly.
  Matrix4 m;
  m(1, 0) = xy;
  m(2, 1) = yz;
  m(2, 0) = xz;
  return m;
}

} // namespace tav
