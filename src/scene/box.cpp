#include "scene/box.h"

#include <memory>

#include "representation/box_face_evaluation.h"
#include "representation/box_polyhedral_rep.h"
#include "representation/edge_container.h"
#include "representation/polyhedral_container.h"

namespace tav {

namespace {

// The container type of the evaluated display in the given mode.
std::int16_t EvaluatedType(const EvalInfo &eval) {
  return eval.evaluatedMode == EvalInfo::kEvaluateSurface
             ? kRepPolyhedralContainer
             : kRepEdgeContainer;
}

} // namespace

Box::Box() {
  RepresentationUse = kUseSpeedBrep;
  BuildDisplay();
}

Box::Box(const Box &other) : HAS_TEXTURE(other), SOLID_W_PW_SURF(other) {
  BuildDisplay();
}

void Box::BuildRepresentation() {
  if (Representation)
    return;
  if (evalInfo.evaluated == 1) {
    std::unique_ptr<B_REP> container;
    if (EvaluatedType(evalInfo) == kRepPolyhedralContainer)
      container = std::make_unique<PolyhedralContainer>();
    else
      container = std::make_unique<EdgeContainer>();
    FillEvaluatedFaces(*container);
    Representation = std::move(container);
    RepresentationUse = kUseRepresentation;
  } else {
    Representation = std::make_unique<BoxPolyhedralRep>(Lcs);
    RepresentationUse = kUseSpeedBrep;
  }
}

void Box::UpdateRepresentation() {
  if (!Representation)
    return;
  const std::int16_t wanted =
      evalInfo.evaluated == 1 ? EvaluatedType(evalInfo) : kRepBoxPolyhedral;
  if (Representation->TypeId() == wanted)
    return;
  Representation.reset();
  BuildRepresentation();
}

bool Box::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point))
    return false;
  const Vector3 p = ToLocal(point);
  return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f &&
         p.z >= 0.0f && p.z <= 1.0f;
}

void Box::FillEvaluatedFaces(B_REP &container) {
  EvaluateBoxFaces(*this, container);
}

} // namespace tav
