#pragma once

#include <string_view>

namespace tav {

// The INI file that keeps the settings, the renderer settings and the window
// placement.
inline constexpr std::string_view kIniFileName = "TAV.INI";

} // namespace tav
