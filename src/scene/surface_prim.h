#pragma once

#include <cstdint>
#include <span>

#include "representation/eval_info.h"
#include "representation/grid_surface.h"
#include "scene/surface.h"
#include "scene/textured_grid_view.h"

namespace tav {

class ParametricSurfaceBlock;

// A surface with the evaluation state that says whether it shows itself or
// its piece of an evaluated (trimmed) display.
class SURFACE_PRIM : public SURFACE {
public:
  // Store the evaluation state; the caller then updates the representation.
  void SetEvalMode(std::int16_t mode) override;
  void SetEvalFlag(std::uint8_t flag) override;
  const EvalInfo &GetEvalInfo() const { return evalInfo; }

  // A visible surface adds the triangles of its representation when that is
  // a triangle list, otherwise the triangulated square mesh of its
  // parametric block (if it has one).
  void Evaluate(TriangleCollection &collection) override;

protected:
  SURFACE_PRIM() = default;
  SURFACE_PRIM(const SURFACE_PRIM &other) = default;

  // The object seen by the grid-based representations: its EvaluateGrid,
  // HasFreeLcs and Lcs.
  using GridView = TexturedGridView;

  // The block whose square mesh gives the hidden-surface triangles of a
  // surface without a triangle list; null for the polyhedral surface.
  virtual const ParametricSurfaceBlock *TriangleBlock() const {
    return nullptr;
  }

  // The last step of every constructor, the scene-file reading ones
  // included: the SpeedBrep, then the representation.
  void BuildDisplay();

  EvalInfo evalInfo;
};

} // namespace tav
