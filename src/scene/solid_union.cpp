#include "scene/solid_union.h"

namespace tav {

SolidUnion::SolidUnion() { SetName("'or'"); }

SolidUnion::SolidUnion(const DynArray<REAL_OBJECT *> &objects) : SolidUnion() {
  LinkAll(objects);
}

SolidUnion::SolidUnion(const SolidUnion &other)
    : HAS_TEXTURE(other), SOLID_GROUP(other) {}

bool SolidUnion::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point))
    return false;
  for (REAL_OBJECT *child : Children()) {
    if (ChildContains(child, point))
      return true;
  }
  return false;
}

bool SolidUnion::IsPointRemoved(const Vector3 &point, REAL_OBJECT *child) {
  // A point of one child's surface inside another child is inside the
  // union.
  bool removed = false;
  for (REAL_OBJECT *other : Children()) {
    if (other != child && ChildContains(other, point)) {
      removed = true;
      break;
    }
  }
  return RemovedAbove(removed, point);
}

} // namespace tav
