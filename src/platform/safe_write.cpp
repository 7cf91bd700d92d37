#include "platform/safe_write.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav::platform {
namespace {

namespace fs = std::filesystem;

// Links followed before a path counts as a loop, as the system counts.
constexpr int kMaxLinks = 40;
// Bytes of the target's name kept in the temporary name; mkstemp adds six.
constexpr std::size_t kNameBytesKept = 32;
constexpr std::size_t kRandomBytes = 6;

struct WriteFault {
  bool active = false;
  int error = 0;
  std::size_t bytesBefore = 0;
};
WriteFault &Fault() {
  static WriteFault fault;
  return fault;
}

SafeWriteResult Failed(const fs::path &path, std::string reason) {
  return {false, path.string(), std::move(reason)};
}

SafeWriteResult FailedWithErrno(const fs::path &path, int error) {
  return Failed(path, std::strerror(error));
}

// A file descriptor closed on every path.
class FileDescriptor {
public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor &) = delete;
  FileDescriptor &operator=(const FileDescriptor &) = delete;
  int Get() const { return fd_; }
  bool Close() {
    if (fd_ < 0)
      return true;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

private:
  int fd_;
};

// The file a path finally names, its symbolic links followed; st holds its
// status, or st_mode 0 when nothing is there yet. Nothing, with the error
// in errno, when the path cannot be looked at.
std::optional<fs::path> FinalTarget(fs::path path, struct stat &st) {
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT)
        return std::nullopt;
      st = {};
      return path;
    }
    if (!S_ISLNK(st.st_mode))
      return path;
    // Some file systems report no size for their links.
    std::string link(std::max<std::size_t>(st.st_size, 255) + 1, '\0');
    for (;;) {
      const ssize_t size = ::readlink(path.c_str(), link.data(), link.size());
      if (size < 0)
        return std::nullopt;
      if (static_cast<std::size_t>(size) < link.size()) {
        link.resize(static_cast<std::size_t>(size));
        break;
      }
      link.resize(link.size() * 2);
    }
    const fs::path next(link);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  errno = ELOOP;
  return std::nullopt;
}

// Why an existing target must not be replaced, or nothing.
std::optional<std::string> Refusal(const fs::path &target,
                                   const struct stat &st) {
  if (st.st_mode == 0)
    return std::nullopt;
  if (S_ISDIR(st.st_mode))
    return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode))
    return "It is not a regular file.";
  // The administrator may write anything; a file without any write bit is
  // still read-only for this program.
  if ((st.st_mode & 0222) == 0)
    return std::strerror(EACCES);
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    return std::strerror(errno);
  return std::nullopt;
}

// The mode open() gives a new file: 0666 less the process's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  const WriteFault &fault = Fault();
  if (fault.active && bytes.size() > fault.bytesBefore) {
    // As a full disk does: part of the data, then the error.
    WriteAll(fd, bytes.first(fault.bytesBefore));
    errno = fault.error;
    return false;
  }
  return WriteAll(fd, bytes);
}

bool IsLeftover(std::string_view name, std::string_view prefix) {
  return name.size() == prefix.size() + kRandomBytes &&
         name.starts_with(prefix);
}

// Removes the temporary files of this target that an interrupted write left
// in the directory. A write in progress holds a lock on its file, so only
// files nobody writes any more go.
void RemoveLeftovers(const fs::path &directory, std::string_view prefix) {
  DIR *dir = ::opendir(directory.c_str());
  if (dir == nullptr)
    return;
  const int dirFd = ::dirfd(dir);
  while (const dirent *entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!IsLeftover(name, prefix))
      continue;
    FileDescriptor fd(::openat(dirFd, entry->d_name,
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
      continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// Makes the rename itself durable. The new file is already in place, so a
// failure here is not reported.
void SyncDirectory(const fs::path &directory) {
  FileDescriptor fd(
      ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0)
    ::fsync(fd.Get());
}

} // namespace

std::string SafeWriteResult::Message() const {
  std::string text = "Could not write this file: " + path;
  if (!reason.empty())
    text += "\n\r" + reason;
  return text;
}

std::string SafeWriteTemporaryPrefix(std::string_view fileName) {
  // The name's start makes the file recognisable to the user, a hash of the
  // whole name tells targets with the same start apart.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : fileName)
    hash = (hash ^ c) * 16777619u;
  std::size_t kept = std::min(fileName.size(), kNameBytesKept);
  // Never cut a character of several bytes in two.
  while (kept > 0 && kept < fileName.size() &&
         (static_cast<unsigned char>(fileName[kept]) & 0xC0) == 0x80)
    --kept;
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", hash);
  return "." + std::string(fileName.substr(0, kept)) + "~" + digits + ".";
}

SafeWriteResult SafeWrite(const fs::path &path,
                          std::span<const std::uint8_t> bytes) {
  struct stat st {};
  const std::optional<fs::path> target = FinalTarget(path, st);
  if (!target)
    return FailedWithErrno(path, errno);
  if (std::optional<std::string> refusal = Refusal(*target, st))
    return Failed(path, std::move(*refusal));
  const mode_t mode = st.st_mode != 0 ? (st.st_mode & 07777) : NewFileMode();

  const fs::path directory =
      target->has_parent_path() ? target->parent_path() : fs::path(".");
  const std::string prefix =
      SafeWriteTemporaryPrefix(target->filename().string());
  RemoveLeftovers(directory, prefix);

  std::string temporary =
      (directory / (prefix + std::string(kRandomBytes, 'X'))).string();
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.Get() < 0)
    return FailedWithErrno(path, errno);
  // The lock tells a concurrent write that this file is not a leftover.
  ::flock(fd.Get(), LOCK_EX);
  const auto discard = [&](int error) {
    ::unlink(temporary.c_str());
    return FailedWithErrno(path, error);
  };
  // The replaced file keeps its owner and group where the system lets us
  // give them (always for the administrator).
  if (st.st_mode != 0 &&
      (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(fd.Get(), st.st_uid, st.st_gid) != 0) {
    // Not permitted: the new file is ours, as any file we create.
  }
  if (!WriteFully(fd.Get(), bytes) || ::fchmod(fd.Get(), mode) != 0 ||
      ::fsync(fd.Get()) != 0) {
    const int error = errno;
    fd.Close();
    return discard(error);
  }
  if (!fd.Close())
    return discard(errno);
  if (::rename(temporary.c_str(), target->c_str()) != 0)
    return discard(errno);
  SyncDirectory(directory);
  return {true, path.string(), {}};
}

SafeWriteResult SafeWrite(const fs::path &path, std::string_view text) {
  return SafeWrite(
      path,
      std::span<const std::uint8_t>(
          reinterpret_cast<const std::uint8_t *>(text.data()), text.size()));
}

SafeWriteResult
SafeWriteStream(const fs::path &path,
                const std::function<void(std::ostream &)> &write) {
  std::ostringstream text(std::ios::binary);
  write(text);
  if (!text)
    return FailedWithErrno(path, ENOMEM);
  return SafeWrite(path, std::move(text).str());
}

ScopedWriteFault::ScopedWriteFault(int error, std::size_t bytesBefore) {
  Fault() = {true, error, bytesBefore};
}

ScopedWriteFault::~ScopedWriteFault() { Fault() = {}; }

} // namespace tav::platform
