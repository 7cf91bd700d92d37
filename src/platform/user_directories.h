#pragma once

#include <filesystem>
#include <string_view>

namespace tav::platform {

// Where TAV keeps what outlives a run. The configuration directory holds
// TAV.INI: $TAV_CONFIG_DIR, else $XDG_CONFIG_HOME/tav, else ~/.config/tav.
std::filesystem::path ConfigDirectory();

// Scenes and libraries: $TAV_DATA_DIR, else $XDG_DATA_HOME/tav, else
// ~/.local/share/tav.
std::filesystem::path DataDirectory();

// A profile file name given without a directory lives in the configuration
// directory, as private profile files live in one system directory; a name
// with a directory is used as it stands.
std::filesystem::path ProfilePath(std::string_view fileName);

} // namespace tav::platform
