#include "document/private_temporary_file.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <unistd.h>

namespace tav {

namespace fs = std::filesystem;

fs::path CacheDirectory() {
  if (const char *value = std::getenv("XDG_CACHE_HOME"); value && *value)
    return fs::path(value) / "tav";
  const char *home = std::getenv("HOME");
  return fs::path((home && *home) ? home : ".") / ".cache" / "tav";
}

PrivateTemporaryFile::PrivateTemporaryFile(const fs::path &directory) {
  std::error_code error;
  if (fs::create_directories(directory, error))
    fs::permissions(directory, fs::perms::owner_all, error);
  if (!fs::is_directory(directory, error))
    return;
  // mkstemp creates the file exclusively with mode 0600, so no other user
  // can have placed or opened it.
  std::string pattern = (directory / "tav.tmp.XXXXXX").string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0)
    return;
  close(fd);
  path_ = pattern;
}

PrivateTemporaryFile::~PrivateTemporaryFile() {
  if (path_.empty())
    return;
  std::error_code ignored;
  fs::remove(path_, ignored);
}

PrivateTemporaryDirectory::PrivateTemporaryDirectory() {
  std::error_code error;
  // mkdtemp makes the directory with mode 0700.
  std::string pattern =
      (fs::temp_directory_path(error) / "tav-render-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr)
    path_ = pattern;
}

PrivateTemporaryDirectory::~PrivateTemporaryDirectory() {
  if (path_.empty())
    return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

} // namespace tav
