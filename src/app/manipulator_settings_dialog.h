#pragma once

#include "platform/dialog.h"

namespace tav {

class Settings;
class State;

// "Manipulator Settings" (template "ManipulatorSettings"): the handle size
// in world units (edit 101) and the hot-spot size in pixels (102). OK checks
// and stores them as StoreManipulatorEntries does; a stored handle size sets
// the state's ManipulatorsChanged. Help opens "Manipulators".
const platform::DialogTemplate &ManipulatorSettingsTemplate();

// Clears ManipulatorsChanged, runs the dialog owned by the window and
// returns ManipulatorsChanged.
bool RunManipulatorSettingsDialog(platform::WindowHandle owner,
                                  Settings &settings, State &state);

} // namespace tav
