#pragma once

#include <filesystem>

namespace tav::test {

// Points TAV_CONFIG_DIR, TAV_DATA_DIR and XDG_CACHE_HOME at a fresh
// temporary directory for their lifetime and removes the directory afterwards.
class TempEnvironment {
public:
  TempEnvironment();
  ~TempEnvironment();
  TempEnvironment(const TempEnvironment &) = delete;
  TempEnvironment &operator=(const TempEnvironment &) = delete;

  const std::filesystem::path &Root() const { return root_; }

private:
  std::filesystem::path root_;
};

// A fresh empty directory below the system's temporary directory.
std::filesystem::path MakeTempDirectory();

} // namespace tav::test
