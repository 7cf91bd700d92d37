#pragma once

namespace tav {

// Registers the program's window classes with their backgrounds, cursors
// and double-click flags: the main window "TAV: The Demo", "Viewport",
// "Toolbox", "Viewing Area", "MessageBar" and the six control-window
// classes of the manipulators.
void RegisterProgramWindowClasses();

} // namespace tav
