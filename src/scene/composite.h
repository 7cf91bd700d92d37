#pragma once

#include "scene/group.h"

namespace tav {

// The user's group of objects: "Join selected" links the selection into a
// new one.
class Composite : public GROUP {
public:
  static constexpr std::uint16_t kTypeId = 600;
  static constexpr std::string_view kClassName = "Composite";

  Composite();
  Composite(const Composite &other);
  // Reads the group and its children from a scene file; parent becomes its
  // parent.
  Composite(SceneReader &in, GROUP *parent);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::uint16_t MinChildren() const override { return 1; }
  std::uint16_t MaxChildren() const override { return 32000; }
  std::string_view PolyrayOperator() const override { return "\n+"; }
};

} // namespace tav
