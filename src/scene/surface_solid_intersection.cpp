/*
 * Groups a surface with a solid and removes the surface points that lie outside the solid.
 */
#include "scene/surface_solid_intersection.h"

#include "scene/solid.h"

namespace tav {

SurfaceSolidIntersection::SurfaceSolidIntersection() {
  SetName("Cropped surface");
}

SurfaceSolidIntersection::SurfaceSolidIntersection(REAL_OBJECT *surface,
                                                   REAL_OBJECT *solid)
    : SurfaceSolidIntersection() {
  Link(surface);
  Link(solid);
}

SurfaceSolidIntersection::SurfaceSolidIntersection(
    const SurfaceSolidIntersection &other)
    : HAS_TEXTURE(other), TRIMMED_SURFACE(other) {}

bool SurfaceSolidIntersection::IsPointRemoved(const Vector3 &point,
                                              REAL_OBJECT *) {
  SOLID *solid = TrimSolid();
  // The null test comes first and is not negated: a missing solid removes nothing, although no
  // point could then be called inside.
  return solid != nullptr && !solid->IsInside(point);
}

} // namespace tav
