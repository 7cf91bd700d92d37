/*
 * Launches child programs directly through posix_spawn, with no shell in between. StartProgram
 * hands each request to an installed starter or, when there is none, to SpawnDetached, so a
 * recorder can stand in for real processes. The real starts all end in Spawn, which builds the
 * argument vector and file actions and gives back a pid. That pid must be waited for:
 * RunProgramAndWait does so itself, SpawnDetached leaves it to a background thread, and
 * SpawnProcess passes the duty to its caller.
 */
#include "platform/program_start.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace tav::platform {
namespace {

// The one slot shared by SetProgramStarter and StartProgram; it is null until a starter is
// installed. The reference lets the setter swap its content.
std::unique_ptr<ProgramStarter> &CurrentStarter() {
  static std::unique_ptr<ProgramStarter> starter;
  return starter;
}

// posix_spawn's file actions, released however the spawn ends.
class FileActions {
public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions &) = delete;
  FileActions &operator=(const FileActions &) = delete;
  posix_spawn_file_actions_t *Get() { return &actions_; }

private:
  posix_spawn_file_actions_t actions_;
};

} // namespace

namespace {

// Spawns the program with its standard output and error going to outputPath
// (and its input from /dev/null) when one is given.
StartResult Spawn(const std::string &path,
                  const std::vector<std::string> &arguments,
                  const std::string &workingDirectory,
                  const std::string *outputPath, pid_t &pid) {
  if (path.empty())
    return {false, "no program given"};
  // The vector borrows the strings' own buffers, so path and arguments must stay unchanged until
  // the spawn returns. The casts only fit the C signature.
  std::vector<char *> argv;
  argv.push_back(const_cast<char *>(path.c_str()));
  for (const std::string &argument : arguments)
    argv.push_back(const_cast<char *>(argument.c_str()));
  // The spawn calls find the end of the arguments by this null pointer.
  argv.push_back(nullptr);

  FileActions actions;
  // The working directory first: a relative output path is taken from there.
  if (!workingDirectory.empty() &&
      posix_spawn_file_actions_addchdir_np(actions.Get(),
                                           workingDirectory.c_str()) != 0)
    return {false, "cannot change to " + workingDirectory};
  // Descriptor 1 is opened first and then duplicated onto 2, so output and errors share one file
  // offset and don't overwrite each other.
  if (outputPath &&
      (posix_spawn_file_actions_addopen(actions.Get(), 1, outputPath->c_str(),
                                        O_WRONLY | O_CREAT | O_TRUNC,
                                        0644) != 0 ||
       posix_spawn_file_actions_adddup2(actions.Get(), 1, 2) != 0 ||
       posix_spawn_file_actions_addopen(actions.Get(), 0, "/dev/null", O_RDONLY,
                                        0) != 0))
    return {false, "cannot send the output to " + *outputPath};
  bool searchPath = path.find('/') == std::string::npos;
  int status = searchPath ? posix_spawnp(&pid, path.c_str(), actions.Get(),
                                         nullptr, argv.data(), environ)
                          : posix_spawn(&pid, path.c_str(), actions.Get(),
                                        nullptr, argv.data(), environ);
  // The spawn functions return the error number instead of setting errno, so strerror gets the
  // status itself.
  if (status != 0)
    return {false, path + ": " + std::strerror(status)};
  return {true, {}};
}

} // namespace

StartResult SpawnProcess(const std::string &path,
                         const std::vector<std::string> &arguments,
                         const std::string &workingDirectory, pid_t &pid) {
  return Spawn(path, arguments, workingDirectory, nullptr, pid);
}

ProgramRun RunProgramAndWait(const std::string &path,
                             const std::vector<std::string> &arguments,
                             const std::string &workingDirectory,
                             const std::string &outputPath) {
  ProgramRun run;
  pid_t pid = 0;
  const StartResult start =
      Spawn(path, arguments, workingDirectory, &outputPath, pid);
  if (!start) {
    run.error = start.error;
    return run;
  }
  run.started = true;
  int waitStatus = 0;
  // A signal handler can interrupt the wait with EINTR while the child still runs, so only other
  // errors give up. On those, started stays true beside the error text.
  while (waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) {
      run.error = "waiting for " + path + ": " + std::strerror(errno);
      return run;
    }
  }
  // A program that exits with 3 gives 3; one ended by a signal leaves the initial -1.
  if (WIFEXITED(waitStatus))
    run.exitStatus = WEXITSTATUS(waitStatus);
  return run;
}

StartResult SpawnDetached(const std::string &path,
                          const std::vector<std::string> &arguments,
                          const std::string &workingDirectory) {
  pid_t pid = 0;
  StartResult result = SpawnProcess(path, arguments, workingDirectory, pid);
  // The thread captures pid by value because it outlives this call.
  if (result) {
    // Nobody waits for the program, but its exit status must be collected.
    std::thread([pid] {
      int ignored = 0;
      while (waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  }
  return result;
}

std::unique_ptr<ProgramStarter>
SetProgramStarter(std::unique_ptr<ProgramStarter> starter) {
  // After the swap the parameter holds the former starter, which is null if there was none.
  // Passing null brings back real spawning.
  std::swap(CurrentStarter(), starter);
  return starter;
}

StartResult StartProgram(const std::string &path,
                         const std::vector<std::string> &arguments,
                         const std::string &workingDirectory) {
  if (auto &starter = CurrentStarter())
    return starter->Start(path, arguments, workingDirectory);
  return SpawnDetached(path, arguments, workingDirectory);
}

StartResult
RecordingProgramStarter::Start(const std::string &path,
                               const std::vector<std::string> &arguments,
                               const std::string &workingDirectory) {
  records.push_back({path, arguments, workingDirectory});
  return answer;
}

ScopedProgramStartRecorder::ScopedProgramStartRecorder() {
  auto starter = std::make_unique<RecordingProgramStarter>();
  // The raw pointer is taken before ownership moves into the slot; the object stays at the same
  // address, so Records and FailWith can still reach it.
  starter_ = starter.get();
  previous_ = SetProgramStarter(std::move(starter));
}

ScopedProgramStartRecorder::~ScopedProgramStartRecorder() {
  // The returned recorder is discarded and so destroyed here, along with its records. Nested
  // recorders must therefore end in reverse order.
  SetProgramStarter(std::move(previous_));
}

} // namespace tav::platform
