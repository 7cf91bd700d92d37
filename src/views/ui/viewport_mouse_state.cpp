/*
 * Keeps the single mouse state that the viewport windows share.
 */
#include "views/ui/viewport_mouse_state.h"

namespace tav {

ViewportMouseState &TheViewportMouse() {
  static ViewportMouseState state;
  return state;
}

} // namespace tav
