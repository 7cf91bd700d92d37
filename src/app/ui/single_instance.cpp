#include "app/ui/single_instance.h"

#include <QGuiApplication>
#include <QObject>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/ui/knock_reader.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tav {
namespace {

// A later start sends one of these and closes: "raise\n" alone, or
// "open\n" followed by the absolute path of the scene file to open.
constexpr std::string_view kRaise = "raise\n";
constexpr std::string_view kOpen = "open\n";
// A path longer than this is no path the system could open.
constexpr std::size_t kMaxKnock = 2 * PATH_MAX;

bool FillAddress(const std::string &path, sockaddr_un &address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR)
      continue;
    if (sent <= 0)
      return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// Whether someone accepts connections on the path; it is sent the message.
bool Knock(const std::string &path, std::string_view message) {
  sockaddr_un address;
  if (!FillAddress(path, address))
    return false;
  const int fd = NewSocket();
  if (fd < 0)
    return false;
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr *>(&address),
                sizeof address) == 0;
  if (connected)
    SendAll(fd, message);
  ::close(fd);
  return connected;
}

// A directory that belongs to the user alone: made with mode 0700 when
// missing, refused when it is a link, someone else's or open to others.
bool IsPrivateDirectory(const std::string &directory) {
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST)
    return false;
  struct stat info;
  return ::lstat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// The scene path a later start sent, or empty: whatever else a local
// program sends only brings the window to the front.
std::string ScenePathOfKnock(std::string_view received) {
  if (!received.starts_with(kOpen))
    return {};
  std::string path(received.substr(kOpen.size()));
  // Only an absolute path means the same file here as where it was named.
  if (path.empty() || path.front() != '/' ||
      path.find('\0') != std::string::npos)
    return {};
  return path;
}

} // namespace

std::string SingleInstance::DisplayKey(std::string_view platform,
                                       std::string_view display) {
  // One instance for each display a user's windows can show on: a second
  // start on another display (another X server, a forwarded one) starts a
  // program of its own there.
  std::string key(platform);
  if (!display.empty()) {
    key += '-';
    key += display;
  }
  if (key.size() > kMaxDisplayKey)
    key.resize(kMaxDisplayKey);
  for (char &c : key) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!plain)
      c = '_';
  }
  return key;
}

std::string SingleInstance::UserSocketPath() {
  const std::string platform = QGuiApplication::platformName().toStdString();
  const char *display = platform == "xcb"       ? std::getenv("DISPLAY")
                        : platform == "wayland" ? std::getenv("WAYLAND_DISPLAY")
                                                : nullptr;
  const std::string key =
      DisplayKey(platform, display != nullptr ? display : "");
  const char *runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime == '/') {
    struct stat info;
    if (::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::getuid())
      return std::string(runtime) + "/tav-instance-" + key;
  }
  const char *temporary = std::getenv("TMPDIR");
  const std::string base =
      temporary != nullptr && *temporary == '/' ? temporary : "/tmp";
  return base + "/tav-" + std::to_string(::getuid()) + "/instance-" + key;
}

SingleInstance::SingleInstance(std::string socketPath)
    : path_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
  notifier_.reset();
  knocks_.reset(); // closes the connections still being read
  pending_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
}

bool SingleInstance::NotifyRunningInstance(const std::string &scenePath) const {
  if (scenePath.empty())
    return Knock(path_, kRaise);
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(scenePath, error);
  if (error)
    absolute = scenePath;
  return Knock(path_, std::string(kOpen) + absolute.string());
}

bool SingleInstance::Listen(
    std::function<void(const std::string &)> onActivate) {
  if (fd_ >= 0)
    return true;
  onActivate_ = std::move(onActivate);
  sockaddr_un address;
  if (!FillAddress(path_, address))
    return false;
  const std::size_t slash = path_.rfind('/');
  const std::string directory =
      slash == std::string::npos ? std::string(".") : path_.substr(0, slash);
  // The user's runtime directory is private already; a directory of our own
  // below the temporary directory must be made private.
  const char *runtime = std::getenv("XDG_RUNTIME_DIR");
  if ((runtime == nullptr || directory != runtime) &&
      !IsPrivateDirectory(directory))
    return false;

  const int fd = NewSocket();
  if (fd < 0)
    return false;
  auto bindSocket = [&] {
    return ::bind(fd, reinterpret_cast<const sockaddr *>(&address),
                  sizeof address) == 0;
  };
  bool bound = bindSocket();
  // A socket left behind by a program that did not end cleanly: nobody
  // answers on it, so it can go.
  if (!bound && errno == EADDRINUSE && !Knock(path_, kRaise)) {
    ::unlink(path_.c_str());
    bound = bindSocket();
  }
  if (!bound || ::listen(fd, 8) != 0) {
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  fd_ = fd;
  knocks_ = std::make_unique<QObject>();
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated,
                   notifier_.get(), [this] { AcceptKnocks(); });
  return true;
}

void SingleInstance::AcceptKnocks() {
  for (;;) {
    const int client =
        ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED)
        continue;
      return;
    }
    // Whoever connects is a later start. Its message is read as it comes,
    // so a slow one holds up neither the windows nor the starts after it.
    if (pending_.size() >= kMaxPendingKnocks)
      pending_.front()->Drop();
    auto *reader = new KnockReader(
        client, kMaxKnock, deadline_,
        [this](KnockReader *done, std::optional<std::string> received) {
          KnockRead(done, received ? ScenePathOfKnock(*received) : "");
        },
        knocks_.get());
    pending_.push_back(reader);
    reader->Start();
  }
}

void SingleInstance::KnockRead(KnockReader *reader, const std::string &path) {
  pending_.erase(std::remove(pending_.begin(), pending_.end(), reader),
                 pending_.end());
  // From the event loop, outside the socket's handlers: opening the scene
  // may ask the user first.
  if (onActivate_)
    QMetaObject::invokeMethod(
        knocks_.get(), [this, path] { onActivate_(path); },
        Qt::QueuedConnection);
}

} // namespace tav
