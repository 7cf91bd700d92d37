#include "persistence/scene_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/scene.h"
#include "persistence/scene_writer.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace tav {

namespace {

constexpr std::string_view kErrorCaption = "Error";

void ShowError(std::string_view text) {
  platform::MessageBox(platform::MainWindow(), text, kErrorCaption,
                       platform::MbOk | platform::MbIconExclamation);
}

// Reads what remains of a stream in large blocks.
bool ReadAll(std::istream &in, std::vector<std::uint8_t> &bytes) {
  constexpr std::size_t kBlock = 1 << 20;
  std::size_t size = 0;
  while (in) {
    bytes.resize(size + kBlock);
    in.read(reinterpret_cast<char *>(bytes.data() + size), kBlock);
    size += static_cast<std::size_t>(in.gcount());
  }
  bytes.resize(size);
  return !in.bad();
}

// A file descriptor closed on every path.
class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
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

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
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

// The mode open() gives a new file: 0666 less the process's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The whole file beside the target under a fresh name, flushed, then moved
// over the target.
bool ReplaceFile(const std::filesystem::path &path,
                 std::span<const std::uint8_t> bytes) {
  const std::filesystem::path directory =
      path.has_parent_path() ? path.parent_path() : ".";
  std::string temporary =
      (directory / ("." + path.filename().string() + ".XXXXXX")).string();
  FileDescriptor fd(::mkstemp(temporary.data()));
  if (fd.Get() < 0)
    return false;
  const auto discard = [&temporary] { ::unlink(temporary.c_str()); };
  // mkstemp makes the file private; a scene file gets the mode of the file
  // it replaces, or that of any new file.
  struct stat old {};
  const mode_t mode =
      ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  if (!WriteFully(fd.Get(), bytes) || ::fchmod(fd.Get(), mode) != 0 ||
      ::fsync(fd.Get()) != 0 || !fd.Close()) {
    discard();
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    discard();
    return false;
  }
  return true;
}

} // namespace

bool HasSceneSignature(std::span<const std::uint8_t> bytes) {
  SceneReader in(bytes);
  return in.MatchSignature(kSceneSignature);
}

void ReportSceneReadProblem(SceneReadProblem problem,
                            std::string_view fileName) {
  switch (problem) {
  case SceneReadProblem::kNone:
    return;
  case SceneReadProblem::kUnknownObject:
    ShowError("Unknown object");
    return;
  case SceneReadProblem::kAbstractObject:
    ShowError("Abstract Base Class in file ??");
    return;
  case SceneReadProblem::kDamaged:
    ShowError("The scene file " + std::string(fileName) +
              " is damaged; only the objects before the damage were read.");
    return;
  }
}

SceneLoadResult LoadScene(std::span<const std::uint8_t> bytes,
                          std::string_view fileName) {
  SceneLoadResult result;
  result.signatureValid = HasSceneSignature(bytes);
  SceneReader in(bytes);
  result.scene = std::make_unique<Scene>(in);
  result.problem = in.Problem();
  ReportSceneReadProblem(result.problem, fileName);
  return result;
}

SceneLoadResult LoadScene(std::istream &in, std::string_view fileName) {
  std::vector<std::uint8_t> bytes;
  // A stream that breaks off reads as a file that ends there.
  ReadAll(in, bytes);
  return LoadScene(std::span<const std::uint8_t>(bytes), fileName);
}

std::optional<SceneLoadResult>
LoadSceneFile(const std::filesystem::path &path) {
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (file == nullptr)
    return std::nullopt;
  std::vector<std::uint8_t> bytes;
  constexpr std::size_t kBlock = 1 << 20;
  std::size_t size = 0;
  for (;;) {
    bytes.resize(size + kBlock);
    const std::size_t got = std::fread(bytes.data() + size, 1, kBlock, file);
    size += got;
    if (got < kBlock)
      break;
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed)
    return std::nullopt;
  bytes.resize(size);
  return LoadScene(std::span<const std::uint8_t>(bytes),
                   path.filename().string());
}

std::optional<std::vector<std::uint8_t>> SceneFileBytes(const Scene &scene,
                                                        std::string &refusal) {
  SceneWriter out;
  scene.Write(out);
  if (out.Refused()) {
    refusal = out.Refusal();
    return std::nullopt;
  }
  return out.TakeBytes();
}

bool SaveScene(const Scene &scene, std::ostream &out, std::string &error) {
  std::optional<std::vector<std::uint8_t>> bytes = SceneFileBytes(scene, error);
  if (!bytes)
    return false;
  out.write(reinterpret_cast<const char *>(bytes->data()),
            static_cast<std::streamsize>(bytes->size()));
  out.flush();
  if (!out) {
    error = "The scene file could not be written.";
    return false;
  }
  return true;
}

bool SaveSceneFile(const Scene &scene, const std::filesystem::path &path) {
  std::string refusal;
  std::optional<std::vector<std::uint8_t>> bytes =
      SceneFileBytes(scene, refusal);
  if (!bytes) {
    ShowError(refusal + "\n\rThe scene was not saved.");
    return false;
  }
  if (!ReplaceFile(path, *bytes)) {
    ShowError("Could not write this file: " + path.string());
    return false;
  }
  return true;
}

} // namespace tav
