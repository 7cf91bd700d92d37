#pragma once

#include <filesystem>

namespace tav {

// Where TAV keeps files it can rebuild: $XDG_CACHE_HOME/tav, else
// ~/.cache/tav.
std::filesystem::path CacheDirectory();

// A new file with a unique name in the cache directory, readable and
// writable by the user alone, removed when the object goes. Path() is empty
// when the file could not be created.
class PrivateTemporaryFile {
public:
  explicit PrivateTemporaryFile(
      const std::filesystem::path &directory = CacheDirectory());
  ~PrivateTemporaryFile();
  PrivateTemporaryFile(const PrivateTemporaryFile &) = delete;
  PrivateTemporaryFile &operator=(const PrivateTemporaryFile &) = delete;

  const std::filesystem::path &Path() const { return path_; }

private:
  std::filesystem::path path_;
};

// A new directory "tav-render-XXXXXX" in the system's temporary directory,
// open to the user alone, removed with everything in it when the object
// goes. Path() is empty when it could not be made. Renders that need files
// of their own run in one, never in the program's working directory.
class PrivateTemporaryDirectory {
public:
  PrivateTemporaryDirectory();
  ~PrivateTemporaryDirectory();
  PrivateTemporaryDirectory(const PrivateTemporaryDirectory &) = delete;
  PrivateTemporaryDirectory &
  operator=(const PrivateTemporaryDirectory &) = delete;

  bool Made() const { return !path_.empty(); }
  const std::filesystem::path &Path() const { return path_; }

private:
  std::filesystem::path path_;
};

} // namespace tav
