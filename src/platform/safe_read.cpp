#include "platform/safe_read.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav::platform {
namespace {

namespace fs = std::filesystem;

// A file descriptor closed on every path.
class FileDescriptor {
public:
  FileDescriptor() = default;
  ~FileDescriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  FileDescriptor(const FileDescriptor &) = delete;
  FileDescriptor &operator=(const FileDescriptor &) = delete;
  void Reset(int fd) { fd_ = fd; }
  int Get() const { return fd_; }

private:
  int fd_ = -1;
};

void Fail(SafeReadResult &result, SafeReadFailure failure, std::string reason) {
  result.failure = failure;
  result.reason = std::move(reason);
}

std::string TooLargeReason(const SafeReadRules &rules) {
  return "It is larger than " + ByteCountText(rules.maxBytes) + ", the most " +
         (rules.kind.empty() ? std::string("a file of its kind")
                             : std::string(rules.kind)) +
         " may hold.";
}

// Opens the file for reading and checks what it is before anything is read:
// false, with the failure in result, when it must not be read. size is the
// size the system gives.
bool OpenChecked(const fs::path &path, const SafeReadRules &rules,
                 FileDescriptor &fd, std::uint64_t &size,
                 SafeReadResult &result) {
  result.path = path.string();
  // Without O_NONBLOCK the open of a FIFO waits for a writer.
  fd.Reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) {
    Fail(result, SafeReadFailure::kOpen, std::strerror(errno));
    return false;
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) {
    Fail(result, SafeReadFailure::kRead, std::strerror(errno));
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    Fail(result, SafeReadFailure::kNotRegular, std::strerror(EISDIR));
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    Fail(result, SafeReadFailure::kNotRegular, "It is not a regular file.");
    return false;
  }
  size = static_cast<std::uint64_t>(st.st_size);
  if (size > rules.maxBytes) {
    Fail(result, SafeReadFailure::kTooLarge, TooLargeReason(rules));
    return false;
  }
  // A regular file never blocks; the flag only mattered for the open.
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags >= 0)
    ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
  return true;
}

// One read(), repeated when a signal broke it off: the bytes read, 0 at
// the end, -1 on an error (in errno).
ssize_t ReadOnce(int fd, void *data, std::size_t n) {
  for (;;) {
    const ssize_t got = ::read(fd, data, n);
    if (got >= 0 || errno != EINTR)
      return got;
  }
}

constexpr std::size_t kGrowth = std::size_t{1} << 20;

} // namespace

std::string ByteCountText(std::uint64_t bytes) {
  static constexpr struct {
    int shift;
    const char *unit;
  } kUnits[] = {{30, " GiB"}, {20, " MiB"}, {10, " KiB"}};
  for (const auto &unit : kUnits) {
    const std::uint64_t one = std::uint64_t{1} << unit.shift;
    if (bytes >= one && bytes % one == 0)
      return std::to_string(bytes / one) + unit.unit;
  }
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string SafeReadResult::Message(std::string_view separator) const {
  // A file that is no regular file cannot be opened as a file.
  std::string text = failure == SafeReadFailure::kOpen ||
                             failure == SafeReadFailure::kNotRegular
                         ? "Could not open this file: "
                         : "Could not read this file: ";
  text += path;
  if (!reason.empty())
    text.append(separator).append(reason);
  return text;
}

SafeReadResult SafeRead(const fs::path &path, const SafeReadRules &rules) {
  SafeReadResult result;
  FileDescriptor fd;
  std::uint64_t size = 0;
  if (!OpenChecked(path, rules, fd, size, result))
    return result;
  ReadBytes &bytes = result.bytes;
  // Room for the file and one byte more, so that one read sees its end; a
  // file that grows is read on until the limit.
  const std::uint64_t most = rules.maxBytes + 1;
  std::size_t room = static_cast<std::size_t>(std::min(size + 1, most));
  std::size_t have = 0;
  bool atEnd = false;
  // Reads until the buffer holds upTo bytes or the file ends.
  const auto fill = [&](std::size_t upTo) {
    while (have < upTo && !atEnd) {
      const ssize_t got = ReadOnce(fd.Get(), bytes.data() + have, upTo - have);
      if (got < 0)
        return false;
      atEnd = got == 0;
      have += static_cast<std::size_t>(got);
    }
    return true;
  };
  try {
    bytes.resize(room);
    const std::string_view signature = rules.signature;
    if (!signature.empty()) {
      if (!fill(std::min(signature.size(), room))) {
        Fail(result, SafeReadFailure::kRead, std::strerror(errno));
        bytes.clear();
        return result;
      }
      if (have < signature.size() ||
          std::memcmp(bytes.data(), signature.data(), signature.size()) != 0) {
        bytes.resize(have);
        Fail(result, SafeReadFailure::kWrongSignature,
             "It is not " +
                 (rules.kind.empty() ? std::string("a file of its kind")
                                     : std::string(rules.kind)) +
                 ".");
        return result;
      }
    }
    for (;;) {
      if (!fill(room)) {
        Fail(result, SafeReadFailure::kRead, std::strerror(errno));
        bytes.clear();
        return result;
      }
      if (atEnd)
        break;
      if (room >= most) {
        Fail(result, SafeReadFailure::kTooLarge, TooLargeReason(rules));
        bytes.clear();
        return result;
      }
      room = static_cast<std::size_t>(
          std::min<std::uint64_t>(room + std::max(room, kGrowth), most));
      bytes.resize(room);
    }
    bytes.resize(have);
  } catch (const std::bad_alloc &) {
    bytes.clear();
    bytes.shrink_to_fit();
    Fail(result, SafeReadFailure::kRead, std::strerror(ENOMEM));
  }
  return result;
}

// Reads the opened file directly: large reads go straight into the
// reader's memory, small ones through a buffer of its own.
class SafeReadStream::Buffer : public std::streambuf {
public:
  Buffer(const fs::path &path, const SafeReadRules &rules)
      : maxBytes_(rules.maxBytes), tooLarge_(TooLargeReason(rules)) {
    std::uint64_t size = 0;
    opened_ = OpenChecked(path, rules, fd_, size, status_);
  }
  bool Opened() const { return opened_; }
  const SafeReadResult &Status() const { return status_; }

protected:
  int_type underflow() override {
    if (gptr() < egptr())
      return traits_type::to_int_type(*gptr());
    const std::size_t got = ReadAtMost(buffer_, sizeof buffer_);
    if (got == 0)
      return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(*gptr());
  }

  std::streamsize xsgetn(char *s, std::streamsize n) override {
    std::streamsize done = 0;
    if (const std::streamsize buffered = egptr() - gptr(); buffered > 0) {
      done = std::min(buffered, n);
      std::memcpy(s, gptr(), static_cast<std::size_t>(done));
      gbump(static_cast<int>(done));
    }
    while (done < n) {
      const std::size_t got =
          ReadAtMost(s + done, static_cast<std::size_t>(n - done));
      if (got == 0)
        break;
      done += static_cast<std::streamsize>(got);
    }
    return done;
  }

  pos_type seekoff(off_type off, std::ios::seekdir dir,
                   std::ios::openmode which) override {
    const pos_type failed(off_type(-1));
    if (!opened_ || !(which & std::ios::in))
      return failed;
    const off_type here = static_cast<off_type>(position_) - (egptr() - gptr());
    // Telling where the stream stands moves nothing.
    if (dir == std::ios::cur && off == 0)
      return pos_type(here);
    off_type base = 0;
    if (dir == std::ios::cur) {
      base = here;
    } else if (dir == std::ios::end) {
      struct stat st {};
      if (::fstat(fd_.Get(), &st) != 0)
        return failed;
      base = static_cast<off_type>(st.st_size);
    }
    const off_type target = base + off;
    if (target < 0 || ::lseek(fd_.Get(), target, SEEK_SET) < 0)
      return failed;
    position_ = static_cast<std::uint64_t>(target);
    setg(buffer_, buffer_, buffer_);
    return pos_type(target);
  }

  pos_type seekpos(pos_type pos, std::ios::openmode which) override {
    return seekoff(off_type(pos), std::ios::beg, which);
  }

private:
  // Reads at most n bytes where the file stands, never beyond the limit: 0
  // at the end, after a failure (kept in the status) and at the limit,
  // where a file that goes on is too large.
  std::size_t ReadAtMost(char *s, std::size_t n) {
    if (!opened_ || status_.failure != SafeReadFailure::kNone)
      return 0;
    if (position_ >= maxBytes_) {
      char probe;
      const ssize_t more = ReadOnce(fd_.Get(), &probe, 1);
      if (more > 0)
        Fail(status_, SafeReadFailure::kTooLarge, tooLarge_);
      else if (more < 0)
        Fail(status_, SafeReadFailure::kRead, std::strerror(errno));
      return 0;
    }
    n = static_cast<std::size_t>(
        std::min<std::uint64_t>(n, maxBytes_ - position_));
    const ssize_t got = ReadOnce(fd_.Get(), s, n);
    if (got < 0) {
      Fail(status_, SafeReadFailure::kRead, std::strerror(errno));
      return 0;
    }
    position_ += static_cast<std::uint64_t>(got);
    return static_cast<std::size_t>(got);
  }

  std::uint64_t maxBytes_;
  std::string tooLarge_;
  FileDescriptor fd_;
  bool opened_ = false;
  SafeReadResult status_;
  // The file offset of the next read.
  std::uint64_t position_ = 0;
  char buffer_[std::size_t{64} << 10];
};

SafeReadStream::SafeReadStream(const fs::path &path, const SafeReadRules &rules)
    : std::istream(nullptr), buffer_(std::make_unique<Buffer>(path, rules)) {
  rdbuf(buffer_.get());
  if (!buffer_->Opened())
    setstate(std::ios::badbit);
}

SafeReadStream::~SafeReadStream() = default;

const SafeReadResult &SafeReadStream::Status() const {
  return buffer_->Status();
}

} // namespace tav::platform
