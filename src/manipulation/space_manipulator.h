#pragma once

#include "manipulation/manipulator.h"

namespace tav {

// The handle of a position control (three small squares, one in each
// coordinate plane) or of a control point (a small cross), with one hot spot
// at its position. In the parallel views it moves the object in the plane
// through its centre parallel to the screen; in the user view in the plane
// parallel to the working plane.
class SpaceManipulator : public MANIPULATOR {
public:
  SpaceManipulator(CONTROL &control, bool controlPoint);

  void BuildShape() override;
  void SetPosition(const Vector3 &point) override { position_ = point; }
  void UpdateShape() override;
  Vector3 GetDragPlaneNormal(Viewport &view) override;
  // The view's normal; in the user view the working plane's normal, or zero
  // when the working plane is seen nearly edge-on.
  Vector3 GetUsableDirection(Viewport &view) override;
  // Moves the object (or its control point) to p.
  void DragTo(const Vector3 &p) override;

  const Vector3 &Position() const { return position_; }

private:
  bool controlPoint_;
  Vector3 position_;
  Vector3 planeNormal_;
};

} // namespace tav
