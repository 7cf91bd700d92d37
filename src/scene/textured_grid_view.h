#pragma once

#include <span>

#include "representation/grid_surface.h"
#include "scene/has_texture.h"

namespace tav {

// A textured shape as the grid-based representations see it: its
// EvaluateGrid, HasFreeLcs and Lcs.
class TexturedGridView final : public GridSurface {
public:
  explicit TexturedGridView(const HAS_TEXTURE &object) : object_(object) {}

  void EvaluateGrid(std::span<Vector3> points, std::span<const float> uValues,
                    std::span<const float> vValues) const override {
    object_.EvaluateGrid(points, uValues, vValues);
  }
  bool HasFreeLcs() const override { return object_.HasFreeLcs(); }
  Matrix4 GetLcs() const override { return object_.GetLcs(); }

private:
  const HAS_TEXTURE &object_;
};

} // namespace tav
