#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tav::platform {

struct StartResult {
  bool started = false;
  std::string error; // why it did not start
  explicit operator bool() const { return started; }
};

// Starts a program directly, never through a shell: `path` is the
// executable (searched on PATH only when it holds no '/'), `arguments` its
// arguments after the program name, passed as they are, and `workingDirectory`
// its current directory (empty: ours). The program runs on its own; nobody
// waits for it.
StartResult StartProgram(const std::string &path,
                         const std::vector<std::string> &arguments,
                         const std::string &workingDirectory);

class ProgramStarter {
public:
  virtual ~ProgramStarter() = default;
  virtual StartResult Start(const std::string &path,
                            const std::vector<std::string> &arguments,
                            const std::string &workingDirectory) = 0;
};

// Installs the starter StartProgram goes through and returns the previous
// one; without one, programs are spawned (SpawnDetached).
std::unique_ptr<ProgramStarter>
SetProgramStarter(std::unique_ptr<ProgramStarter> starter);

// The real start: spawns the process and reaps it in the background.
StartResult SpawnDetached(const std::string &path,
                          const std::vector<std::string> &arguments,
                          const std::string &workingDirectory);

// Spawns the process and gives its id; the caller must wait for it.
StartResult SpawnProcess(const std::string &path,
                         const std::vector<std::string> &arguments,
                         const std::string &workingDirectory, pid_t &pid);

// A program run to its end: unlike StartProgram, which starts a program
// and goes on, this waits for it.
struct ProgramRun {
  bool started = false;
  std::string error; // why it did not start
  // The exit status when it ended normally; -1 when it was killed.
  int exitStatus = -1;
};

// Runs the program directly (no shell) in the working directory with its
// standard output and error going to outputPath and its input from
// /dev/null, and waits for it.
ProgramRun RunProgramAndWait(const std::string &path,
                             const std::vector<std::string> &arguments,
                             const std::string &workingDirectory,
                             const std::string &outputPath);

// Records every start and reports success (or the failure it is given).
class RecordingProgramStarter : public ProgramStarter {
public:
  struct Record {
    std::string path;
    std::vector<std::string> arguments;
    std::string workingDirectory;
  };
  StartResult Start(const std::string &path,
                    const std::vector<std::string> &arguments,
                    const std::string &workingDirectory) override;

  std::vector<Record> records;
  StartResult answer{true, {}};
};

class ScopedProgramStartRecorder {
public:
  ScopedProgramStartRecorder();
  ~ScopedProgramStartRecorder();
  ScopedProgramStartRecorder(const ScopedProgramStartRecorder &) = delete;
  ScopedProgramStartRecorder &
  operator=(const ScopedProgramStartRecorder &) = delete;

  const std::vector<RecordingProgramStarter::Record> &Records() const {
    return starter_->records;
  }
  void FailWith(std::string error) { starter_->answer = {false, error}; }

private:
  RecordingProgramStarter *starter_;
  std::unique_ptr<ProgramStarter> previous_;
};

} // namespace tav::platform
