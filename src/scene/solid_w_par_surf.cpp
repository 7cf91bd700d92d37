/*
 * Keeps a solid's displayed representation in step with its parametric block. Building and
 * updating hand the block the same things: the representation slot, a grid view of this object,
 * the evaluation state and a callback that fills an evaluated container. The setters change only
 * the block, so a caller must build or update afterwards for new settings to show.
 */
#include "scene/solid_w_par_surf.h"

#include <utility>

#include "geometry/uniform_parameters.h"
#include "representation/b_rep.h"
#include "representation/evaluated_piece.h"

namespace tav {

void SOLID_W_PAR_SURF::SetBlock(const InfoBlock &other) {
  if (const auto *parametric = other.AsParametricSurfaceBlock())
    SetBlock(*parametric);
}

void SOLID_W_PAR_SURF::SetBlock(const ParametricSurfaceBlock &other) {
  // A caller may pass back the reference that Block() gave out; copying the block onto itself is
  // skipped.
  if (&other != &block)
    block = other;
}

void SOLID_W_PAR_SURF::BuildRepresentation() {
  block.BuildObjectRepresentation(
      Representation, GridView(*this), evalInfo,
      [this](B_REP &container) { FillEvaluatedDisplay(container); });
}

void SOLID_W_PAR_SURF::UpdateRepresentation() {
  if (!Representation)
    return;
  block.UpdateRepresentation(
      Representation, GridView(*this), evalInfo,
      [this](B_REP &container) { FillEvaluatedDisplay(container); });
}

void SOLID_W_PAR_SURF::SetDefaultSettings(std::size_t meshU, std::size_t meshV,
                                          std::vector<float> isoU,
                                          std::vector<float> isoV,
                                          std::uint16_t uSteps,
                                          std::uint16_t vSteps) {
  block.representation = ParametricSurfaceBlock::kIsoEdges;
  block.squareMesh.uValues = UniformParameters(meshU);
  block.squareMesh.vValues = UniformParameters(meshV);
  block.isoEdges.uValues = std::move(isoU);
  block.isoEdges.vValues = std::move(isoV);
  block.isoEdges.uSteps = uSteps;
  block.isoEdges.vSteps = vSteps;
}

void SOLID_W_PAR_SURF::FillEvaluatedDisplay(B_REP &container) {
  EvaluatePiece(*this, container);
}

} // namespace tav
