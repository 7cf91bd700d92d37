#pragma once

#include <string_view>

#include "document/renderer_index.h"

namespace tav {

class RendererInfo;

// The renderer of a new scene: key "Renderer" of section "Render_Defaults"
// in TAV.INI (a renderer name such as "POV" or "Polyray", or its number)
// when it names one; otherwise POV-Ray when its executable is found (in the
// description's executable directory or on PATH), otherwise Polyray.
inline constexpr std::string_view kDefaultRendererKey = "Renderer";
RendererIndex DefaultSceneRenderer(const RendererInfo &pov);

// A renderer named as in the INI file or on the command line: one of its
// names in the renderer table ("pov", "POV-Ray", "polyray" and so on, any
// case) or its number, blanks around it ignored; false when the text names
// none.
bool ParseRendererName(std::string_view text, RendererIndex &renderer);

} // namespace tav
