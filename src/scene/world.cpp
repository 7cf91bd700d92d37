#include "scene/world.h"

#include "scene/scene_context.h"

namespace tav {

World::World() {
  SetName("Root");
  SetTexture("shiny_red");
  StaticDetail.level = DetailLevel::kFull;
}

World::~World() {
  if (SceneWorld() == this)
    SetSceneWorld(nullptr);
}

} // namespace tav
