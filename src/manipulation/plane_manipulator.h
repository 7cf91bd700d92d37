#pragma once

#include "manipulation/manipulator.h"

namespace tav {

// A manipulator that works in the plane normal to its axis, with four hot
// spots; it has no shape of its own.
class PLANE_MANIPULATOR : public MANIPULATOR {
public:
  void SetRingAxis(const Vector3 &axis) override { axis_ = axis; }
  void SetSize(float radius) override { radius_ = radius; }
  Vector3 GetDragPlaneNormal(Viewport &view) override;
  // The axis, or zero when it is nearly perpendicular to the view's normal
  // (the plane would be seen nearly edge-on).
  Vector3 GetUsableDirection(Viewport &view) override;

  const Vector3 &Axis() const { return axis_; }
  float Radius() const { return radius_; }

protected:
  PLANE_MANIPULATOR(CONTROL &control, const Vector3 &axis)
      : MANIPULATOR(control, 4), axis_(axis) {}

  Vector3 axis_;
  float radius_ = 1.0f;
};

} // namespace tav
