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

namespace {

constexpr const char *kVariables[] = {"TAV_CONFIG_DIR", "TAV_DATA_DIR",
                                      "XDG_CACHE_HOME"};
constexpr const char *kFolders[] = {"config", "data", "cache"};

} // namespace

TempEnvironment::TempEnvironment() : root_(MakeTempDirectory()) {
  for (std::size_t i = 0; i < previous_.size(); ++i) {
    if (const char *value = std::getenv(kVariables[i]))
      previous_[i] = value;
    std::filesystem::create_directories(root_ / kFolders[i]);
    setenv(kVariables[i], (root_ / kFolders[i]).c_str(), 1);
  }
}

TempEnvironment::~TempEnvironment() {
  for (std::size_t i = 0; i < previous_.size(); ++i) {
    if (previous_[i])
      setenv(kVariables[i], previous_[i]->c_str(), 1);
    else
      unsetenv(kVariables[i]);
  }
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

} // namespace tav::test
