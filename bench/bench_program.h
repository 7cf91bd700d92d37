#pragma once

// Runs the tav program as a child process and measures it: wall time, CPU
// time and peak resident memory, as a user at the shell would see them.
// TAV_PROGRAM is the program's path, given by the build.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

extern char **environ;

namespace tav::bench {

struct ProgramRun {
  int status = -1;
  double seconds = 0.0;
  double cpuSeconds = 0.0;
  double peakMegabytes = 0.0;
};

// The wall time of one call of f, in seconds.
template <class F> double TimeOf(F &&f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
      .count();
}

// The smallest of the values added: on a shared machine the fastest of
// several runs is the one least disturbed by others.
class Fastest {
public:
  void Add(double value) { value_ = std::min(value_, value); }
  double Value() const { return value_; }

private:
  double value_ = std::numeric_limits<double>::infinity();
};

inline double Seconds(const timeval &t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// tav with the words after its name; its output goes to /dev/null.
inline ProgramRun SpawnTav(const std::vector<std::string> &words) {
  std::vector<std::string> all{TAV_PROGRAM};
  all.insert(all.end(), words.begin(), words.end());
  std::vector<char *> argv;
  for (std::string &word : all)
    argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ProgramRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) ==
      0) {
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) == child) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
      run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
  }
  run.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// A child's peak memory counts the memory of the process it was started
// from until it runs the program, so the programs are started by a small
// launcher process, forked before the benchmarks grow: it reads the words
// of a run (each ended by a zero byte, the run by an empty word) and
// answers with the ProgramRun.
class Launcher {
public:
  Launcher() {
    int requests[2], answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0)
      return;
    const pid_t child = fork();
    if (child == 0) {
      close(requests[1]);
      close(answers[0]);
      Serve(requests[0], answers[1]);
      _exit(0);
    }
    close(requests[0]);
    close(answers[1]);
    if (child > 0) {
      requests_ = requests[1];
      answers_ = answers[0];
    }
  }
  ~Launcher() {
    if (requests_ >= 0)
      close(requests_);
    if (answers_ >= 0)
      close(answers_);
  }
  Launcher(const Launcher &) = delete;
  Launcher &operator=(const Launcher &) = delete;

  ProgramRun Run(const std::vector<std::string> &words) {
    if (requests_ < 0)
      return SpawnTav(words);
    std::string request;
    for (const std::string &word : words)
      request.append(word).push_back('\0');
    request.push_back('\0');
    ProgramRun run;
    if (!WriteAll(requests_, request.data(), request.size()) ||
        !ReadAll(answers_, &run, sizeof run))
      run.status = -1;
    return run;
  }

private:
  static bool WriteAll(int fd, const void *data, std::size_t size) {
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
      const ssize_t n = write(fd, p, size);
      if (n <= 0)
        return false;
      p += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }
  static bool ReadAll(int fd, void *data, std::size_t size) {
    char *p = static_cast<char *>(data);
    while (size > 0) {
      const ssize_t n = read(fd, p, size);
      if (n <= 0)
        return false;
      p += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }
  static void Serve(int requests, int answers) {
    std::vector<std::string> words;
    std::string word;
    char c = 0;
    while (ReadAll(requests, &c, 1)) {
      if (c != '\0') {
        word.push_back(c);
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      } else {
        const ProgramRun run = SpawnTav(words);
        words.clear();
        if (!WriteAll(answers, &run, sizeof run))
          return;
      }
    }
  }

  int requests_ = -1;
  int answers_ = -1;
};

// Made while the program starts, when it is still small.
inline Launcher theLauncher;

inline ProgramRun RunTav(const std::vector<std::string> &words) {
  return theLauncher.Run(words);
}

} // namespace tav::bench
