#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tav::test {

// The kinds of file a reader may be given in place of the file it expects.
enum class HostileKind {
  kRegular,    // the expected file
  kFifo,       // nobody ever writes into it
  kDeviceLink, // a link to /dev/zero, which never ends
  kDirectory,
  kOversized, // starts as the expected file, one byte beyond its limit
};

inline constexpr HostileKind kHostileKinds[] = {
    HostileKind::kRegular, HostileKind::kFifo, HostileKind::kDeviceLink,
    HostileKind::kDirectory, HostileKind::kOversized};

inline const char *HostileKindName(HostileKind kind) {
  switch (kind) {
  case HostileKind::kRegular:
    return "regular file";
  case HostileKind::kFifo:
    return "FIFO";
  case HostileKind::kDeviceLink:
    return "link to /dev/zero";
  case HostileKind::kDirectory:
    return "directory";
  case HostileKind::kOversized:
    return "oversized file";
  }
  return "?";
}

// Puts a file of the kind at path: the content for a regular file, the
// content followed by zeros up to maxBytes + 1 for an oversized one (a
// sparse file, however large the limit).
inline void MakeHostileFile(const std::filesystem::path &path, HostileKind kind,
                            std::string_view content, std::uint64_t maxBytes) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::remove_all(path, ignored);
  switch (kind) {
  case HostileKind::kRegular:
  case HostileKind::kOversized:
    std::ofstream(path, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
    if (kind == HostileKind::kOversized)
      fs::resize_file(path, maxBytes + 1);
    return;
  case HostileKind::kFifo:
    ::mkfifo(path.c_str(), 0600);
    return;
  case HostileKind::kDeviceLink:
    fs::create_symlink("/dev/zero", path);
    return;
  case HostileKind::kDirectory:
    fs::create_directory(path);
    return;
  }
}

} // namespace tav::test
