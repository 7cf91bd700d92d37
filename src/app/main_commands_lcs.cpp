// Tools > Set Center, Reset LCS and Mirror: the local coordinate systems of
// the selected objects moved, reset or mirrored.

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "app/prompt_strings.h"
#include "document/program_records.h"
#include "document/scene_change.h"
#include "document/state.h"
#include "platform/message_box.h"
#include "scene/object_selection.h"
#include "views/scene_views.h"

namespace tav {

using platform::IdYes;
using platform::MbYesNo;

std::span<const CommandRow> MainCommands::LcsRows() {
  static constexpr CommandRow kRows[] = {
      {kCmdSetCenter, "Set &Center", 0, kNoKeys,
       RunMember<&MainCommands::StartSetCenter>, AllSelectedHaveFreeLcs},
      {kCmdResetLcs, "&Reset LCS", 0, kNoKeys,
       RunMember<&MainCommands::ResetLcs>, AllSelectedHaveFreeLcs},
      {kCmdMirror, "&Mirror", 0, kNoKeys, RunMember<&MainCommands::Mirror>,
       AnySelected},
  };
  static_assert(RowsAreComplete(kRows));
  return kRows;
}

void MainCommands::StartSetCenter() {
  if (!AllSelectedHaveFreeLcs(Context()))
    return;
  RequestPointPick(kCmdSetCenter, prompt::kSetCenter);
}

void MainCommands::SetCenterAt(const Vector3 &point) {
  ObjectSelection *selection = TheState().Selection();
  // The selection may have changed since the pick began; only objects with
  // a free Lcs can take a new origin.
  if (selection == nullptr || !selection->HasFreeLcs())
    return;
  ChangeScope change(SelectionChangeName("Set Center", " of "));
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : selection->Children())
    member->SetOrigin(point);
  selection->UpdateControls();
  TheSceneViews().DrawSelection(*selection);
}

void MainCommands::ResetLcs() {
  ObjectSelection *selection = TheState().Selection();
  if (!AllSelectedHaveFreeLcs(Context()))
    return;
  if (platform::MessageBox(host_.Window(),
                           // With undo the second line of the original
                           // question ("This operation can not be undone.")
                           // would be untrue.
                           "Are you sure you want to reset this object's Local "
                           "Coordinate System ?",
                           "Reset LCS", MbYesNo) != IdYes)
    return;
  ChangeScope change(SelectionChangeName("Reset LCS", " of "));
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : selection->Children())
    member->ResetTransform();
  selection->UpdateControls();
  TheSceneViews().DrawSelection(*selection);
}

void MainCommands::Mirror() {
  State &state = TheState();
  ObjectSelection *selection = state.Selection();
  if (selection == nullptr || selection->ChildCount() == 0)
    return;
  ChangeScope change(SelectionChangeName("Mirror"));
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : selection->Children()) {
    const Matrix4 frame =
        state.MirrorFrame == State::kMirrorInWorld ? Matrix4::Identity()
        : state.MirrorFrame == State::kMirrorInWorkingPlane ? state.WorkingPlane
                                                            : member->GetLcs();
    member->Mirror(frame, state.WorkingPlaneAxis);
  }
  selection->UpdateControls();
  TheSceneViews().DrawSelection(*selection);
}

} // namespace tav
