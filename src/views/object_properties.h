#pragma once

#include <functional>

#include "platform/window.h"

namespace tav {

class REAL_OBJECT;

// What the properties dialog exchanges with its callers besides the State's
// PropertiesObject and its three modification flags. OpenedFromHierarchy:
// the hierarchy view opened the dialog, which then leaves out the transform
// fields and the type-specific page. TreeModified: the name, texture,
// comments or hidden state changed.
struct PropertiesDialogFlags {
  bool OpenedFromHierarchy = false;
  bool TreeModified = false;
};

PropertiesDialogFlags &ThePropertiesDialogFlags();

// Runs the properties dialog modally on the State's PropertiesObject, owned
// by the window. The windows install it; without one nothing opens.
using PropertiesDialogRunner = std::function<void(platform::WindowHandle)>;

// Installs the runner and returns the previous one.
PropertiesDialogRunner SetPropertiesDialogRunner(PropertiesDialogRunner runner);

// Opens the properties of one object as a double click on its hot spot does
// (also the main window's Enter and the double click on a selected object):
// the flags are cleared, the dialog runs over owner (the main window when
// null), and then the object is rebuilt and redrawn as the flags ask
// (ApplyPropertiesResult). Nothing happens for a null object.
void OpenObjectProperties(REAL_OBJECT *object,
                          platform::WindowHandle owner = nullptr);

// The properties of the selection's first member (Enter in the main window,
// a double click on a selected object); nothing without a selection.
void OpenSelectionProperties();

// Opens them as the hierarchy view does: without transform fields and page.
// True when the tree must be listed anew (TreeModified).
bool OpenObjectPropertiesFromHierarchy(REAL_OBJECT *object,
                                       platform::WindowHandle owner = nullptr);

// The caller's part after the dialog, whatever button closed it: when
// ObjectModified is set the object is erased from the four views, its
// representation refreshed (unless RepresentationModified) or, with
// ShapeModified, its SpeedBrep and representation rebuilt (the
// representation replaced with RepresentationModified), its controls
// updated and it is drawn again. An object that is now hidden then leaves
// the selection.
void ApplyPropertiesResult(REAL_OBJECT &object);

} // namespace tav
