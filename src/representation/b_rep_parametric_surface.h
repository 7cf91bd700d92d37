#pragma once

#include "representation/b_rep.h"
#include "representation/parametric_surface_info.h"

namespace tav {

// The square mesh: the object's grid over its u and v lists (v fastest);
// every row and every column is drawn as a polyline.
class B_Rep_Parametric_Surface : public B_REP_PARAMETRIC {
public:
  // Allocates uCount x vCount zero points; Update fills them.
  explicit B_Rep_Parametric_Surface(const ParametricSurfaceInfo &lists);
  B_Rep_Parametric_Surface(const B_Rep_Parametric_Surface &) = default;
  B_Rep_Parametric_Surface &
  operator=(const B_Rep_Parametric_Surface &) = default;

  std::int16_t TypeId() const override { return kRepParametricSurface; }

  // Draws rows i = 0, s, 2s, ... as polylines of their vCount points, then
  // columns j = 0, s, 2s, ... as polylines of their uCount points, leaving
  // out segments with an end outside; s is the Skip step, uncapped.
  bool Draw(CANVAS &canvas, const DetailLevel &detail) override;

  // Evaluates the object's grid over the own lists (local points).
  void Update(const GridSurface &object) override;

  const ParametricSurfaceInfo &Info() const { return info_; }
  // Replaces the lists (the next Update evaluates them).
  void SetInfo(const ParametricSurfaceInfo &lists);

private:
  ParametricSurfaceInfo info_;
};

} // namespace tav
