#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tav::platform {

// The most threads a picture or a sort is spread over.
inline constexpr unsigned kMaxPieceThreads = 16;

// A few threads that work through the pieces of one job at a time while
// the thread that hands it out does something else: Start(count, job) has
// job(i) called once for every i in [0, count), spread over the threads,
// and Wait returns when every call has returned. The job must not throw and
// must live until Wait. Without threads (one asked for, or none could be
// started) Start makes the calls itself before it returns.
class PieceWorkers {
public:
  // threads besides the calling one.
  explicit PieceWorkers(unsigned threads);
  ~PieceWorkers();
  PieceWorkers(const PieceWorkers &) = delete;
  PieceWorkers &operator=(const PieceWorkers &) = delete;

  void Start(std::size_t count, const std::function<void(std::size_t)> &job);
  void Wait();

  // The threads started besides the calling one.
  std::size_t Threads() const { return threads_.size(); }

  // The threads worth starting on this machine, at most max.
  static unsigned MachineThreads(unsigned max);
  // The threads worth starting for a job of this many pieces: none for one
  // piece or on a machine of one thread (the calling thread does it all),
  // else one for each piece, at most max and what the machine has.
  static unsigned ThreadsFor(std::size_t pieces, unsigned max);

private:
  void Serve();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  // The job of the current generation; the workers take it under the lock.
  const std::function<void(std::size_t)> *job_ = nullptr;
  std::size_t count_ = 0;
  std::uint64_t generation_ = 0;
  // Workers between taking a job and finishing with it.
  std::size_t busy_ = 0;
  bool stop_ = false;
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> threads_;
};

// Has job(i) called for every i in [0, count), each on a thread of its own
// (at most maxThreads of them, ThreadsFor), and returns when every call has
// returned: for a few large jobs, such as the views of a scene.
void ForEachOnThreads(std::size_t count, unsigned maxThreads,
                      const std::function<void(std::size_t)> &job);

// Cuts [0, total) into pieces ranges of (nearly) one size, in order, and has
// job(piece, from, to) called for each on the workers; returns when every
// call has returned.
void ForEachRange(
    PieceWorkers &workers, std::size_t total, std::size_t pieces,
    const std::function<void(std::size_t, std::size_t, std::size_t)> &job);

} // namespace tav::platform
