#pragma once

#include "scene/trimmed_surface.h"

namespace tav {

// The part of the surface outside the solid.
class SurfaceSolidDifference : public TRIMMED_SURFACE {
public:
  static constexpr std::uint16_t kTypeId = 401;
  static constexpr std::string_view kClassName = "Surface/Solid Difference";

  SurfaceSolidDifference();
  // Links the surface, then the solid.
  SurfaceSolidDifference(REAL_OBJECT *surface, REAL_OBJECT *solid);
  SurfaceSolidDifference(const SurfaceSolidDifference &other);
  // Reads the group and its children from a scene file; parent becomes its
  // parent.
  SurfaceSolidDifference(SceneReader &in, GROUP *parent);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::uint16_t MinChildren() const override { return 2; }
  std::uint16_t MaxChildren() const override { return 2; }
  std::string_view PolyrayOperator() const override { return "\n"; }
  // A surface point is removed when it lies inside the solid.
  bool IsPointRemoved(const Vector3 &point, REAL_OBJECT *child) override;
};

} // namespace tav
