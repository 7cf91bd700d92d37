#include "manipulation/space_manipulator.h"

#include <memory>

#include "geometry/angles.h"
#include "geometry/plane_geometry.h"
#include "manipulation/control.h"
#include "manipulation/manipulator_inputs.h"
#include "representation/axes_edge_brep.h"
#include "representation/square_edge_brep.h"
#include "views/view_inputs.h"
#include "views/viewport.h"

namespace tav {

SpaceManipulator::SpaceManipulator(CONTROL &control, bool controlPoint)
    : MANIPULATOR(control, 1), controlPoint_(controlPoint) {}

void SpaceManipulator::BuildShape() {
  representations_.clear();
  if (controlPoint_) {
    representations_.push_back(std::make_unique<AxesEdgeBrep>());
    return;
  }
  for (int plane = 0; plane < 3; ++plane)
    representations_.push_back(std::make_unique<SquareEdgeBrep>(plane));
}

void SpaceManipulator::UpdateShape() {
  hotspots_[0] = position_;
  const float size = CurrentManipulatorInputs().handleSize;
  if (controlPoint_) {
    if (!representations_.empty())
      representations_[0]->UpdateAxes(position_, size);
    return;
  }
  for (std::size_t plane = 0; plane < representations_.size(); ++plane)
    representations_[plane]->UpdateSquare(static_cast<int>(plane), position_,
                                          size);
}

Vector3 SpaceManipulator::GetDragPlaneNormal(Viewport &view) {
  return view.Kind() == ViewKind::User ? planeNormal_ : view.Normal();
}

Vector3 SpaceManipulator::GetUsableDirection(Viewport &view) {
  if (view.Kind() != ViewKind::User)
    return view.Normal();
  planeNormal_ = PlaneNormal(CurrentWorkingPlane().axis);
  if (IsNearlyPerpendicular(view.Normal(), planeNormal_))
    planeNormal_ = {};
  return planeNormal_;
}

void SpaceManipulator::DragTo(const Vector3 &p) {
  control_.MoveTo(p);
  position_ = p;
  UpdateShape();
}

} // namespace tav
