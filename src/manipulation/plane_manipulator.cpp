#include "manipulation/plane_manipulator.h"

#include "geometry/angles.h"
#include "views/viewport.h"

namespace tav {

Vector3 PLANE_MANIPULATOR::GetDragPlaneNormal(Viewport &) { return axis_; }

Vector3 PLANE_MANIPULATOR::GetUsableDirection(Viewport &view) {
  if (IsNearlyPerpendicular(axis_, view.Normal()))
    return {};
  return axis_;
}

} // namespace tav
