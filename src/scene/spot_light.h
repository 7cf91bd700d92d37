#pragma once

#include "scene/light.h"

namespace tav {

// A spot light. Only scene files create one; it is shown by the edges of its
// box. Its hotspot and falloff angles have no behaviour and no place in the
// scene file, so they are not kept.
class SpotLight : public LIGHT {
public:
  static constexpr std::uint16_t kTypeId = 800;
  static constexpr std::string_view kClassName = "SpotLight";

  // The state the scene-file reader starts from: white, box edges built.
  SpotLight();
  SpotLight(const SpotLight &other);
  // Reads the record from a scene file; parent becomes its parent.
  SpotLight(SceneReader &in, GROUP *parent);

  SpotLight *AsSpotLight() override { return this; }
  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  SpotLight *AsOwnClass() { return this; }
};

} // namespace tav
