#pragma once

#include "scene/group.h"
#include "scene/solid.h"

namespace tav {

// A CSG node: a group of solids whose result is a solid again. GROUP and
// SOLID share the one textured part.
class SOLID_GROUP : public GROUP, public SOLID {
public:
  SOLID_GROUP *AsSolidGroup() override { return this; }

  // Passes the flag to every child CSG group and switches the evaluated
  // display of every other textured child.
  void ChildrenChanged(std::uint8_t flag) override;
  void SetEvalFlag(std::uint8_t flag) override;

protected:
  SOLID_GROUP() = default;
  SOLID_GROUP(const SOLID_GROUP &other)
      : HAS_TEXTURE(other), GROUP(other), SOLID(other) {}

  // Links the objects in list order (from the concrete class, whose
  // capacity applies).
  void LinkAll(const DynArray<REAL_OBJECT *> &objects);

  // The answer of IsPointRemoved for nested CSG: a point this group keeps
  // may still be removed by a CSG group above it.
  bool RemovedAbove(bool removedHere, const Vector3 &point);

  // Point membership of a child through its solid part; a child that is no
  // solid contains nothing.
  static bool ChildContains(REAL_OBJECT *child, const Vector3 &point);
};

} // namespace tav
