#pragma once

#include "manipulation/control.h"

namespace tav {

// Moves its object. Its manipulator is one space manipulator at the
// object's location.
class PositionControl : public CONTROL {
public:
  explicit PositionControl(BASE3D *object) : PositionControl(object, false) {}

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
  // The manipulator goes to the centre.
  void UpdateManipulators() override;

protected:
  // A control point's manipulator is a cross instead of three squares.
  PositionControl(BASE3D *object, bool controlPoint);
};

} // namespace tav
