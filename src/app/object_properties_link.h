#pragma once

#include <functional>

#include "platform/window.h"

namespace tav {

// How the hierarchy view reaches the object properties dialog without
// knowing it. The caller sets the State's PropertiesObject and the flags
// below, opens the dialog, and reads TreeModified afterwards.

// Program-wide flags exchanged with the properties dialog.
struct ObjectPropertiesFlags {
  // The hierarchy view opened the dialog: it shows and applies only the
  // general fields (name, texture, comments, hidden).
  bool openedFromHierarchy = false;
  // The name, texture, comments or hidden state changed; the hierarchy view
  // rebuilds its list.
  bool treeModified = false;
};

ObjectPropertiesFlags &PropertiesFlags();

// Opens the properties dialog of the State's PropertiesObject, owned by the
// window, and returns when it has closed.
using ObjectPropertiesOpener = std::function<void(platform::WindowHandle)>;

// Installs the opener and returns the previous one. Without one, opening
// says that the dialog is not available yet.
ObjectPropertiesOpener SetObjectPropertiesOpener(ObjectPropertiesOpener opener);
void OpenObjectProperties(platform::WindowHandle owner);

// Installs an opener for its lifetime; for tests.
class ScopedObjectPropertiesOpener {
public:
  explicit ScopedObjectPropertiesOpener(ObjectPropertiesOpener opener)
      : previous_(SetObjectPropertiesOpener(std::move(opener))) {}
  ~ScopedObjectPropertiesOpener() {
    SetObjectPropertiesOpener(std::move(previous_));
  }
  ScopedObjectPropertiesOpener(const ScopedObjectPropertiesOpener &) = delete;
  ScopedObjectPropertiesOpener &
  operator=(const ScopedObjectPropertiesOpener &) = delete;

private:
  ObjectPropertiesOpener previous_;
};

} // namespace tav
