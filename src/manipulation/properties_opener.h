#pragma once

#include <functional>

#include "platform/window.h"

namespace tav {

class REAL_OBJECT;

// Opens the object properties dialog modally for object, as the hot-spot
// windows do on a double click: the dialog edits the State's
// PropertiesObject and reports through its modification flags; owner is the
// hot-spot window. The dialog registers it; until then a double click on a
// hot spot does nothing.
using PropertiesDialogOpener =
    std::function<void(REAL_OBJECT &object, platform::WindowHandle owner)>;

// Registers the opener and returns the previous one (empty for none).
PropertiesDialogOpener SetPropertiesDialogOpener(PropertiesDialogOpener opener);
const PropertiesDialogOpener &ThePropertiesDialogOpener();

} // namespace tav
