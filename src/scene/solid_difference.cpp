#include "scene/solid_difference.h"

namespace tav {

SolidDifference::SolidDifference() { SetName("'and not'"); }

SolidDifference::SolidDifference(const DynArray<REAL_OBJECT *> &objects)
    : SolidDifference() {
  LinkAll(objects);
}

SolidDifference::SolidDifference(const SolidDifference &other)
    : HAS_TEXTURE(other), SOLID_GROUP(other) {}

bool SolidDifference::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point) || ChildCount() == 0 ||
      !ChildContains(Child(0), point))
    return false;
  for (std::size_t i = 1; i < ChildCount(); ++i) {
    if (ChildContains(Child(i), point))
      return false;
  }
  return true;
}

bool SolidDifference::IsPointRemoved(const Vector3 &point, REAL_OBJECT *child) {
  bool removed = false;
  if (ChildCount() > 0) {
    // The base keeps its surface outside every subtracted child; a
    // subtracted child keeps the part of its surface that bounds the hole,
    // inside the base and outside the other subtracted children.
    const bool isBase = child == Child(0);
    if (!isBase && !ChildContains(Child(0), point))
      removed = true;
    for (std::size_t i = 1; i < ChildCount() && !removed; ++i) {
      if (Child(i) != child && ChildContains(Child(i), point))
        removed = true;
    }
  }
  return RemovedAbove(removed, point);
}

} // namespace tav
