#include "scene/solid_prim.h"

#include "representation/triangle_collection.h"

namespace tav {

void SOLID_PRIM::SetEvalMode(std::int16_t mode) {
  evalInfo.evaluatedMode = mode;
}

void SOLID_PRIM::SetEvalFlag(std::uint8_t flag) { evalInfo.evaluated = flag; }

void SOLID_PRIM::Evaluate(TriangleCollection &collection) {
  if (!IsVisible())
    return;
  EvaluateTriangles(Representation.get(), TriangleBlock(), GridView(*this),
                    collection);
}

void SOLID_PRIM::BuildDisplay() {
  UpdateSpeedBrep();
  BuildRepresentation();
}

BoundingBox SOLID_PRIM::CacheLocalBox(const BoundingBox &box) {
  if (!LocalBoxValid) {
    LocalBox = box;
    LocalBoxValid = true;
  }
  return LocalBox;
}

Vector3 SOLID_PRIM::ToLocal(const Vector3 &point) {
  Vector3 local = point;
  TransformPointInPlace(local, GetInverse());
  return local;
}

} // namespace tav
