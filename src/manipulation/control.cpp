#include "manipulation/control.h"

#include "scene/base3d.h"

namespace tav {

Vector3 CONTROL::GetCentre() const { return object_->GetLocation(); }

Vector3 CONTROL::UnitAxis(int k) const {
  return Normalized(object_->GetAxis(k));
}

} // namespace tav
