#pragma once

#include <memory>

#include "scene/light.h"

namespace tav {

// A spot light, shown by the edges of its box. It shines along its local Z
// axis, so its Lcs (which the scene file keeps) is all it needs. Its
// hotspot and falloff angles have no place in the scene file: every spot
// light's renderer text gives it the same cone.
class SpotLight : public LIGHT {
public:
  static constexpr std::uint16_t kTypeId = 800;
  static constexpr std::string_view kClassName = "SpotLight";
  // The cone's half-angles in degrees: full light inside the hotspot, none
  // beyond the falloff.
  static constexpr float kHotspotAngle = 20.0f;
  static constexpr float kFalloffAngle = 30.0f;

  // The state the scene-file reader starts from: white, box edges built.
  SpotLight();
  SpotLight(const SpotLight &other);
  // Reads the record from a scene file; parent becomes its parent.
  SpotLight(SceneReader &in, GROUP *parent);

  // A new spot light at location shining at target (straight down when the
  // two coincide), its box `size` units wide, named "'Spot' Light #1".
  static std::unique_ptr<SpotLight> Aimed(const Vector3 &location,
                                          const Vector3 &target, float size);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // Where it shines: its local Z axis (not normalised).
  Vector3 Direction() const { return GetAxis(2); }
};

} // namespace tav
