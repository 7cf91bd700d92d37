/*
 * Works out where the program and the user's own files live, as text ending in '/' so that file
 * names can be appended directly. Only EnsureDirectory changes the disk.
 */
#include "document/program_directories.h"

#include <filesystem>
#include <system_error>

#include "platform/user_directories.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

std::string WithSlash(std::string directory) {
  if (directory.empty() || directory.back() != '/')
    directory.push_back('/');
  return directory;
}

} // namespace

std::string ProgramDirectoryOf(std::string_view executablePath) {
  // "/usr/local/bin/tav" has its last slash at 14, so the first 15 characters are kept:
  // "/usr/local/bin/".
  const std::size_t slash = executablePath.rfind('/');
  if (slash == std::string_view::npos)
    return "./";
  // Keeps the root's own slash for an executable directly in "/".
  return std::string(executablePath.substr(0, slash + 1));
}

std::string RunningExecutablePath() {
  std::error_code error;
  // On Linux this link names the running executable. The error_code form turns a failure into the
  // empty text instead of an exception.
  const fs::path path = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string UserScenesDirectory() {
  return WithSlash((platform::DataDirectory() / "scenes").string());
}

std::string UserLibraryDirectory() {
  return WithSlash((platform::DataDirectory() / "library").string());
}

bool EnsureDirectory(const std::string &directory) {
  std::error_code error;
  // The outcome of this call is not what counts: a directory that was already there gives true, a
  // plain file of that name false.
  fs::create_directories(directory, error);
  return fs::is_directory(directory, error);
}

} // namespace tav
