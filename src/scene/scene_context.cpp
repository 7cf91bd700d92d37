#include "scene/scene_context.h"

#include "scene/real_object.h"

namespace tav {

namespace {

World *currentWorld = nullptr;

} // namespace

ObjectDisplaySettings &DisplaySettings() {
  static ObjectDisplaySettings settings;
  return settings;
}

World *SceneWorld() { return currentWorld; }

void SetSceneWorld(World *world) { currentWorld = world; }

bool IsKindShown(REAL_OBJECT &object) {
  const ObjectDisplaySettings &s = DisplaySettings();
  if (object.AsSolid())
    return s.showSolids;
  if (object.AsSurface())
    return s.showSurfaces;
  if (object.AsWire())
    return s.showWires;
  if (object.AsCamera())
    return s.showCameras;
  if (object.AsLight())
    return s.showLights;
  return true;
}

platform::ColorRef ObjectColour(REAL_OBJECT &object) {
  const ObjectDisplaySettings::Palette &p = DisplaySettings().Current();
  if (object.AsSolid())
    return p.solids;
  if (object.AsSurface())
    return p.surfaces;
  if (object.AsWire())
    return p.wires;
  if (object.AsCamera())
    return p.cameras;
  if (object.AsLight())
    return p.lights;
  return p.solids;
}

platform::ColorRef SelectionColour() {
  return DisplaySettings().Current().selection;
}

platform::ColorRef DragColour() { return DisplaySettings().Current().drag; }

platform::ColorRef EraseColour() { return DisplaySettings().Current().erase; }

} // namespace tav
