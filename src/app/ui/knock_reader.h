#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tav {

// Reads what one later start sends on its connection to the single-instance
// socket, from the event loop and without waiting: the bytes are taken as
// they come until the sender closes. A sender that has not closed by the
// deadline, or sends more than maxBytes, is dropped, so no client, however
// slow, holds up the windows or the starts after it.
class KnockReader : public QObject {
public:
  // What came, when the sender closed in time; nothing when it was dropped.
  using Done = std::function<void(KnockReader *, std::optional<std::string>)>;

  // Takes over the connected socket client (made non-blocking here).
  KnockReader(int client, std::size_t maxBytes,
              std::chrono::milliseconds deadline, Done done,
              QObject *parent = nullptr);
  ~KnockReader() override;
  KnockReader(const KnockReader &) = delete;
  KnockReader &operator=(const KnockReader &) = delete;

  // Reads what has come already; done may be called before this returns.
  void Start();
  // Ends the read at once as a dropped one.
  void Drop() { Finish(std::nullopt); }

private:
  void ReadAvailable();
  // Closes the connection, deletes this reader later and reports.
  void Finish(std::optional<std::string> received);

  int client_;
  std::size_t maxBytes_;
  std::string received_;
  QSocketNotifier notifier_;
  QTimer deadline_;
  Done done_;
};

} // namespace tav
