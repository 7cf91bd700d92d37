#pragma once

#include <cstdint>
#include <memory>

#include "representation/eval_info.h"
#include "representation/grid_surface.h"
#include "scene/copy_object.h"
#include "scene/solid.h"
#include "scene/textured_grid_view.h"

namespace tav {

class ParametricSurfaceBlock;

// A solid primitive: a fixed canonical shape in local coordinates (the
// polygon excepted), placed by its Lcs, with the evaluation state that says
// whether it shows itself or its piece of an evaluated CSG group.
class SOLID_PRIM : public SOLID {
public:
  // Store the evaluation state; the caller then updates the representation.
  void SetEvalMode(std::int16_t mode) override;
  void SetEvalFlag(std::uint8_t flag) override;
  const EvalInfo &GetEvalInfo() const { return evalInfo; }

  // A visible primitive adds the triangles of its representation when that
  // is a triangle list, otherwise the triangulated square mesh of its
  // parametric block (if it has one).
  void Evaluate(TriangleCollection &collection) override;

protected:
  SOLID_PRIM() = default;
  SOLID_PRIM(const SOLID_PRIM &other)
      : HAS_TEXTURE(other), SOLID(other), evalInfo(other.evalInfo) {}

  // The object seen by the grid-based representations: its EvaluateGrid,
  // HasFreeLcs and Lcs.
  using GridView = TexturedGridView;

  // The block whose square mesh gives the hidden-surface triangles of a
  // primitive without a triangle list; null for the non-parametric kinds.
  virtual const ParametricSurfaceBlock *TriangleBlock() const {
    return nullptr;
  }

  // The last step of every constructor (the scene-file reading ones
  // included): the SpeedBrep, then the representation.
  void BuildDisplay();

  // The local box, computed once and kept until InvalidateExtents.
  BoundingBox CacheLocalBox(const BoundingBox &box);

  // A world point in local coordinates (through the cached inverse Lcs).
  Vector3 ToLocal(const Vector3 &point);

  EvalInfo evalInfo;
};

} // namespace tav
