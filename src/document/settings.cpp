#include "document/settings.h"

#include "scene/base3d.h"
#include "scene/scene_context.h"

namespace tav {
namespace {

using platform::Rgb;

constexpr std::array<platform::ColorRef, kSettingsColourCount> kDefaultColours =
    {
        // Black background: solids, surfaces, wires, cameras, lights,
        // selection.
        Rgb(255, 255, 255),
        Rgb(255, 255, 255),
        Rgb(255, 255, 255),
        Rgb(0, 0, 255),
        Rgb(255, 255, 100),
        Rgb(0, 255, 0),
        // White background, the same roles.
        Rgb(0, 0, 0),
        Rgb(0, 0, 0),
        Rgb(0, 0, 0),
        Rgb(0, 0, 255),
        Rgb(255, 255, 100),
        Rgb(0, 0, 255),
        // Drag, erase and grid colours, black then white background.
        Rgb(255, 255, 255),
        Rgb(0, 0, 255),
        Rgb(0, 0, 0),
        Rgb(255, 255, 255),
        Rgb(75, 75, 75),
        Rgb(200, 200, 200),
};

// The kinds that have a show flag and a colour of their own, in the order
// they are asked.
enum class Kind { Solid, Surface, Wire, Camera, Light, Other };

Kind KindOf(BASE3D &object) {
  if (object.AsSolid())
    return Kind::Solid;
  if (object.AsSurface())
    return Kind::Surface;
  if (object.AsWire())
    return Kind::Wire;
  if (object.AsCamera())
    return Kind::Camera;
  if (object.AsLight())
    return Kind::Light;
  return Kind::Other;
}

} // namespace

Settings::Settings() : Colours(kDefaultColours) {}

bool Settings::IsKindShown(BASE3D &object) const {
  switch (KindOf(object)) {
  case Kind::Solid:
    return ShowSolids;
  case Kind::Surface:
    return ShowSurfaces;
  case Kind::Wire:
    return ShowWires;
  case Kind::Camera:
    return ShowCameras;
  case Kind::Light:
    return ShowLights;
  case Kind::Other:
    break;
  }
  return true;
}

platform::ColorRef Settings::ObjectColour(BASE3D &object) const {
  using enum SettingsColour;
  switch (KindOf(object)) {
  case Kind::Surface:
    return ForBackground(SurfacesOnBlack, SurfacesOnWhite);
  case Kind::Wire:
    return ForBackground(WiresOnBlack, WiresOnWhite);
  case Kind::Camera:
    return ForBackground(CamerasOnBlack, CamerasOnWhite);
  case Kind::Light:
    return ForBackground(LightsOnBlack, LightsOnWhite);
  case Kind::Solid:
  case Kind::Other:
    break;
  }
  return ForBackground(SolidsOnBlack, SolidsOnWhite);
}

platform::ColorRef Settings::SelectionColour() const {
  return ForBackground(SettingsColour::SelectionOnBlack,
                       SettingsColour::SelectionOnWhite);
}

platform::ColorRef Settings::DragColour() const {
  return ForBackground(SettingsColour::DragOnBlack,
                       SettingsColour::DragOnWhite);
}

platform::ColorRef Settings::EraseColour() const {
  return ForBackground(SettingsColour::EraseOnBlack,
                       SettingsColour::EraseOnWhite);
}

platform::ColorRef Settings::GridColour() const {
  return ForBackground(SettingsColour::GridOnBlack,
                       SettingsColour::GridOnWhite);
}

ObjectDisplaySettings Settings::DisplayValues() const {
  using enum SettingsColour;
  ObjectDisplaySettings values;
  values.showSolids = ShowSolids;
  values.showSurfaces = ShowSurfaces;
  values.showWires = ShowWires;
  values.showCameras = ShowCameras;
  values.showLights = ShowLights;
  values.background = IsBlackBackground()
                          ? ObjectDisplaySettings::kBlackBackground
                          : ObjectDisplaySettings::kWhiteBackground;
  values.onBlack = {Colour(SolidsOnBlack), Colour(SurfacesOnBlack),
                    Colour(WiresOnBlack),  Colour(CamerasOnBlack),
                    Colour(LightsOnBlack), Colour(SelectionOnBlack),
                    Colour(DragOnBlack),   Colour(EraseOnBlack)};
  values.onWhite = {Colour(SolidsOnWhite), Colour(SurfacesOnWhite),
                    Colour(WiresOnWhite),  Colour(CamerasOnWhite),
                    Colour(LightsOnWhite), Colour(SelectionOnWhite),
                    Colour(DragOnWhite),   Colour(EraseOnWhite)};
  return values;
}

void Settings::PublishDisplaySettings() const {
  DisplaySettings() = DisplayValues();
}

} // namespace tav
