#include "scene/object_control.h"

#include "scene/base3d.h"

namespace tav {

ObjectControl::~ObjectControl() = default;

Vector3 ObjectControl::GetCentre() const { return object_->GetLocation(); }

} // namespace tav
