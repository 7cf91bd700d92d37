#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace tav::platform {

// How a file write ended. On failure the reason is the system's text for
// it ("No space left on device", "Permission denied", "File name too long")
// or why the target was refused.
struct SafeWriteResult {
  bool written = false;
  std::string path;
  std::string reason;

  explicit operator bool() const { return written; }
  // "Could not write this file: <path>" with the reason on a second line,
  // as the file errors of the program show it.
  std::string Message() const;
};

// Writes a whole file so that its old contents survive any failure: the
// bytes go to a private temporary file beside the target, are flushed to
// the disk and only then renamed over the target; on failure the temporary
// file is removed and the target is untouched.
// - A symbolic link is written through: its final target is replaced and
//   the link stays.
// - A target that exists but is not a regular file (a directory, a device,
//   a FIFO) or that the user may not write (a read-only file) is refused.
// - The new file keeps the permission bits of the file it replaces; a new
//   file gets 0666 less the umask.
// - Temporary files of the same target that an interrupted earlier write
//   left behind are removed.
SafeWriteResult SafeWrite(const std::filesystem::path &path,
                          std::span<const std::uint8_t> bytes);
SafeWriteResult SafeWrite(const std::filesystem::path &path,
                          std::string_view text);
// The same for text that a writer puts into a stream; it is collected in
// memory and written as a whole.
SafeWriteResult
SafeWriteStream(const std::filesystem::path &path,
                const std::function<void(std::ostream &)> &write);

// The start of the names of the temporary files of a target with this file
// name: short enough that the longest file name a directory holds still
// leaves room for it, and the same on every write so that leftovers can be
// recognised.
std::string SafeWriteTemporaryPrefix(std::string_view fileName);

// While an object lives, every write of a temporary file stops after the
// given number of bytes with the error (ENOSPC, EIO). For tests.
class ScopedWriteFault {
public:
  explicit ScopedWriteFault(int error, std::size_t bytesBefore = 0);
  ~ScopedWriteFault();
  ScopedWriteFault(const ScopedWriteFault &) = delete;
  ScopedWriteFault &operator=(const ScopedWriteFault &) = delete;
};

} // namespace tav::platform
