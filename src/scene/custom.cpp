#include "scene/custom.h"

namespace tav {

Custom::Custom(std::string_view name) {
  SetDefinitionName(name);
  RepresentationUse = kUseSpeedBrep;
  FinishConstruction();
}

Custom::Custom(const Custom &other)
    : HAS_TEXTURE(other), definitionName(other.definitionName) {
  FinishConstruction();
}

void Custom::SetOrigin(const Vector3 &origin) {
  SetLocation(origin);
  // The box is drawn in the frame: without this it would stay where the old
  // frame was until the next rebuild.
  InvalidateExtents();
  UpdateSpeedBrep();
}

void Custom::ResetTransform() {
  ResetOrientation();
  InvalidateExtents();
  UpdateSpeedBrep();
}

void Custom::SetDefinitionName(std::string_view name) {
  definitionName.assign(name.substr(0, kMaxDefinitionName));
}

} // namespace tav
