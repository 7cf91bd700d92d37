#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/device_context.h"
#include "representation/detail_level.h"

namespace tav {

class BASE3D;
struct ObjectDisplaySettings;

// The colours of the editor, each once for a black and once for a white
// window background, in the order the settings keep them.
enum class SettingsColour : std::size_t {
  SolidsOnBlack,
  SurfacesOnBlack,
  WiresOnBlack,
  CamerasOnBlack,
  LightsOnBlack,
  SelectionOnBlack,
  SolidsOnWhite,
  SurfacesOnWhite,
  WiresOnWhite,
  CamerasOnWhite,
  LightsOnWhite,
  SelectionOnWhite,
  DragOnBlack,
  DragOnWhite,
  EraseOnBlack,
  EraseOnWhite,
  GridOnBlack,
  GridOnWhite,
};

inline constexpr std::size_t kSettingsColourCount = 18;

// The editor's preferences: grid and snap, drag and view-change detail, the
// window background, which kinds of object are shown, the colours and the
// manipulator sizes. They live for the run and are never saved.
//
// Scene objects read the show flags and colours through the scene's display
// settings: after changing those fields, call PublishDisplaySettings (the
// program-wide installation does it once for a new record).
class Settings {
public:
  Settings();

  float GridSpacing = 50.0f;
  float GridExtent = 500.0f; // half the size of the drawn grid
  float SnapSpacing = 5.0f;
  float AngleSnap = 5.0f; // degrees
  bool MultipleViewportDrag = false;
  DetailLevel DragDetail{DetailLevel::kSkip, 3};
  // While dragging, the other viewports draw with 0 the drag detail, 1 the
  // view-change detail, 2 boxes.
  std::int16_t OtherViewportsDetail = 1;
  DetailLevel ViewChangeDetail{DetailLevel::kSkip, 3};
  bool ShowGridDuringChange = true;
  platform::StockBrush Background = platform::StockBrush::White;
  bool ShowSolids = true;
  bool ShowSurfaces = true;
  bool ShowWires = true;
  bool ShowCameras = true;
  bool ShowLights = true;
  std::array<platform::ColorRef, kSettingsColourCount> Colours;
  float HandleSize = 3.0f;      // world units, above 0.1
  std::int16_t HotspotSize = 5; // pixels

  platform::ColorRef &Colour(SettingsColour which) {
    return Colours[static_cast<std::size_t>(which)];
  }
  platform::ColorRef Colour(SettingsColour which) const {
    return Colours[static_cast<std::size_t>(which)];
  }

  bool IsBlackBackground() const {
    return Background == platform::StockBrush::Black;
  }

  // The show flag of the object's kind (solid, surface, wire, camera, light,
  // asked in that order); objects of no such kind are shown.
  bool IsKindShown(BASE3D &object) const;

  // Colours for the current background (the black-background ones when
  // Background is the black brush, the white-background ones otherwise).
  // Objects of no listed kind take the colour of solids.
  platform::ColorRef ObjectColour(BASE3D &object) const;
  platform::ColorRef SelectionColour() const;
  platform::ColorRef DragColour() const;
  platform::ColorRef EraseColour() const;
  platform::ColorRef GridColour() const;

  // The show flags, background and colours as scene objects read them.
  ObjectDisplaySettings DisplayValues() const;
  // Copies DisplayValues into the scene's program-wide display settings.
  void PublishDisplaySettings() const;

private:
  platform::ColorRef ForBackground(SettingsColour onBlack,
                                   SettingsColour onWhite) const {
    return Colour(IsBlackBackground() ? onBlack : onWhite);
  }
};

} // namespace tav
