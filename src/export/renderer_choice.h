#pragma once

#include <string_view>

#include "export/renderer_index.h"

namespace tav {

class RendererInfo;

// The renderer of a new scene: key "Renderer" of section "Render_Defaults"
// in TAV.INI (a renderer name such as "POV" or "Polyray", or its number)
// when it names one; otherwise POV-Ray when its executable is found (in the
// description's executable directory or on PATH), otherwise Polyray.
inline constexpr std::string_view kDefaultRendererKey = "Renderer";
RendererIndex DefaultSceneRenderer(const RendererInfo &pov);

// A renderer named as in the INI file or on the command line ("pov",
// "POV-Ray", "polyray", "vivid", "rayce", or "0" to "3"); false when the
// text names none.
bool ParseRendererName(std::string_view text, RendererIndex &renderer);

} // namespace tav
