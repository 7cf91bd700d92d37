#include "platform/piece_workers.h"

#include <algorithm>
#include <system_error>

namespace tav::platform {

PieceWorkers::PieceWorkers(unsigned threads) {
  for (unsigned t = 0; t < threads; ++t) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error &) {
      break; // the threads started so far do the work
    }
  }
}

PieceWorkers::~PieceWorkers() {
  Wait();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread &thread : threads_)
    thread.join();
}

unsigned PieceWorkers::MachineThreads(unsigned max) {
  return std::clamp(std::thread::hardware_concurrency(), 1u, max);
}

unsigned PieceWorkers::ThreadsFor(std::size_t pieces, unsigned max) {
  if (pieces < 2)
    return 0;
  const unsigned threads = MachineThreads(
      static_cast<unsigned>(std::min<std::size_t>(pieces, std::max(max, 1u))));
  return threads < 2 ? 0 : threads;
}

void PieceWorkers::Start(std::size_t count,
                         const std::function<void(std::size_t)> &job) {
  if (threads_.empty()) {
    for (std::size_t i = 0; i < count; ++i)
      job(i);
    return;
  }
  {
    // A worker still counted as busy belongs to the last job, which has no
    // piece left; it is let go before the next job is set up.
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return busy_ == 0; });
    job_ = &job;
    count_ = count;
    next_ = 0;
    ++generation_;
  }
  wake_.notify_all();
}

void PieceWorkers::Wait() {
  if (threads_.empty())
    return;
  // Once every piece is taken, the workers that took one stay busy until
  // it is done.
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return busy_ == 0 && next_ >= count_; });
  job_ = nullptr;
}

void PieceWorkers::Serve() {
  std::uint64_t seen = 0;
  for (;;) {
    const std::function<void(std::size_t)> *job = nullptr;
    std::size_t count = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_)
        return;
      seen = generation_;
      job = job_;
      count = count_;
      ++busy_;
    }
    // A worker that wakes after its job is done finds it gone.
    if (job != nullptr)
      for (std::size_t i = next_++; i < count; i = next_++)
        (*job)(i);
    {
      std::lock_guard lock(mutex_);
      if (--busy_ == 0)
        idle_.notify_all();
    }
  }
}

void ForEachOnThreads(std::size_t count, unsigned maxThreads,
                      const std::function<void(std::size_t)> &job) {
  PieceWorkers workers(PieceWorkers::ThreadsFor(count, maxThreads));
  workers.Start(count, job);
  workers.Wait();
}

void ForEachRange(
    PieceWorkers &workers, std::size_t total, std::size_t pieces,
    const std::function<void(std::size_t, std::size_t, std::size_t)> &job) {
  pieces = std::max<std::size_t>(pieces, 1);
  const std::size_t size = (total + pieces - 1) / pieces;
  const std::function<void(std::size_t)> piece = [&](std::size_t i) {
    const std::size_t from = std::min(total, i * size);
    job(i, from, std::min(total, from + size));
  };
  workers.Start(pieces, piece);
  workers.Wait();
}

} // namespace tav::platform
