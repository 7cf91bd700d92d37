#include "export/renderer_process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace tav {
namespace {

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

ProcessRun RunAndWait(const std::string &program,
                      const std::vector<std::string> &arguments,
                      const std::string &workingDirectory,
                      const std::string &logPath) {
  ProcessRun run;
  std::vector<char *> argv;
  argv.push_back(const_cast<char *>(program.c_str()));
  for (const std::string &argument : arguments)
    argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);

  FileActions actions;
  // The working directory first: a relative log path is taken from there.
  if (!workingDirectory.empty() &&
      posix_spawn_file_actions_addchdir_np(actions.Get(),
                                           workingDirectory.c_str()) != 0) {
    run.error = "cannot change to " + workingDirectory;
    return run;
  }
  if (posix_spawn_file_actions_addopen(actions.Get(), 1, logPath.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC,
                                       0644) != 0 ||
      posix_spawn_file_actions_adddup2(actions.Get(), 1, 2) != 0 ||
      posix_spawn_file_actions_addopen(actions.Get(), 0, "/dev/null", O_RDONLY,
                                       0) != 0) {
    run.error = "cannot send the output to " + logPath;
    return run;
  }
  pid_t pid = 0;
  const bool searchPath = program.find('/') == std::string::npos;
  const int status = searchPath
                         ? posix_spawnp(&pid, program.c_str(), actions.Get(),
                                        nullptr, argv.data(), environ)
                         : posix_spawn(&pid, program.c_str(), actions.Get(),
                                       nullptr, argv.data(), environ);
  if (status != 0) {
    run.error = program + ": " + std::strerror(status);
    return run;
  }
  run.started = true;
  int waitStatus = 0;
  while (waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) {
      run.error =
          std::string("waiting for the renderer: ") + std::strerror(errno);
      return run;
    }
  }
  if (WIFEXITED(waitStatus))
    run.exitStatus = WEXITSTATUS(waitStatus);
  return run;
}

} // namespace tav
