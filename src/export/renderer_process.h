#pragma once

#include <string>
#include <vector>

namespace tav {

// A renderer run to its end, for the command-line render: unlike the Render
// button, which starts the renderer and goes on, this waits for it and keeps
// what it printed.
struct ProcessRun {
  bool started = false;
  std::string error; // why it did not start
  // The exit status when it ended normally; -1 when it was killed.
  int exitStatus = -1;
};

// Runs the program directly (no shell) in the working directory with its
// standard output and error going to logPath, and waits for it.
ProcessRun RunAndWait(const std::string &program,
                      const std::vector<std::string> &arguments,
                      const std::string &workingDirectory,
                      const std::string &logPath);

} // namespace tav
