#include "views/object_properties.h"

#include "document/program_records.h"
#include "document/scene_change.h"
#include "document/state.h"
#include "platform/registered_messages.h"
#include "scene/object_selection.h"
#include "views/picking.h"
#include "views/scene_views.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

PropertiesDialogRunner &CurrentRunner() {
  static PropertiesDialogRunner runner;
  return runner;
}

void Run(REAL_OBJECT &object, platform::WindowHandle owner) {
  State &state = TheState();
  state.PropertiesObject = &object;
  state.ObjectModified = false;
  state.ShapeModified = false;
  state.RepresentationModified = false;
  if (CurrentRunner())
    CurrentRunner()(owner ? owner : platform::MainWindow());
}

ObjectSelection *SelectionHolding(REAL_OBJECT &object) {
  ObjectSelection *selection = TheState().Selection();
  return selection && selection->Contains(&object) ? selection : nullptr;
}

} // namespace

PropertiesDialogFlags &ThePropertiesDialogFlags() {
  static PropertiesDialogFlags flags;
  return flags;
}

PropertiesDialogRunner
SetPropertiesDialogRunner(PropertiesDialogRunner runner) {
  std::swap(CurrentRunner(), runner);
  return runner;
}

void OpenObjectProperties(REAL_OBJECT *object, platform::WindowHandle owner) {
  if (object == nullptr)
    return;
  ChangeScope change("Edit " + std::string(object->GetName()));
  ThePropertiesDialogFlags().OpenedFromHierarchy = false;
  Run(*object, owner);
  ApplyPropertiesResult(*object);
}

void OpenSelectionProperties() {
  const ObjectSelection *selection = TheState().Selection();
  if (selection != nullptr && selection->ChildCount() > 0)
    OpenObjectProperties(selection->Children().Get(0));
}

bool OpenObjectPropertiesFromHierarchy(REAL_OBJECT *object,
                                       platform::WindowHandle owner) {
  if (object == nullptr)
    return false;
  ChangeScope change("Edit " + std::string(object->GetName()));
  PropertiesDialogFlags &flags = ThePropertiesDialogFlags();
  flags.OpenedFromHierarchy = true;
  flags.TreeModified = false;
  Run(*object, owner);
  flags.OpenedFromHierarchy = false;
  return flags.TreeModified;
}

void ApplyPropertiesResult(REAL_OBJECT &object) {
  const State &state = TheState();
  SceneViews &views = TheSceneViews();
  if (state.ObjectModified) {
    views.EraseObject(object);
    if (!state.RepresentationModified)
      object.UpdateRepresentation();
    if (state.ShapeModified) {
      object.UpdateSpeedBrep();
      if (state.RepresentationModified)
        object.DeleteRepresentation();
      object.BuildRepresentation();
    }
    object.UpdateControls();
    object.RefreshControls(0);
    views.DrawObject(object);
    // A selected object is shown in the selection's colour with its marks.
    if (ObjectSelection *selection = SelectionHolding(object))
      views.DrawSelection(*selection);
  }
  if (object.IsHidden()) {
    if (ObjectSelection *selection = SelectionHolding(object)) {
      SelectionChange change;
      change.deselect.push_back(&object);
      ApplySelectionChange(*selection, change, Viewports());
      platform::SendMessage(platform::MainWindow(),
                            platform::AppMessages().selectionChanged);
    }
  }
}

} // namespace tav
