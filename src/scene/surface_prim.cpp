/*
 * Holds the evaluation state of a surface and turns the surface into triangles or a display.
 */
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

// BuildRepresentation is virtual: called from a base constructor, it would not reach the finished
// class's override.
void SURFACE_PRIM::BuildDisplay() {
  UpdateSpeedBrep();
  BuildRepresentation();
}

} // namespace tav
