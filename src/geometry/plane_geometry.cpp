/*
 * Intersects lines with planes, reflects points and frames in a working plane, and tests 2D
 * segments against axis-parallel lines. Mirroring rests on the intersection code: the foot of the
 * perpendicular is found first, then the point moves twice that far, and a frame goes through the
 * same path row by row. The crossing tests stand apart from the rest.
 */
#include "geometry/plane_geometry.h"

#include <cmath>

namespace tav {

Vector3 IntersectLinePlane(const Vector3 &n, double dist, const Vector3 &p,
                           const Vector3 &d) {
  const double e = Dot(n, d);
  if (-1e-4 < e && e < 1e-4)
    return kParallelLinePoint;
  // The length of n cancels out here, though it does count in the parallel test above. With n =
  // (0, 0, 2), dist = -4, p at zero and d = (0, 0, 1), e is 2 and t is 2.
  const double t = -(Dot(n, p) + dist) / e;
  return {static_cast<float>(p.x + t * d.x), static_cast<float>(p.y + t * d.y),
          static_cast<float>(p.z + t * d.z)};
}

Vector3 IntersectLinePlane(const Vector3 &n, const Vector3 &q, const Vector3 &p,
                           const Vector3 &d) {
  return IntersectLinePlane(n, -Dot(n, q), p, d);
}

Vector3 PlaneNormal(int planeAxis) {
  switch (planeAxis) {
  case 0:
    return kUnitZ;
  case 1:
    return kUnitY;
  case 2:
    return kUnitX;
  default:
    return kOrigin;
  }
}

Vector3 MirrorPoint(const Vector3 &p, const Matrix4 &planeMatrix,
                    int planeIndex) {
  Vector3 normal;
  if (planeIndex >= 0 && planeIndex <= 2)
    normal = RowVector(planeMatrix, 2 - planeIndex);
  const Vector3 foot =
      IntersectLinePlane(normal, RowVector(planeMatrix, 3), p, normal);
  return p - (p - foot) * 2.0;
}

Matrix4 MirrorMatrix(const Matrix4 &m, const Matrix4 &planeMatrix,
                     int planeIndex) {
  Matrix4 throughZero = planeMatrix;
  // Without this the plane's offset would leak into the axes: for the plane z = 2 the axis (0, 0,
  // 1) would become (0, 0, 3) instead of (0, 0, -1).
  throughZero(3, 0) = throughZero(3, 1) = throughZero(3, 2) = 0.0;
  return Matrix4::FromRows(
      MirrorPoint(RowVector(m, 0), throughZero, planeIndex),
      MirrorPoint(RowVector(m, 1), throughZero, planeIndex),
      MirrorPoint(RowVector(m, 2), throughZero, planeIndex),
      MirrorPoint(RowVector(m, 3), planeMatrix, planeIndex));
}

bool CrossesHorizontal(const Vector3 &p, const Vector3 &d, float yLine,
                       float xLow, float xHigh, float tMax, float &tOut) {
  if (std::fabs(double{d.y}) <= 1e-4)
    return false;
  const float t = (yLine - p.y) / d.y;
  // Written before the range tests, so tOut changes even when they fail.
  tOut = t;
  const float x = p.x + t * d.x;
  return xLow < x && x < xHigh && 0.0f <= t && t <= tMax;
}

bool CrossesVertical(const Vector3 &p, const Vector3 &d, float xLine,
                     float yLow, float yHigh, float tMax, float &tOut) {
  if (std::fabs(double{d.x}) <= 1e-4)
    return false;
  const float t = (xLine - p.x) / d.x;
  tOut = t;
  const float y = p.y + t * d.y;
  return yLow < y && y < yHigh && 0.0f <= t && t <= tMax;
}

} // namespace tav
