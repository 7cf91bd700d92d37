#pragma once

#include <array>
#include <cstdint>

#include "manipulation/manipulator.h"

namespace tav {

// A scale handle: a line from the object's centre along one of its local
// axes to the object's surface, ending in a small box, with its hot spot at
// the tip. Dragging the tip sets the length of that axis (or, with uniform
// scaling, scales the whole object) so that the surface follows the cursor.
class AxisManipulator : public MANIPULATOR {
public:
  AxisManipulator(CONTROL &control, int axisIndex)
      : MANIPULATOR(control, 1),
        axisIndex_(static_cast<std::int16_t>(axisIndex)) {}

  void BuildShape() override;
  // The object's extent along the axis, in local units.
  void SetSize(float length) override { length_ = length; }
  // The object's local axis with its length.
  void SetAxis(const Vector3 &axis) override { axis_ = axis; }
  void UpdateShape() override;
  Vector3 GetDragPlaneNormal(Viewport &view) override;
  // The normal of the object's local plane through the axis that faces the
  // view best; zero when neither faces it (the axis is seen end-on).
  Vector3 GetUsableDirection(Viewport &view) override;
  void DragTo(const Vector3 &p) override;

  int AxisIndex() const { return axisIndex_; }
  const Vector3 &Axis() const { return axis_; }
  float Length() const { return length_; }

private:
  float length_ = 1.0f;
  std::int16_t axisIndex_;
  Vector3 axis_;
  std::array<Vector3, kViewportSlots> viewPlaneNormal_{};
};

} // namespace tav
