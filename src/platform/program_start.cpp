#include "platform/program_start.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace tav::platform {
namespace {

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

StartResult SpawnProcess(const std::string &path,
                         const std::vector<std::string> &arguments,
                         const std::string &workingDirectory, pid_t &pid) {
  if (path.empty())
    return {false, "no program given"};
  std::vector<char *> argv;
  argv.push_back(const_cast<char *>(path.c_str()));
  for (const std::string &argument : arguments)
    argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);

  FileActions actions;
  if (!workingDirectory.empty() &&
      posix_spawn_file_actions_addchdir_np(actions.Get(),
                                           workingDirectory.c_str()) != 0)
    return {false, "cannot change to " + workingDirectory};
  bool searchPath = path.find('/') == std::string::npos;
  int status = searchPath ? posix_spawnp(&pid, path.c_str(), actions.Get(),
                                         nullptr, argv.data(), environ)
                          : posix_spawn(&pid, path.c_str(), actions.Get(),
                                        nullptr, argv.data(), environ);
  if (status != 0)
    return {false, path + ": " + std::strerror(status)};
  return {true, {}};
}

StartResult SpawnDetached(const std::string &path,
                          const std::vector<std::string> &arguments,
                          const std::string &workingDirectory) {
  pid_t pid = 0;
  StartResult result = SpawnProcess(path, arguments, workingDirectory, pid);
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
  starter_ = starter.get();
  previous_ = SetProgramStarter(std::move(starter));
}

ScopedProgramStartRecorder::~ScopedProgramStartRecorder() {
  SetProgramStarter(std::move(previous_));
}

} // namespace tav::platform
