#pragma once

#include <string_view>

#include "document/render_settings.h"

namespace tav {

class Scene;
class WorkSpace;

// The INI section and keys of the default image resolution.
inline constexpr std::string_view kRenderDefaultsSection = "Render_Defaults";
inline constexpr std::string_view kImageWidthKey =
    "Image_Horizontal_Resolution";
inline constexpr std::string_view kImageHeightKey = "Image_Vertical_Resolution";

// Reads the default image width and height from TAV.INI; a missing key, or
// a value that is no image size (below 0 or above 65535), keeps the current
// value.
void ReadRenderDefaults(RenderSettings &settings);

// Writes the image width and height as decimal text ("Save Settings").
// False when the file cannot be written.
bool WriteRenderDefaults(const RenderSettings &settings);

// What the main window does with TAV.INI when it is created: the render
// defaults into the scene's render settings, then every renderer's settings.
void LoadIniSettings(Scene &scene, WorkSpace &workSpace);

} // namespace tav
