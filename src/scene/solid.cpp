#include "scene/solid.h"

#include "scene/group.h"

namespace tav {

bool SOLID::IsInside(const Vector3 &p) {
  const BoundingBox box = MaxExtent();
  return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y &&
         p.y <= box.max.y && p.z >= box.min.z && p.z <= box.max.z;
}

void SOLID::Changed() {
  REAL_OBJECT::Changed();
  if (Parent != nullptr)
    Parent->ChildrenChanged(0);
}

} // namespace tav
