#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QObject;
class QSocketNotifier;

namespace tav {

class KnockReader;

// One running modeller per user and display: the first start listens on a local
// (Unix-domain) socket in a directory only its user can enter; a later start
// finds it there, asks it to come to the front (and to open the scene file
// named on its command line) and ends.
class SingleInstance {
public:
  // The user's socket for the display the program shows on: in the user's
  // runtime directory when there is one, else in a private directory of the
  // user below the temporary directory.
  static std::string UserSocketPath();
  // The part of the socket's name that names the display: the window
  // system's name and its display's name, in letters, digits, '.', '-' and
  // '_' (for anything else), at most kMaxDisplayKey of them.
  static std::string DisplayKey(std::string_view platform,
                                std::string_view display);
  static constexpr std::size_t kMaxDisplayKey = 48;

  explicit SingleInstance(std::string socketPath = UserSocketPath());
  ~SingleInstance();
  SingleInstance(const SingleInstance &) = delete;
  SingleInstance &operator=(const SingleInstance &) = delete;

  // True when a running instance listens on the socket; it has then been
  // asked to come to the front and, with a scene path (made absolute here,
  // since the running instance has a directory of its own), to open it.
  bool NotifyRunningInstance(const std::string &scenePath = {}) const;

  // Listens on the socket (taking it over from a program that ended without
  // removing it); every later start calls onActivate from the event loop
  // with the absolute path of the scene it was given, or an empty one.
  // False when the socket cannot be made.
  bool Listen(std::function<void(const std::string &scenePath)> onActivate);
  bool IsListening() const { return fd_ >= 0; }

  // How long a later start may take to send its message and close; one that
  // takes longer is dropped and only brings the window to the front.
  static constexpr std::chrono::milliseconds kKnockDeadline{2000};
  void SetKnockDeadline(std::chrono::milliseconds deadline) {
    deadline_ = deadline;
  }
  // At most this many starts are read at once; when one more comes, the one
  // waited for longest is dropped.
  static constexpr std::size_t kMaxPendingKnocks = 64;

  const std::string &SocketPath() const { return path_; }

private:
  void AcceptKnocks();
  void KnockRead(KnockReader *reader, const std::string &path);

  std::string path_;
  int fd_ = -1;
  std::chrono::milliseconds deadline_ = kKnockDeadline;
  std::unique_ptr<QSocketNotifier> notifier_;
  // The parent of the knocks being read, which go with it.
  std::unique_ptr<QObject> knocks_;
  std::deque<KnockReader *> pending_;
  std::function<void(const std::string &)> onActivate_;
};

} // namespace tav
