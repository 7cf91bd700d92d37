#include "scene/solid_group.h"

namespace tav {

void SOLID_GROUP::ChildrenChanged(std::uint8_t flag) {
  for (REAL_OBJECT *child : Children()) {
    if (SOLID_GROUP *group = child->AsSolidGroup())
      group->ChildrenChanged(flag);
    else if (HAS_TEXTURE *textured = child->AsHasTexture())
      textured->SetEvalFlag(flag);
  }
}

void SOLID_GROUP::SetEvalFlag(std::uint8_t flag) { ChildrenChanged(flag); }

void SOLID_GROUP::LinkAll(const DynArray<REAL_OBJECT *> &objects) {
  for (REAL_OBJECT *object : objects)
    Link(object);
}

bool SOLID_GROUP::RemovedAbove(bool removedHere, const Vector3 &point) {
  if (removedHere)
    return true;
  GROUP *parent = Parent;
  if (parent != nullptr && parent->AsSolidGroup() != nullptr)
    return parent->IsPointRemoved(point, this);
  return false;
}

bool SOLID_GROUP::ChildContains(REAL_OBJECT *child, const Vector3 &point) {
  SOLID *solid = child->AsSolid();
  return solid != nullptr && solid->IsInside(point);
}

} // namespace tav
