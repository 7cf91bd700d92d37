#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tav::platform {

// What a file of one kind may be: at most maxBytes bytes, and, when a
// signature is given, starting with it. kind names the file in the message
// that refuses a larger one ("a scene file").
struct SafeReadRules {
  std::uint64_t maxBytes = 0;
  std::string_view kind;
  std::string_view signature;
};

// The buffer of a file being read: its growth leaves the new bytes
// uninitialised, as the read writes over them at once.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
  template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U> &) noexcept {}
  template <class U> void construct(U *p) noexcept {
    ::new (static_cast<void *>(p)) U;
  }
  template <class U, class... Args> void construct(U *p, Args &&...args) {
    ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
  }
};
using ReadBytes =
    std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

enum class SafeReadFailure {
  kNone,
  kOpen,           // the file could not be opened (missing, not permitted)
  kNotRegular,     // a directory, a device, a FIFO, a socket
  kTooLarge,       // more bytes than its kind may hold
  kWrongSignature, // it does not start with the signature of its kind
  kRead,           // the system failed while reading, or memory ran out
};

// How a file read ended. On failure the reason is the system's text for it
// ("No such file or directory", "Is a directory") or why the file was
// refused.
struct SafeReadResult {
  SafeReadFailure failure = SafeReadFailure::kNone;
  std::string path;
  std::string reason;
  // The whole file; after a wrong signature the bytes read before the
  // check (never more than the signature's length).
  ReadBytes bytes;

  explicit operator bool() const { return failure == SafeReadFailure::kNone; }
  std::span<const std::uint8_t> Bytes() const { return bytes; }
  std::string_view Text() const {
    return {reinterpret_cast<const char *>(bytes.data()), bytes.size()};
  }
  // "Could not open this file: <path>" (or "Could not read this file:" for
  // a regular file that was opened) with the reason on a second line, as the
  // file errors of the program show it; the command line puts ": " between.
  std::string Message(std::string_view separator = "\n\r") const;
};

// Reads a whole file without ever waiting for a writer or taking more than
// its kind may hold: the file is opened without blocking (a FIFO opens at
// once), and anything but a regular file is refused before a byte is read;
// so is a file larger than rules.maxBytes, also one that grows beyond it
// while it is read. The signature is compared as soon as its bytes are in,
// and the rest is not read when it differs. Symbolic links are followed.
SafeReadResult SafeRead(const std::filesystem::path &path,
                        const SafeReadRules &rules);

// The same file checks for a reader that takes its file as a stream, a
// piece at a time (a large mesh is never held as a whole): the stream reads
// the opened file directly and ends at rules.maxBytes. It can tell where it
// stands and how large the file is (seekg, tellg). The signature of the
// rules is not checked: the reader checks what it reads.
class SafeReadStream : public std::istream {
public:
  SafeReadStream(const std::filesystem::path &path, const SafeReadRules &rules);
  ~SafeReadStream() override;
  SafeReadStream(const SafeReadStream &) = delete;
  SafeReadStream &operator=(const SafeReadStream &) = delete;

  // Whether the file was opened and everything read from it so far came
  // in whole; a file refused at the start leaves the stream bad. The bytes
  // stay empty.
  const SafeReadResult &Status() const;

private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

// A byte count as the messages show it: whole KiB, MiB or GiB as such.
std::string ByteCountText(std::uint64_t bytes);

} // namespace tav::platform
