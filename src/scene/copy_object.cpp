#include "scene/copy_object.h"

#include "scene/real_object.h"
#include "scene/scene_class_table.h"

namespace tav {

std::unique_ptr<REAL_OBJECT> CopyObject(REAL_OBJECT &object) {
  const SceneClass *type = FindSceneClass(object.TypeId());
  if (type == nullptr || type->copy == nullptr)
    return nullptr;
  return type->copy(object);
}

} // namespace tav
