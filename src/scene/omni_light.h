#pragma once

#include "scene/light.h"

namespace tav {

// A point light shining in all directions, drawn as six lines through its
// position.
class OmniLight : public LIGHT {
public:
  static constexpr std::uint16_t kTypeId = 801;
  static constexpr std::string_view kClassName = "OmniLight";

  // White, named "'Omni' Light #1" (every new one), at the origin until the
  // caller moves it.
  OmniLight();
  OmniLight(const OmniLight &other);
  // Reads the record from a scene file; parent becomes its parent.
  OmniLight(SceneReader &in, GROUP *parent);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  // The light symbol transformed by Lcs.
  void UpdateSpeedBrep() override;
};

} // namespace tav
