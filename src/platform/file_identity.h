#pragma once

#include <filesystem>

namespace tav::platform {

// Whether the two paths name one existing file (the same device and inode),
// through symbolic links, hard links and different spellings alike. False
// when either does not exist.
bool IsSameFile(const std::filesystem::path &a, const std::filesystem::path &b);

} // namespace tav::platform
