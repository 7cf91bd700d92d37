#include "scene/trimmed_surface.h"

#include "scene/solid.h"

namespace tav {

void TRIMMED_SURFACE::ChildrenChanged(std::uint8_t flag) {
  if (ChildCount() == 0)
    return;
  if (HAS_TEXTURE *surface = Child(0)->AsHasTexture())
    surface->SetEvalFlag(flag);
}

void TRIMMED_SURFACE::SetEvalFlag(std::uint8_t flag) { ChildrenChanged(flag); }

SOLID *TRIMMED_SURFACE::TrimSolid() const {
  return ChildCount() > 1 ? Child(1)->AsSolid() : nullptr;
}

} // namespace tav
