#include "app/world_link.h"

#include <string>

#include "document/program_records.h"
#include "document/scene.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "scene/group_nesting.h"
#include "scene/world.h"

namespace tav {

REAL_OBJECT *LinkToWorld(std::unique_ptr<REAL_OBJECT> object) {
  World &world = TheScene()->World();
  if (!CanNestUnder(world, *object)) {
    platform::MessageBox(platform::MainWindow(),
                         "The object \"" + std::string(object->GetName()) +
                             "\" holds groups nested too deep to be placed "
                             "in the scene.",
                         "Error", platform::MbOk | platform::MbIconExclamation);
    return nullptr;
  }
  REAL_OBJECT *raw = object.release();
  world.Link(raw);
  if (!world.Contains(raw)) {
    delete raw;
    return nullptr;
  }
  return raw;
}

} // namespace tav
