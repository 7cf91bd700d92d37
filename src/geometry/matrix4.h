#pragma once

#include <array>

#include "geometry/vector3.h"

namespace tav {

// A 4 x 4 transform, row-major: element (r, c) is e[4 * r + c]. Points are row
// vectors multiplied on the left (p' = p x M); rows 0..2 are the images of the
// X, Y and Z axes and row 3 is the translation.
struct Matrix4 {
  std::array<double, 16> e;

  // A matrix declared without arguments is the identity.
  constexpr Matrix4() : Matrix4(1.0) {}

  // s on the diagonal, 0 elsewhere.
  constexpr explicit Matrix4(double s)
      : e{s,   0.0, 0.0, 0.0, 0.0, s,   0.0, 0.0,
          0.0, 0.0, s,   0.0, 0.0, 0.0, 0.0, s} {}

  // Sixteen values in row order.
  constexpr Matrix4(double m00, double m01, double m02, double m03, double m10,
                    double m11, double m12, double m13, double m20, double m21,
                    double m22, double m23, double m30, double m31, double m32,
                    double m33)
      : e{m00, m01, m02, m03, m10, m11, m12, m13,
          m20, m21, m22, m23, m30, m31, m32, m33} {}

  static constexpr Matrix4 Identity() { return Matrix4(1.0); }

  // Rows 0..2 from the axes (0 in column 3), row 3 from the origin (1 in
  // column 3).
  static constexpr Matrix4 FromRows(const Vector3 &xAxis, const Vector3 &yAxis,
                                    const Vector3 &zAxis,
                                    const Vector3 &origin) {
    return {xAxis.x, xAxis.y, xAxis.z, 0.0, yAxis.x,  yAxis.y,  yAxis.z,  0.0,
            zAxis.x, zAxis.y, zAxis.z, 0.0, origin.x, origin.y, origin.z, 1.0};
  }

  constexpr double &operator()(int r, int c) { return e[4 * r + c]; }
  constexpr double operator()(int r, int c) const { return e[4 * r + c]; }

  friend constexpr bool operator==(const Matrix4 &, const Matrix4 &) = default;
};

static_assert(sizeof(Matrix4) == 16 * sizeof(double));

// C = A x B: A is applied first, then B.
constexpr Matrix4 Multiply(const Matrix4 &a, const Matrix4 &b) {
  Matrix4 c(0.0);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      c(i, j) = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j) +
                a(i, 3) * b(3, j);
    }
  }
  return c;
}

// A := A x B.
constexpr void PostMultiply(Matrix4 &a, const Matrix4 &b) {
  a = Multiply(a, b);
}

constexpr Matrix4 operator*(const Matrix4 &a, const Matrix4 &b) {
  return Multiply(a, b);
}

constexpr Matrix4 &operator*=(Matrix4 &a, const Matrix4 &b) {
  PostMultiply(a, b);
  return a;
}

// h = (p.x, p.y, p.z, 1) x M; the result is h0..h2 divided by h3, or undivided
// when h3 is exactly 0. The result has w = 0.
inline Vector3 TransformPoint(const Vector3 &p, const Matrix4 &m) {
  const double x = p.x, y = p.y, z = p.z;
  const auto &e = m.e;
  const double h0 = x * e[0] + y * e[4] + z * e[8] + e[12];
  const double h1 = x * e[1] + y * e[5] + z * e[9] + e[13];
  const double h2 = x * e[2] + y * e[6] + z * e[10] + e[14];
  const double h3 = x * e[3] + y * e[7] + z * e[11] + e[15];
  // Dividing by 1 is exact, so affine matrices skip the division.
  if (h3 == 0.0 || h3 == 1.0)
    return {static_cast<float>(h0), static_cast<float>(h1),
            static_cast<float>(h2)};
  return {static_cast<float>(h0 / h3), static_cast<float>(h1 / h3),
          static_cast<float>(h2 / h3)};
}

// As TransformPoint, overwriting p; p.w is kept.
inline void TransformPointInPlace(Vector3 &p, const Matrix4 &m) {
  const float w = p.w;
  p = TransformPoint(p, m);
  p.w = w;
}

// (v.x, v.y, v.z, v.w) x M with all four components stored and no division.
constexpr Vector3 TransformHomogeneous(const Vector3 &v, const Matrix4 &m) {
  const double x = v.x, y = v.y, z = v.z, w = v.w;
  const auto &e = m.e;
  return {static_cast<float>(x * e[0] + y * e[4] + z * e[8] + w * e[12]),
          static_cast<float>(x * e[1] + y * e[5] + z * e[9] + w * e[13]),
          static_cast<float>(x * e[2] + y * e[6] + z * e[10] + w * e[14]),
          static_cast<float>(x * e[3] + y * e[7] + z * e[11] + w * e[15])};
}

// The first three elements of row r (0: X axis, 1: Y axis, 2: Z axis,
// 3: origin).
constexpr Vector3 RowVector(const Matrix4 &m, int r) {
  return {static_cast<float>(m(r, 0)), static_cast<float>(m(r, 1)),
          static_cast<float>(m(r, 2))};
}

} // namespace tav
