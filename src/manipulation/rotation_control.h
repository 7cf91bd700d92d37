#pragma once

#include "manipulation/control.h"

namespace tav {

// Turns its object. Its manipulators are three rings, about the object's
// local x, y and z axes.
class RotationControl : public CONTROL {
public:
  explicit RotationControl(BASE3D *object);

  std::string_view GetHotspotClass() const override {
    return "RotationControlWindow";
  }
  // The radii of the rings about the local x, y and z axes: each encloses
  // the object's extent in its plane, 10 % larger.
  Vector3 GetRingRadii() const override;
  // Turns the object by angle (radians) about the line through its location
  // along axis.
  void RotateAboutAxis(const Vector3 &axis, double angle) override;
  // Mode 0: by alpha about the object's own z axis, then beta about its own
  // x axis, then gamma about the world y axis, all through the world origin.
  // Other modes do nothing.
  void RotateByAngles(int mode, const Vector3 &angles) override;
  // Ring k takes the unit local axis k and radius k of GetRingRadii.
  void UpdateManipulators() override;
};

} // namespace tav
