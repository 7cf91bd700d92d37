/*
 * Compares two paths by the file they reach; a filesystem error gives false, not an exception.
 */
#include "platform/file_identity.h"

#include <system_error>

namespace tav::platform {

bool IsSameFile(const std::filesystem::path &a,
                const std::filesystem::path &b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace tav::platform
