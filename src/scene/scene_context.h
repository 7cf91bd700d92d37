#pragma once

#include "platform/device_context.h"

namespace tav {

class World;
class REAL_OBJECT;

// The pieces of the editor settings that scene objects read when they decide
// whether and in which colour they are drawn. The settings record owns the
// real values and copies them here whenever they change.
struct ObjectDisplaySettings {
  // The colours of one window background.
  struct Palette {
    platform::ColorRef solids;
    platform::ColorRef surfaces;
    platform::ColorRef wires;
    platform::ColorRef cameras;
    platform::ColorRef lights;
    platform::ColorRef selection;
    platform::ColorRef drag;
    platform::ColorRef erase;
  };

  // Stock-brush number of the window background that selects the palette.
  static constexpr int kWhiteBackground = 0;
  static constexpr int kBlackBackground = 4;

  bool showSolids = true;
  bool showSurfaces = true;
  bool showWires = true;
  bool showCameras = true;
  bool showLights = true;
  int background = kWhiteBackground;
  Palette onBlack{platform::Rgb(255, 255, 255), platform::Rgb(255, 255, 255),
                  platform::Rgb(255, 255, 255), platform::Rgb(0, 0, 255),
                  platform::Rgb(255, 255, 100), platform::Rgb(0, 255, 0),
                  platform::Rgb(255, 255, 255), platform::Rgb(0, 0, 0)};
  Palette onWhite{platform::Rgb(0, 0, 0),       platform::Rgb(0, 0, 0),
                  platform::Rgb(0, 0, 0),       platform::Rgb(0, 0, 255),
                  platform::Rgb(255, 255, 100), platform::Rgb(0, 0, 255),
                  platform::Rgb(0, 0, 255),     platform::Rgb(255, 255, 255)};

  const Palette &Current() const {
    return background == kBlackBackground ? onBlack : onWhite;
  }
};

// The program-wide display settings of the objects.
ObjectDisplaySettings &DisplaySettings();

// The World of the current scene: where unlinked objects are parented. Null
// while no scene exists. A World clears it when it is destroyed.
World *SceneWorld();
void SetSceneWorld(World *world);

// The show flag of the object's kind, asked in the order solid, surface,
// wire, camera, light; objects of no such kind are always shown.
bool IsKindShown(REAL_OBJECT &object);

// Pen colours for the current background. Objects of no listed kind take the
// colour of solids.
platform::ColorRef ObjectColour(REAL_OBJECT &object);
platform::ColorRef SelectionColour();
platform::ColorRef DragColour();
platform::ColorRef EraseColour();

} // namespace tav
