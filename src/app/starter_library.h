#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace tav {

class Scene;

// The library a new user starts with: a table, a lamp with its light and a
// chess pawn built from CSG, each standing on the plane y = 0 around the
// origin (so that placing one at a point puts its foot there), textured
// from TAV's POV-Ray include file. The same scene is shipped as
// share/library/starter.tav (examples/make_library writes it).
std::unique_ptr<Scene> MakeStarterLibrary();

inline constexpr std::string_view kStarterLibraryFileName = "starter.tav";

// Writes the starter library into the directory when it holds no library
// file (*.tav) yet, through the safe write; false when it was needed and
// could not be written. A user's own libraries are never touched.
bool InstallStarterLibrary(const std::filesystem::path &directory);

} // namespace tav
