/*
 * Creates, refreshes or replaces an object's display representation according to the block's mode
 * and the evaluation state. UpdateRepresentation keeps a representation of the expected type and
 * otherwise starts a full build, which BuildObjectRepresentation sends either to the evaluated
 * container path or to the sampled grid path. The representation stays owned by the caller's
 * unique_ptr, which these methods reset or fill in place.
 */
#include "representation/parametric_surface_block.h"

#include "representation/b_rep_parametric_surface.h"
#include "representation/edge_container.h"
#include "representation/grid_surface.h"
#include "representation/iso_parametric_edge_surface_brep.h"
#include "representation/polyhedral_container.h"
#include "representation/polyhedral_surface.h"

namespace tav {

namespace {

// Brings a representation of the right type up to the block's current lists
// (a no-op when they are unchanged, so nothing is reallocated). The type
// number identifies the class, which makes the downcast safe.
void RefreshLists(B_REP &rep, std::int16_t type,
                  const ParametricSurfaceBlock &block) {
  switch (type) {
  case kRepParametricSurface: {
    auto &mesh = static_cast<B_Rep_Parametric_Surface &>(rep);
    if (!(mesh.Info() == block.squareMesh))
      mesh.SetInfo(block.squareMesh);
    break;
  }
  case kRepIsoParametricEdges: {
    auto &edges = static_cast<IsoParametricEdgeSurfaceBrep &>(rep);
    if (!(edges.Info() == block.isoEdges))
      edges.SetInfo(block.isoEdges);
    break;
  }
  // RepresentationType yields just three types, so only kRepPolyhedralSurface arrives here; a new
  // type needs its own case before this cast.
  default: {
    auto &surface = static_cast<PolyhedralSurface &>(rep);
    if (!(surface.Info() == block.squareMesh))
      surface.SetInfo(block.squareMesh);
    break;
  }
  }
}

} // namespace

std::int16_t ParametricSurfaceBlock::RepresentationType() const {
  switch (representation) {
  case kSquareMesh:
    return kRepParametricSurface;
  case kPolyhedral:
    return kRepPolyhedralSurface;
  default:
    return kRepIsoParametricEdges;
  }
}

std::int16_t ParametricSurfaceBlock::ExpectedType(const EvalInfo &eval) const {
  if (eval.evaluated == 1) {
    // This choice must match the container made in BuildEvaluatedRepresentation; if they differed,
    // UpdateRepresentation would discard and rebuild the display on every call.
    return eval.evaluatedMode == EvalInfo::kEvaluateSurface
               ? kRepPolyhedralContainer
               : kRepEdgeContainer;
  }
  return RepresentationType();
}

void ParametricSurfaceBlock::BuildRepresentation(
    std::unique_ptr<B_REP> &rep, const GridSurface &object) const {
  const std::int16_t type = RepresentationType();
  // A representation of another type has to go before the refresh, since RefreshLists casts by the
  // type number alone.
  if (rep && rep->TypeId() != type)
    rep.reset();
  if (!rep) {
    switch (type) {
    case kRepParametricSurface:
      rep = std::make_unique<B_Rep_Parametric_Surface>(squareMesh);
      break;
    case kRepPolyhedralSurface:
      rep = std::make_unique<PolyhedralSurface>(squareMesh);
      break;
    default:
      rep = std::make_unique<IsoParametricEdgeSurfaceBrep>(isoEdges);
      break;
    }
  } else {
    RefreshLists(*rep, type, *this);
  }
  rep->Update(object);
  // The matrix is applied after Update has written the samples, because it places local points in
  // the world; samples that are world points already must not be placed again.
  if (!object.HasFreeLcs())
    rep->TransformAll(object.GetLcs());
}

void ParametricSurfaceBlock::BuildEvaluatedRepresentation(
    std::unique_ptr<B_REP> &rep, const EvalInfo &eval,
    const EvaluatedFill &fill) const {
  if (rep)
    return;
  if (eval.evaluatedMode == EvalInfo::kEvaluateSurface)
    rep = std::make_unique<PolyhedralContainer>();
  else
    rep = std::make_unique<EdgeContainer>();
  if (fill)
    fill(*rep);
}

void ParametricSurfaceBlock::BuildObjectRepresentation(
    std::unique_ptr<B_REP> &rep, const GridSurface &object,
    const EvalInfo &eval, const EvaluatedFill &fill) const {
  if (eval.evaluated == 1)
    BuildEvaluatedRepresentation(rep, eval, fill);
  else
    BuildRepresentation(rep, object);
}

void ParametricSurfaceBlock::UpdateRepresentation(
    std::unique_ptr<B_REP> &rep, const GridSurface &object,
    const EvalInfo &eval, const EvaluatedFill &fill) const {
  // Only the type is compared, so changed parameter lists or a moved object do not cause a refresh
  // here; BuildRepresentation does that.
  if (rep && rep->TypeId() == ExpectedType(eval))
    return;
  // Without this reset, BuildEvaluatedRepresentation would find the old representation and return,
  // leaving the wrong type in place.
  rep.reset();
  BuildObjectRepresentation(rep, object, eval, fill);
}

} // namespace tav
