#pragma once

#include "platform/dialog.h"

namespace tav {

class Settings;

// "Grid and Snap size" (template "GridSnapSize"): the grid's spacing (edit
// 101) and extent (105), the snap spacing (100) and the angle snap (102,
// shown disabled), each in five significant digits. OK stores the four
// values, unless a spacing is not above 0 (the checks of
// StoreGridSnapEntries). Help opens "Grid and Snap size".
const platform::DialogTemplate &GridSnapTemplate();

// Runs the dialog owned by the window; true when OK stored.
bool RunGridSnapDialog(platform::WindowHandle owner, Settings &settings);

} // namespace tav
