#include "app/command_line.h"
#include "app/ui/application.h"
#include "app/ui/snapshot_command.h"

// The command-line commands (info, import, export, render, help) run
// without a display and without Qt, snapshot on Qt's offscreen platform;
// no arguments or a scene file start the modeller.
int main(int argc, char **argv) {
  if (const int status = tav::RunCommandLine(argc, argv); status >= 0)
    return status;
  if (const int status = tav::RunSnapshotCommand(argc, argv); status >= 0)
    return status;
  return tav::RunApplication(argc, argv);
}
