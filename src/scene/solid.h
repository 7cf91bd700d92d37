#pragma once

#include "scene/has_texture.h"

namespace tav {

// A closed shape (or half space) with point membership: the solid
// primitives and the CSG groups.
class SOLID : public virtual HAS_TEXTURE {
public:
  SOLID *AsSolid() override { return this; }

  // Point membership of a world point. The base test: inside the world box,
  // bounds included.
  virtual bool IsInside(const Vector3 &point);

  // After the common behaviour the parent group hears that a child's shape
  // changed, which switches an evaluated CSG display off.
  void Changed() override;

protected:
  SOLID() = default;
  SOLID(const SOLID &other) : HAS_TEXTURE(other) {}
};

} // namespace tav
