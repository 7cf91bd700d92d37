/*
 * Computes the points of a tilted and turned unit circle by stepping cyclically through the shared
 * sine/cosine table, once at construction and again on each UpdateCircle.
 */
#include "representation/parametric_circle_on_sphere_brep.h"

#include <cmath>

#include "geometry/sin_cos_table.h"

namespace tav {

ParametricCircleOnSphereBrep::ParametricCircleOnSphereBrep(
    std::uint32_t pointCount, float tilt, float turn)
    : B_REP_PARAMETRIC_WIRE(pointCount) {
  UpdateCircle(tilt, turn);
}

std::uint32_t
ParametricCircleOnSphereBrep::TableStep(std::uint32_t pointCount) {
  // One point (or none) has no step; it stays on the table's first entry.
  if (pointCount < 2)
    return 0;
  // Integer division drops the remainder: 37 points give step 20 and 36 steps make a full 720,
  // while 50 points give step 14 and reach only 686.
  return SinCosTable::kCount / (pointCount - 1);
}

void ParametricCircleOnSphereBrep::UpdateCircle(float tilt, float turn) {
  if (vertices_.empty())
    return;
  const SinCosTable &table = SharedSinCosTable();
  const double p = tilt, q = turn;
  // The circle (c, 0, s) is tilted about the x axis by p, then turned about the y axis by q.
  const double sinP = std::sin(p), cosP = std::cos(p);
  const double sinQ = std::sin(q), cosQ = std::cos(q);
  const std::uint32_t k = TableStep(VertexCount());
  std::uint32_t t = 0;
  for (Vector3 &v : vertices_) {
    const double s = table[t].sine;
    const double c = table[t].cosine;
    v = {static_cast<float>(c * cosQ - s * cosP * sinQ),
         static_cast<float>(s * sinP),
         static_cast<float>(c * sinQ + s * cosP * cosQ)};
    t = (t + k) % SinCosTable::kCount;
  }
  // Close the circle whatever the step left over.
  vertices_.back() = vertices_.front();
  InvalidateProjections();
}

} // namespace tav
