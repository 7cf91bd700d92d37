#include "app/special_lists.h"

#include "app/scene.h"
#include "app/scene_views.h"
#include "scene/camera.h"
#include "scene/group.h"
#include "scene/light.h"
#include "scene/world.h"

namespace tav {

void RebuildSpecialLists(Scene &scene) {
  scene.Cameras.Clear();
  scene.World().CollectCameras(scene.Cameras);
  scene.Lights.Clear();
  scene.World().CollectLights(scene.Lights);
  TheSceneViews().CamerasChanged();
  TheSceneViews().SpotlightsChanged();
}

void ForgetSpecial(Scene &scene, REAL_OBJECT &object) {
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
  for (Camera *camera : cameras) {
    scene.Cameras.Remove(camera);
    TheSceneViews().ForgetCamera(*camera);
  }
  for (LIGHT *light : lights)
    scene.Lights.Remove(light);
  if (!cameras.IsEmpty())
    TheSceneViews().CamerasChanged();
  if (!lights.IsEmpty())
    TheSceneViews().SpotlightsChanged();
}

} // namespace tav
