#include "manipulation/position_control.h"

#include <memory>

#include "manipulation/space_manipulator.h"
#include "scene/base3d.h"

namespace tav {

PositionControl::PositionControl(BASE3D *object, bool controlPoint)
    : CONTROL(object) {
  AddManipulator(std::make_unique<SpaceManipulator>(*this, controlPoint));
}

void PositionControl::UpdateManipulators() {
  MANIPULATOR &manipulator = Manipulator(0);
  manipulator.SetPosition(GetCentre());
  manipulator.Reshape();
}

void PositionControl::ApplyLocal(const Vector3 &v) {
  object_->Translate(UnitAxis(0) * v.x + UnitAxis(1) * v.y + UnitAxis(2) * v.z);
}

void PositionControl::ApplyWorld(const Vector3 &v) { object_->Translate(v); }

void PositionControl::MoveTo(const Vector3 &p) {
  object_->Translate(p - object_->GetLocation());
}

void PositionControl::AlongAxis(int axis, float value) {
  object_->Translate(UnitAxis(axis) * value);
}

} // namespace tav
