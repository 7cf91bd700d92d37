#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tav {

// The directories every renderer starts with before TAV.INI is read. All
// four renderers share them; each ends in '/' because file names are
// appended directly.
struct RendererDirectoryDefaults {
  std::string executableDirectory;
  std::string includeDirectory;
  std::string imagesDirectory;
  std::string scenesDirectory;
};

// The executable directory is where "povray" is found on PATH (else
// "/usr/bin/"), the include directory the installed POV-Ray include
// directory, images and scenes live in the user's data directory.
RendererDirectoryDefaults DefaultRendererDirectories();

// The absolute directory of PATH that holds an executable of that name,
// with a trailing '/', or the empty text when none does.
std::string FindOnPath(std::string_view program, std::string_view path);

// A regular file that someone may execute; false when it cannot be read.
bool IsExecutableFile(const std::filesystem::path &path);

// The text with a trailing '/' added when it has none (the empty text stays
// empty).
std::string WithTrailingSlash(std::string directory);

} // namespace tav
