/*
 * Ties a surface's parameter lists to the display made from them. The first display comes from
 * BuildRepresentation; UpdateRepresentation only works on one that exists, so settings may change
 * before the first build at no cost. In both, the block decides what to make from its mode and the
 * evaluation state, and calls back here when an evaluated container needs filling.
 */
#include "scene/surface_w_par_surf.h"

#include <utility>

#include "geometry/uniform_parameters.h"
#include "representation/b_rep.h"
#include "representation/evaluated_piece.h"

namespace tav {

void SURFACE_W_PAR_SURF::SetBlock(const InfoBlock &other) {
  if (const auto *parametric = other.AsParametricSurfaceBlock())
    SetBlock(*parametric);
}

void SURFACE_W_PAR_SURF::SetBlock(const ParametricSurfaceBlock &other) {
  if (&other != &block)
    block = other;
}

void SURFACE_W_PAR_SURF::BuildRepresentation() {
  block.BuildObjectRepresentation(
      Representation, GridView(*this), evalInfo,
      [this](B_REP &container) { FillEvaluatedDisplay(container); });
}

void SURFACE_W_PAR_SURF::UpdateRepresentation() {
  if (!Representation)
    return;
  block.UpdateRepresentation(
      Representation, GridView(*this), evalInfo,
      [this](B_REP &container) { FillEvaluatedDisplay(container); });
}

void SURFACE_W_PAR_SURF::SetDefaultSettings(std::size_t meshCount,
                                            std::vector<float> isoValues,
                                            std::uint16_t steps) {
  block.representation = ParametricSurfaceBlock::kIsoEdges;
  block.squareMesh.uValues = UniformParameters(meshCount);
  block.squareMesh.vValues = UniformParameters(meshCount);
  block.isoEdges.uValues = isoValues;
  // The u list must be copied before this move, since a moved-from vector no longer reliably holds
  // the values.
  block.isoEdges.vValues = std::move(isoValues);
  block.isoEdges.uSteps = steps;
  block.isoEdges.vSteps = steps;
}

void SURFACE_W_PAR_SURF::FillEvaluatedDisplay(B_REP &container) {
  EvaluatePiece(*this, container);
}

} // namespace tav
