#pragma once

#include "scene/group.h"

namespace tav {

// The root of the scene tree, owned by the scene. It starts with the texture
// every object inherits unless it names its own.
class World : public GROUP {
public:
  static constexpr std::uint16_t kTypeId = 650;
  static constexpr std::string_view kClassName = "World";

  World();
  World(const World &) = delete;
  // Deletes the whole tree; the scene's World pointer is cleared when it
  // names this world.
  ~World() override;

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::uint16_t MinChildren() const override { return 0; }
  std::uint16_t MaxChildren() const override { return 32000; }
  std::string_view PolyrayOperator() const override { return "\n"; }
};

} // namespace tav
