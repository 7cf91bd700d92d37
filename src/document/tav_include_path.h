#pragma once

#include <filesystem>
#include <string>

namespace tav {

// Where TAV's POV-Ray include file is installed: "pov/tav.inc" in the user's
// data directory.
std::filesystem::path TavIncludePath();

// The include text of a new scene for POV-Ray: the renderer's colours and
// textures, then TAV's include file by its absolute path, one per line
// (carriage return and line feed between them, as typed in the dialog).
std::string DefaultPovIncludeText();

} // namespace tav
