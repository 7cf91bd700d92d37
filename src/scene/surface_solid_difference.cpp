/*
 * Groups a surface with a solid and removes the surface points that lie inside the solid.
 */
#include "scene/surface_solid_difference.h"

#include "scene/solid.h"

namespace tav {

SurfaceSolidDifference::SurfaceSolidDifference() { SetName("Clipped surface"); }

SurfaceSolidDifference::SurfaceSolidDifference(REAL_OBJECT *surface,
                                               REAL_OBJECT *solid)
    : SurfaceSolidDifference() {
  Link(surface);
  Link(solid);
}

SurfaceSolidDifference::SurfaceSolidDifference(
    const SurfaceSolidDifference &other)
    : HAS_TEXTURE(other), TRIMMED_SURFACE(other) {}

bool SurfaceSolidDifference::IsPointRemoved(const Vector3 &point,
                                            REAL_OBJECT *) {
  // Without a solid no point is removed, so the surface stays whole. The child argument plays no
  // part in the answer.
  SOLID *solid = TrimSolid();
  return solid != nullptr && solid->IsInside(point);
}

} // namespace tav
