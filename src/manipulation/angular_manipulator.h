#pragma once

#include "manipulation/plane_manipulator.h"

namespace tav {

// A rotation ring: a circle of 24 points of the given radius around the
// object's location, perpendicular to the axis, with four short radial
// markers through its hot spots at 45, 135, 225 and 315 degrees. Dragging a
// hot spot turns the object about the axis by the angle the cursor sweeps
// around the centre.
class AngularManipulator : public PLANE_MANIPULATOR {
public:
  static constexpr std::uint32_t kRingPoints = 24;

  AngularManipulator(CONTROL &control, const Vector3 &axis)
      : PLANE_MANIPULATOR(control, axis) {}

  void BuildShape() override;
  void UpdateShape() override;
  void DragTo(const Vector3 &p) override;
};

} // namespace tav
