#pragma once

namespace tav {

// Runs the modeller: when it runs already for this user, brings that one to
// the front and returns 0; otherwise the records, the platform services, the
// help, the main window and the event loop. Returns the program's exit code.
int RunApplication(int argc, char **argv);

} // namespace tav
