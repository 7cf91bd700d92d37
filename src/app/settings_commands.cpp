#include "app/settings_commands.h"

#include "app/grid_snap_dialog.h"
#include "app/main_commands.h"
#include "app/manipulator_settings_dialog.h"
#include "app/show_objects_dialog.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/settings.h"
#include "document/state.h"
#include "platform/registered_messages.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/picking.h"
#include "views/scene_views.h"
#include "views/viewport_table.h"

namespace tav {

void GridAndSnapSizeCommand(MainWindowHost &host) {
  if (RunGridSnapDialog(host.Window(), *TheSettings()))
    host.RepaintViewingArea();
}

void ShowObjectsCommand(MainWindowHost &host) {
  Settings &settings = *TheSettings();
  ShowObjectsChanged = false;
  RunShowObjectsDialog(host.Window(), settings);
  if (!ShowObjectsChanged)
    return;
  settings.PublishDisplaySettings();
  if (ObjectSelection *selection = TheState().Selection()) {
    SelectionChange change;
    for (REAL_OBJECT *member : selection->Children())
      if (!member->IsShownWithAncestors())
        change.deselect.push_back(member);
    if (!change.deselect.empty())
      ApplySelectionChange(*selection, change, Viewports());
  }
  // Objects of a kind shown again were not projected while they were
  // hidden.
  TheSceneViews().ShowWorld(TheScene()->World());
  platform::SendMessage(host.Window(),
                        platform::AppMessages().selectionChanged);
}

void ManipulatorSettingsCommand(MainWindowHost &host) {
  State &state = TheState();
  if (!RunManipulatorSettingsDialog(host.Window(), *TheSettings(), state))
    return;
  ObjectSelection *selection = state.Selection();
  if (selection == nullptr || selection->ChildCount() == 0)
    return;
  SceneViews &views = TheSceneViews();
  views.EraseSelection(*selection);
  selection->DestroyControls();
  selection->ShowControls(selection->GetShownControls(), 0);
  selection->UpdateControls();
  views.DrawSelection(*selection);
}

} // namespace tav
