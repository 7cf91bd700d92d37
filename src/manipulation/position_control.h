#pragma once

#include "manipulation/control.h"

namespace tav {

// Moves its object.
class PositionControl : public CONTROL {
public:
  using CONTROL::CONTROL;

  std::string_view GetHotspotClass() const override {
    return "PositionControlWindow";
  }
  PositionControl *AsPositionControl() override { return this; }
  // Moves by v.x, v.y, v.z along the object's own unit axes.
  void ApplyLocal(const Vector3 &v) override;
  // Moves by v in world coordinates.
  void ApplyWorld(const Vector3 &v) override;
  // Moves the object's location to p.
  void MoveTo(const Vector3 &p) override;
  // Moves by value along the object's own unit axis k.
  void AlongAxis(int axis, float value) override;
};

} // namespace tav
