#include "app/command_line.h"
#include "app/ui/application.h"

// The command-line commands (info, import, export, render) run without a
// display and without Qt; anything else starts the modeller.
int main(int argc, char **argv) {
  const int status = tav::RunCommandLine(argc, argv);
  return status >= 0 ? status : tav::RunApplication(argc, argv);
}
