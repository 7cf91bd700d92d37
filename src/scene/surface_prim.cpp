#include "scene/surface_prim.h"

#include "representation/triangle_collection.h"

namespace tav {

void SURFACE_PRIM::SetEvalMode(std::int16_t mode) {
  evalInfo.evaluatedMode = mode;
}

void SURFACE_PRIM::SetEvalFlag(std::uint8_t flag) { evalInfo.evaluated = flag; }

void SURFACE_PRIM::Evaluate(TriangleCollection &collection) {
  if (!IsVisible())
    return;
  EvaluateTriangles(Representation.get(), TriangleBlock(), GridView(*this),
                    collection);
}

void SURFACE_PRIM::BuildDisplay() {
  UpdateSpeedBrep();
  BuildRepresentation();
}

void SURFACE_PRIM::GridView::EvaluateGrid(
    std::span<Vector3> points, std::span<const float> uValues,
    std::span<const float> vValues) const {
  object_.EvaluateGrid(points, uValues, vValues);
}

bool SURFACE_PRIM::GridView::HasFreeLcs() const { return object_.HasFreeLcs(); }

Matrix4 SURFACE_PRIM::GridView::GetLcs() const { return object_.GetLcs(); }

} // namespace tav
