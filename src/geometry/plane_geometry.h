#pragma once

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

namespace tav {

// What IntersectLinePlane returns for a line parallel to the plane.
inline constexpr Vector3 kParallelLinePoint{999.0f, 999.0f, 999.0f};

// The point of the line p + t d on the plane n.X + dist = 0, or
// kParallelLinePoint when |n.d| < 1e-4.
Vector3 IntersectLinePlane(const Vector3 &n, double dist, const Vector3 &p,
                           const Vector3 &d);

// The same for the plane with normal n through the point q.
Vector3 IntersectLinePlane(const Vector3 &n, const Vector3 &q, const Vector3 &p,
                           const Vector3 &d);

// The normal of a working plane code: 0 (XY) -> Z, 1 (XZ) -> Y, 2 (ZY) -> X;
// any other code gives the zero vector.
Vector3 PlaneNormal(int planeAxis);

// Mirrors p in the plane through the origin (row 3) of planeMatrix whose
// normal is row 2, 1 or 0 of planeMatrix for planeIndex 0, 1 or 2. Any other
// index gives a zero normal and hence the parallel-line point.
Vector3 MirrorPoint(const Vector3 &p, const Matrix4 &planeMatrix,
                    int planeIndex);

// Mirrors a frame: its origin in the plane of planeMatrix, its three axes as
// directions in the parallel plane through (0, 0, 0).
Matrix4 MirrorMatrix(const Matrix4 &m, const Matrix4 &planeMatrix,
                     int planeIndex);

// 2D crossing tests on x and y, used by picking. CrossesHorizontal: does the
// segment p + t d, 0 <= t <= tMax, cross the line y = yLine strictly between
// xLow and xHigh? False when |d.y| <= 1e-4; otherwise t is written to tOut.
bool CrossesHorizontal(const Vector3 &p, const Vector3 &d, float yLine,
                       float xLow, float xHigh, float tMax, float &tOut);

// The same for the line x = xLine and y strictly between yLow and yHigh.
bool CrossesVertical(const Vector3 &p, const Vector3 &d, float xLine,
                     float yLow, float yHigh, float tMax, float &tOut);

} // namespace tav
