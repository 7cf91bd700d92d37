#include "scene/solid_intersection.h"

namespace tav {

SolidIntersection::SolidIntersection() { SetName("'and'"); }

SolidIntersection::SolidIntersection(const DynArray<REAL_OBJECT *> &objects)
    : SolidIntersection() {
  LinkAll(objects);
}

SolidIntersection::SolidIntersection(const SolidIntersection &other)
    : HAS_TEXTURE(other), SOLID_GROUP(other) {}

bool SolidIntersection::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point))
    return false;
  for (REAL_OBJECT *child : Children()) {
    if (!ChildContains(child, point))
      return false;
  }
  return true;
}

bool SolidIntersection::IsPointRemoved(const Vector3 &point,
                                       REAL_OBJECT *child) {
  // A point of one child's surface survives only inside all the others.
  bool removed = false;
  for (REAL_OBJECT *other : Children()) {
    if (other != child && !ChildContains(other, point)) {
      removed = true;
      break;
    }
  }
  return RemovedAbove(removed, point);
}

} // namespace tav
