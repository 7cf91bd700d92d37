#pragma once

#include "scene/light.h"

namespace tav {

// An area light. Only scene files create one; it is shown by the edges of
// its box and cannot be copied.
class AreaLight : public LIGHT {
public:
  static constexpr std::uint16_t kTypeId = 803;
  static constexpr std::string_view kClassName = "AreaLight";

  // The state the scene-file reader starts from: white, box edges built.
  AreaLight();
  // Reads the record from a scene file; parent becomes its parent.
  AreaLight(SceneReader &in, GROUP *parent);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
};

} // namespace tav
