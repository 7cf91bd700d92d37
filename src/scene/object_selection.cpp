#include "scene/object_selection.h"

namespace tav {

ObjectSelection::ObjectSelection() {
  SetName("Selection object");
  ControlsShown = true;
}

} // namespace tav
