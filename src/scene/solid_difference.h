#pragma once

#include "scene/solid_group.h"

namespace tav {

// Child 0 with the other children cut away.
class SolidDifference : public SOLID_GROUP {
public:
  static constexpr std::uint16_t kTypeId = 223;
  static constexpr std::string_view kClassName = "Difference";

  SolidDifference();
  // Links the objects in list order.
  explicit SolidDifference(const DynArray<REAL_OBJECT *> &objects);
  SolidDifference(const SolidDifference &other);
  // Reads the group and its children from a scene file; parent becomes its
  // parent.
  SolidDifference(SceneReader &in, GROUP *parent);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::uint16_t MinChildren() const override { return 2; }
  std::uint16_t MaxChildren() const override { return 32000; }
  std::string_view PolyrayOperator() const override { return "\n-"; }
  bool IsInside(const Vector3 &point) override;
  bool IsPointRemoved(const Vector3 &point, REAL_OBJECT *child) override;
};

} // namespace tav
