#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "support/temp_environment.h"

namespace tav::test {

// Points XDG_CACHE_HOME at a fresh directory for its lifetime, so that scans
// never touch the user's own cache.
class ScopedCacheHome {
public:
  ScopedCacheHome() : root_(MakeTempDirectory()) {
    if (const char *value = std::getenv("XDG_CACHE_HOME"))
      previous_ = value;
    setenv("XDG_CACHE_HOME", root_.c_str(), 1);
  }
  ~ScopedCacheHome() {
    if (previous_)
      setenv("XDG_CACHE_HOME", previous_->c_str(), 1);
    else
      unsetenv("XDG_CACHE_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScopedCacheHome(const ScopedCacheHome &) = delete;
  ScopedCacheHome &operator=(const ScopedCacheHome &) = delete;

  // The directory the program's own cache files go to.
  std::filesystem::path TavCache() const { return root_ / "tav"; }

private:
  std::filesystem::path root_;
  std::optional<std::string> previous_;
};

} // namespace tav::test
