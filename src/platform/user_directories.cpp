#include "platform/user_directories.h"

#include <cstdlib>

namespace tav::platform {
namespace {

std::filesystem::path FromEnvironment(const char *overrideVariable,
                                      const char *xdgVariable,
                                      const char *homeRelative) {
  if (const char *value = std::getenv(overrideVariable); value && *value)
    return value;
  if (const char *value = std::getenv(xdgVariable); value && *value)
    return std::filesystem::path(value) / "tav";
  const char *home = std::getenv("HOME");
  std::filesystem::path base = (home && *home) ? home : ".";
  return base / homeRelative / "tav";
}

} // namespace

std::filesystem::path ConfigDirectory() {
  return FromEnvironment("TAV_CONFIG_DIR", "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DataDirectory() {
  return FromEnvironment("TAV_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

std::filesystem::path ProfilePath(std::string_view fileName) {
  std::filesystem::path path(fileName);
  if (path.has_parent_path())
    return path;
  return ConfigDirectory() / path;
}

} // namespace tav::platform
