/*
 * Finds the directories the renderers start with by looking at what is installed. The file checks
 * take an error_code, so a path that is missing or cannot be read counts as not found and throws
 * nothing. DefaultRendererDirectories puts the results together and has a fixed fallback for the
 * executable and include directories, so neither is left empty.
 */
#include "document/renderer_defaults.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/user_directories.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFallbackExecutableDirectory = "/usr/bin/";
// Tried in this order; the second entry is also the answer when neither exists, so reordering the
// list changes the fallback too.
constexpr std::string_view kIncludeDirectories[] = {
    "/usr/share/povray-3.7/include/",
    "/usr/share/povray/include/",
};

bool IsDirectory(std::string_view path) {
  std::error_code error;
  return fs::is_directory(fs::path(path), error);
}

std::string IncludeDirectoryDefault() {
  for (std::string_view candidate : kIncludeDirectories) {
    if (IsDirectory(candidate))
      return std::string(candidate);
  }
  // Nothing installed: the usual place of a packaged renderer.
  return std::string(kIncludeDirectories[1]);
}

} // namespace

bool IsExecutableFile(const fs::path &path) {
  std::error_code error;
  // status follows symbolic links, so a link to an executable counts as one.
  const fs::file_status status = fs::status(path, error);
  // Directories usually carry execute bits as well, so the permissions alone would let them
  // through.
  if (error || !fs::is_regular_file(status))
    return false;
  constexpr fs::perms anyExecute =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // One of the three bits is enough. This does not tell whether the current user is the one who
  // may run the file.
  return (status.permissions() & anyExecute) != fs::perms::none;
}

std::string WithTrailingSlash(std::string directory) {
  // Adding a slash to the empty text would turn "no directory" into the root.
  if (!directory.empty() && directory.back() != '/')
    directory.push_back('/');
  return directory;
}

std::string FindOnPath(std::string_view program, std::string_view path) {
  while (!path.empty()) {
    // With "bin:/usr/bin" the first round skips "bin" as relative. The second finds no colon, and
    // substr with npos takes the whole rest, "/usr/bin".
    const std::size_t colon = path.find(':');
    const std::string_view entry = path.substr(0, colon);
    // The path is shortened before the tests below, so that a skipped entry cannot be met again
    // and the loop ends.
    path = colon == std::string_view::npos ? std::string_view{}
                                           : path.substr(colon + 1);
    // A relative entry depends on the current directory of the moment and
    // makes no stable default.
    if (entry.empty() || entry.front() != '/')
      continue;
    if (IsExecutableFile(fs::path(entry) / program))
      return WithTrailingSlash(std::string(entry));
  }
  return {};
}

RendererDirectoryDefaults DefaultRendererDirectories() {
  RendererDirectoryDefaults defaults;
  const char *path = std::getenv("PATH");
  // An unset PATH is searched as an empty one, which finds nothing and leads to the fallback.
  defaults.executableDirectory = FindOnPath("povray", path ? path : "");
  if (defaults.executableDirectory.empty())
    defaults.executableDirectory = kFallbackExecutableDirectory;
  defaults.includeDirectory = IncludeDirectoryDefault();
  // These two are only named here, not created or checked.
  const fs::path data = platform::DataDirectory();
  defaults.imagesDirectory = WithTrailingSlash((data / "images").string());
  defaults.scenesDirectory = WithTrailingSlash((data / "scenes").string());
  return defaults;
}

} // namespace tav
