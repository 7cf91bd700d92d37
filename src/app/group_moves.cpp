#include "app/group_moves.h"

#include <algorithm>
#include <string>

#include "document/scene.h"
#include "platform/message_box.h"
#include "scene/camera.h"
#include "scene/group.h"
#include "scene/group_nesting.h"
#include "scene/light.h"
#include "scene/world.h"
#include "views/special_lists.h"

namespace tav {

bool IsInSubtree(const REAL_OBJECT &object, const REAL_OBJECT &root) {
  for (const REAL_OBJECT *at = &object; at != nullptr; at = at->GetParent())
    if (at == &root)
      return true;
  return false;
}

bool CanNestInNewGroupUnder(const GROUP &parent, REAL_OBJECT &object) {
  // The new group is one level below parent, the object one below that.
  return GroupDepth(parent) + 1 + GroupLevels(object) <= kMaxGroupDepth;
}

void ReportNestedTooDeep(platform::WindowHandle owner, std::string_view name) {
  platform::MessageBox(owner,
                       "The object \"" + std::string(name) +
                           "\" holds groups nested too deep to be placed in "
                           "another group.",
                       "Error", platform::MbOk | platform::MbIconExclamation);
}

bool WorldTakes(platform::WindowHandle owner, const World &world,
                std::size_t count) {
  if (world.ChildCount() + count <= world.MaxChildren())
    return true;
  platform::MessageBox(owner, "The World can not hold any more objects.",
                       "Error", platform::MbOk | platform::MbIconExclamation);
  return false;
}

void FollowSpecialLists(Scene &scene) {
  DynArray<Camera *> cameras;
  DynArray<LIGHT *> lights;
  scene.World().CollectCameras(cameras);
  scene.World().CollectLights(lights);
  const auto same = [](const auto &a, const auto &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  };
  const bool camerasMoved = !same(cameras, scene.Cameras);
  const bool lightsMoved = !same(lights, scene.Lights);
  if (!camerasMoved && !lightsMoved)
    return;
  Camera *exported = scene.ExportCamera < scene.Cameras.Count()
                         ? scene.Cameras.Get(scene.ExportCamera)
                         : nullptr;
  if (camerasMoved)
    RebuildCameraList(scene);
  if (lightsMoved)
    RebuildLightList(scene);
  for (std::size_t i = 0; i < scene.Cameras.Count(); ++i)
    if (scene.Cameras.Get(i) == exported)
      scene.ExportCamera = static_cast<std::uint16_t>(i);
}

} // namespace tav
