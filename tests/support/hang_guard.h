#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace tav::test {

// Guards a call that could hang (a read of a FIFO or of /dev/zero): when
// the guard still lives after the deadline, the test program fails at once
// with the guard's name, as a thread stuck in a read can be neither stopped
// nor joined. Not a speed test: the deadline is generous.
class HangGuard {
public:
  explicit HangGuard(std::string what,
                     std::chrono::seconds deadline = std::chrono::seconds(10))
      : what_(std::move(what)), watcher_([this, deadline] {
          std::unique_lock lock(mutex_);
          if (!ended_.wait_for(lock, deadline, [this] { return done_; })) {
            std::fprintf(stderr, "HANG: %s did not end within %lld s\n",
                         what_.c_str(),
                         static_cast<long long>(deadline.count()));
            std::fflush(stderr);
            std::_Exit(3);
          }
        }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_one();
    watcher_.join();
  }
  HangGuard(const HangGuard &) = delete;
  HangGuard &operator=(const HangGuard &) = delete;

private:
  std::string what_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread watcher_;
};

} // namespace tav::test
