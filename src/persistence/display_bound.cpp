#include "persistence/display_bound.h"

#include <algorithm>

namespace tav {

namespace {

using Count = std::uint64_t;

// The evaluated display samples a grid and adds at most a few crossings per
// sample; three vertices per sample bound both.
constexpr Count kEvaluatedVerticesPerSample = 3;

// The triangles: the square mesh, its v list widened when it is too short.
Count EvaluatedPolygonSamples(Count nu, Count nv) {
  if (nv < 3)
    nv = nu < 2 ? 15 : nu;
  return nu * nv;
}

// The edges: the trim curve's grid of the steps, then the kept parts of the
// isoparametric lines.
Count EvaluatedEdgeSamples(const IsoParametricSurfaceInfo &iso) {
  const Count uSteps = iso.uSteps;
  const Count vSteps = iso.vSteps < 3 ? iso.uSteps : iso.vSteps;
  return uSteps * vSteps + iso.uValues.size() * vSteps +
         iso.vValues.size() * uSteps;
}

} // namespace

std::uint64_t DisplayVertexBound(const ParametricSurfaceBlock &block,
                                 const EvalInfo &eval, bool hasRepresentation) {
  const Count nu = block.squareMesh.uValues.size();
  const Count nv = block.squareMesh.vValues.size();
  if (eval.evaluated == 1) {
    if (hasRepresentation)
      return 0;
    const Count samples = eval.evaluatedMode == EvalInfo::kEvaluateSurface
                              ? EvaluatedPolygonSamples(nu, nv)
                              : EvaluatedEdgeSamples(block.isoEdges);
    return kEvaluatedVerticesPerSample * samples;
  }
  switch (block.representation) {
  case ParametricSurfaceBlock::kSquareMesh:
  case ParametricSurfaceBlock::kPolyhedral:
    return nu * nv;
  default:
    return Count{block.isoEdges.uValues.size()} * block.isoEdges.vSteps +
           Count{block.isoEdges.vValues.size()} * block.isoEdges.uSteps;
  }
}

std::uint64_t BoxDisplayVertexBound(const PiecewiseBlock &block,
                                    const EvalInfo &eval,
                                    bool hasRepresentation) {
  if (hasRepresentation || eval.evaluated != 1)
    return hasRepresentation ? 0 : 8;
  // Each face is a polygon with the steps as its lists and at most two
  // isoparametric values each way.
  const Count u = block.info.uSteps;
  const Count v = block.info.vSteps;
  const Count perFace = eval.evaluatedMode == EvalInfo::kEvaluateSurface
                            ? EvaluatedPolygonSamples(u, v)
                            : u * (v < 3 ? u : v) + 2 * std::max(u, v) * 2;
  return 6 * kEvaluatedVerticesPerSample * perFace;
}

} // namespace tav
