#include "support/temp_environment.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tav::test {

std::filesystem::path MakeTempDirectory() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "tav-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a temporary directory");
  return pattern;
}

TempEnvironment::TempEnvironment() : root_(MakeTempDirectory()) {
  std::filesystem::create_directories(root_ / "config");
  std::filesystem::create_directories(root_ / "data");
  std::filesystem::create_directories(root_ / "cache");
  setenv("TAV_CONFIG_DIR", (root_ / "config").c_str(), 1);
  setenv("TAV_DATA_DIR", (root_ / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
}

TempEnvironment::~TempEnvironment() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

} // namespace tav::test
