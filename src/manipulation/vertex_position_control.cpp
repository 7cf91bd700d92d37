#include "manipulation/vertex_position_control.h"

#include "scene/base3d.h"

namespace tav {

Vector3 VertexPositionControl::GetCentre() const {
  return object_->GetControlPoint(i_, j_, k_);
}

void VertexPositionControl::MoveTo(const Vector3 &p) {
  object_->SetControlPoint(i_, j_, k_, p);
}

} // namespace tav
