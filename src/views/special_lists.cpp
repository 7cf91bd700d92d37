/*
 * Keeps the scene's camera and light lists in step with the object tree and tells the viewport
 * windows when they change. A rebuild clears a list and collects it again from the world, while
 * ForgetSpecial takes out just the entries of one object. Both report through
 * SendToViewportWindows, which looks the windows up in the view table for each message.
 */
#include "views/special_lists.h"

#include "document/scene.h"
#include "platform/drawing_window.h"
#include "scene/camera.h"
#include "scene/group.h"
#include "scene/light.h"
#include "scene/object_cast.h"
#include "scene/spot_light.h"
#include "scene/world.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

void RebuildCameraList(Scene &scene) {
  scene.Cameras.Clear();
  scene.World().CollectCameras(scene.Cameras);
  SendToViewportWindows(platform::AppMessages().camerasChanged);
}

void RebuildLightList(Scene &scene) {
  scene.Lights.Clear();
  scene.World().CollectLights(scene.Lights);
  SendToViewportWindows(platform::AppMessages().spotlightsChanged);
}

void RebuildSpecialLists(Scene &scene) {
  RebuildCameraList(scene);
  RebuildLightList(scene);
}

// Entries are taken out singly because a rebuild would collect the object again while it is still
// in the tree. Messages go out after both lists are updated, at most one for each list.
void ForgetSpecial(Scene &scene, REAL_OBJECT &object) {
  // A group takes the cameras and lights of its whole subtree with it.
  DynArray<Camera *> cameras;
  DynArray<LIGHT *> lights;
  if (GROUP *group = object.AsGroup()) {
    group->CollectCameras(cameras);
    group->CollectLights(lights);
  } else if (Camera *camera = object.AsCamera()) {
    cameras.Add(camera);
  } else if (LIGHT *light = object.AsLight()) {
    lights.Add(light);
  }

  bool camerasGone = false;
  for (Camera *camera : cameras) {
    if (scene.Cameras.Contains(camera)) {
      scene.Cameras.Remove(camera);
      camerasGone = true;
    }
    // Views are told even when the camera was not in the list, since one may still look through
    // it.
    Viewports().ForgetCamera(camera);
  }
  bool spotLightGone = false;
  for (LIGHT *light : lights) {
    if (!scene.Lights.Contains(light))
      continue;
    scene.Lights.Remove(light);
    // Removing a plain light changes the list without a message; one spot light among several
    // lights is enough to send it.
    spotLightGone = spotLightGone || IsObjectOf<SpotLight>(*light);
  }
  if (camerasGone)
    SendToViewportWindows(platform::AppMessages().camerasChanged);
  if (spotLightGone)
    SendToViewportWindows(platform::AppMessages().spotlightsChanged);
}

int CountSpotLights(const Scene &scene) {
  int count = 0;
  for (LIGHT *light : scene.Lights)
    if (IsObjectOf<SpotLight>(*light))
      ++count;
  return count;
}

std::array<platform::MessageTarget *, 4> ViewportWindows() {
  // The braces start each entry as null, which is what a slot without a view keeps.
  std::array<platform::MessageTarget *, 4> windows{};
  for (int slot = 0; slot < 4; ++slot)
    if (Viewport *view = Viewports().Get(slot))
      windows[static_cast<std::size_t>(slot)] = view->hwnd;
  return windows;
}

void SendToViewportWindows(unsigned message) {
  for (platform::MessageTarget *window : ViewportWindows())
    if (window)
      platform::SendMessage(window, message, 0, 0);
}

} // namespace tav
