#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace tav::test {

// Points TAV_CONFIG_DIR, TAV_DATA_DIR and XDG_CACHE_HOME at a fresh
// temporary directory for their lifetime, then gives them their old values
// back (so that one can live inside another) and removes the directory.
class TempEnvironment {
public:
  TempEnvironment();
  ~TempEnvironment();
  TempEnvironment(const TempEnvironment &) = delete;
  TempEnvironment &operator=(const TempEnvironment &) = delete;

  const std::filesystem::path &Root() const { return root_; }

private:
  std::filesystem::path root_;
  std::array<std::optional<std::string>, 3> previous_;
};

// A fresh empty directory below the system's temporary directory.
std::filesystem::path MakeTempDirectory();

} // namespace tav::test
