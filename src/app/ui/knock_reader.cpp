#include "app/ui/knock_reader.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace tav {

KnockReader::KnockReader(int client, std::size_t maxBytes,
                         std::chrono::milliseconds deadline, Done done,
                         QObject *parent)
    : QObject(parent), client_(client), maxBytes_(maxBytes),
      notifier_(client, QSocketNotifier::Read), done_(std::move(done)) {
  ::fcntl(client_, F_SETFL, ::fcntl(client_, F_GETFL) | O_NONBLOCK);
  QObject::connect(&notifier_, &QSocketNotifier::activated, this,
                   [this] { ReadAvailable(); });
  deadline_.setSingleShot(true);
  // A coarse timer may fire up to 5 % early; a knock gets its whole time.
  deadline_.setTimerType(Qt::PreciseTimer);
  deadline_.setInterval(deadline);
  QObject::connect(&deadline_, &QTimer::timeout, this, [this] { Drop(); });
}

KnockReader::~KnockReader() {
  notifier_.setEnabled(false);
  if (client_ >= 0)
    ::close(client_);
}

void KnockReader::Start() {
  deadline_.start();
  ReadAvailable();
}

void KnockReader::ReadAvailable() {
  char buffer[512];
  while (client_ >= 0) {
    // One byte past the limit is enough to know it was passed.
    const std::size_t room = maxBytes_ + 1 - received_.size();
    const ssize_t n = ::read(client_, buffer, std::min(sizeof buffer, room));
    if (n > 0) {
      received_.append(buffer, static_cast<std::size_t>(n));
      if (received_.size() > maxBytes_)
        return Drop();
    } else if (n == 0) {
      return Finish(std::move(received_));
    } else if (errno == EINTR) {
      continue;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      return; // the rest comes with a later notice
    } else {
      return Drop(); // a broken connection may have cut the message short
    }
  }
}

void KnockReader::Finish(std::optional<std::string> received) {
  if (client_ < 0)
    return;
  notifier_.setEnabled(false);
  deadline_.stop();
  ::close(client_);
  client_ = -1;
  Done done = std::move(done_);
  deleteLater();
  // Last, since what is done with the knock may run an event loop of its
  // own (a question to the user).
  if (done)
    done(this, std::move(received));
}

} // namespace tav
