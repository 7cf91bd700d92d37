#pragma once

#include "scene/light.h"

namespace tav {

// A tube light. Only scene files create one; it is shown by the edges of its
// box and cannot be copied.
class TubeLight : public LIGHT {
public:
  static constexpr std::uint16_t kTypeId = 802;
  static constexpr std::string_view kClassName = "TubeLight";

  // The state the scene-file reader starts from: white, box edges built.
  TubeLight();
  // Reads the record from a scene file; parent becomes its parent.
  TubeLight(SceneReader &in, GROUP *parent);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
};

} // namespace tav
