#pragma once

#include <string>
#include <string_view>

namespace tav {

// The directory of the given executable, with a trailing '/'. A path without
// a directory gives "./".
std::string ProgramDirectoryOf(std::string_view executablePath);

// The full path of the running executable, or the empty text when the
// system does not tell.
std::string RunningExecutablePath();

// The user's scene and library directories below the data directory, each
// with a trailing '/'. Nothing is created.
std::string UserScenesDirectory();
std::string UserLibraryDirectory();

// Creates the directory (and its parents) when it does not exist yet. False
// when it is still missing afterwards.
bool EnsureDirectory(const std::string &directory);

} // namespace tav
