#pragma once

#include "scene/wire.h"

namespace tav {

// An arc wire. Scene files can hold one, with the common wire fields alone;
// it has no shape of its own to evaluate (the WIRE version fills nothing) and
// is placed and bounded by its Lcs and the unit box.
class Arc3D : public WIRE {
public:
  static constexpr std::uint16_t kTypeId = 501;
  static constexpr std::string_view kClassName = "Arc";

  // The state the scene-file reader starts from: the box edges are built,
  // no polyline.
  Arc3D();
  // Reads the record from a scene file; parent becomes its parent.
  Arc3D(SceneReader &in, GROUP *parent);

  std::uint16_t TypeId() const override { return kTypeId; }
  std::string_view ClassName() const override { return kClassName; }
  std::int16_t WireKind() const override { return 2; }
};

} // namespace tav
