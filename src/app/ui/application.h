#pragma once

namespace tav {

// Runs the modeller: the Qt application, the platform services, the main
// window and the event loop. Returns the program's exit code.
int RunApplication(int argc, char **argv);

} // namespace tav
