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

} // namespace tav
