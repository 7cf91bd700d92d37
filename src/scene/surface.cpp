/*
 * Passes a surface's change on to its parent, if any.
 */
#include "scene/surface.h"

#include "scene/group.h"

namespace tav {

void SURFACE::Changed() {
  REAL_OBJECT::Changed();
  if (Parent != nullptr)
    Parent->ChildrenChanged(0);
}

} // namespace tav
