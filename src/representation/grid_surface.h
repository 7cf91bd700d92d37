#pragma once

#include <cstddef>
#include <span>

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

namespace tav {

// What the grid-based representations need from the object they show: its
// surface sampled on a grid of parameter values, and the frame that brings the
// samples into world coordinates. Scene objects answer it directly or through
// a small adapter.
class GridSurface {
public:
  virtual ~GridSurface() = default;

  // Writes uValues.size() x vValues.size() points, the point of u value i and
  // v value j at index i x vValues.size() + j (v varies fastest). points has
  // exactly that size.
  virtual void EvaluateGrid(std::span<Vector3> points,
                            std::span<const float> uValues,
                            std::span<const float> vValues) const = 0;

  // True when the samples are world points already; otherwise they are
  // local points placed by GetLcs.
  virtual bool HasFreeLcs() const = 0;

  // The local-to-world matrix of the object.
  virtual Matrix4 GetLcs() const = 0;
};

// Writes at(u, v) for every pair of values, v fastest, keeping each point's
// w; a points array that is too short is filled as far as it goes. The
// parametric shapes evaluate their grids with it.
template <typename F>
void FillGrid(std::span<Vector3> points, std::span<const float> uValues,
              std::span<const float> vValues, F &&at) {
  std::size_t index = 0;
  for (const float u : uValues) {
    for (const float v : vValues) {
      if (index >= points.size())
        return;
      const Vector3 p = at(u, v);
      Vector3 &out = points[index++];
      out.x = p.x;
      out.y = p.y;
      out.z = p.z;
    }
  }
}

} // namespace tav
