// Edit > Cut, Copy, Paste and Delete: the one object of the clipboard, a
// copy placed where the user clicks, the selection taken out of the scene.

#include <memory>
#include <string>

#include "app/evaluation_changes.h"
#include "app/main_commands.h"
#include "app/main_menu.h"
#include "app/prompt_strings.h"
#include "app/world_link.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/scene_change.h"
#include "document/state.h"
#include "manipulation/control.h"
#include "platform/message_box.h"
#include "scene/copy_object.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/scene_views.h"
#include "views/special_lists.h"

namespace tav {
namespace {

using platform::IdYes;
using platform::MbIconExclamation;
using platform::MbIconInformation;
using platform::MbOk;
using platform::MbYesNo;

bool HoldsSpecials(REAL_OBJECT &object) {
  return object.AsCamera() != nullptr || object.AsLight() != nullptr ||
         object.AsGroup() != nullptr;
}

} // namespace

std::span<const CommandRow> MainCommands::ClipboardRows() {
  static constexpr CommandRow kRows[] = {
      {kCmdCut, "Cu&t", kRowGrayed, Keys(CtrlKey('x')),
       RunMember<&MainCommands::Cut>, OneSelected},
      {kCmdCopy, "&Copy", kRowGrayed, Keys(CtrlKey('c')),
       RunMember<&MainCommands::Copy>, OneSelected},
      {kCmdPaste, "&Paste", kRowGrayed, Keys(CtrlKey('v')),
       RunMember<&MainCommands::Paste>, ClipboardHeld},
      {kCmdDelete, "&Delete", 0, Keys(PlainKey(platform::KeyDelete)),
       RunMember<&MainCommands::Delete>, AnySelected},
  };
  static_assert(RowsAreComplete(kRows));
  return kRows;
}

void MainCommands::Cut() {
  ChangeScope change(SelectionChangeName("Cut"));
  // The object leaves the scene only when it is safe on the clipboard.
  Copy();
  ObjectSelection *selection = TheState().Selection();
  if (clipboard_ && selection != nullptr && selection->ChildCount() == 1)
    Delete();
}

void MainCommands::Copy() {
  ObjectSelection *selection = TheState().Selection();
  if (selection == nullptr || selection->ChildCount() != 1)
    return;
  // Paste stays grayed while there is no copy.
  clipboard_.reset();
  UpdateCommandStates();
  clipboard_ = CopyObject(*selection->Child(0));
  if (!clipboard_) {
    platform::MessageBox(host_.Window(), "This object can not be copied.",
                         platform::kAppTitle, MbOk | MbIconInformation);
    return;
  }
  clipboard_->SetControlsShown(false);
  UpdateCommandStates();
}

void MainCommands::Paste() {
  if (!clipboard_) {
    platform::MessageBox(host_.Window(),
                         "Invalid copy detected, please contact author",
                         kErrorCaption, MbOk | MbIconExclamation);
    return;
  }
  RequestPointPick(kCmdPaste, prompt::kPaste);
}

void MainCommands::PasteAt(const Vector3 &point) {
  if (!clipboard_)
    return;
  std::unique_ptr<REAL_OBJECT> copy = CopyObject(*clipboard_);
  if (!copy)
    return;
  ChangeScope change("Paste " + std::string(copy->GetName()));
  if (ObjectControl *position = copy->GetControl(kPositionControlSlot))
    position->MoveTo(point);
  REAL_OBJECT *pasted = LinkToWorld(std::move(copy));
  if (pasted == nullptr)
    return;
  if (HoldsSpecials(*pasted))
    RebuildSpecialLists(*TheScene());
  TheSceneViews().DrawObject(*pasted);
}

void MainCommands::Delete() {
  State &state = TheState();
  ObjectSelection *selection = state.Selection();
  if (selection == nullptr || selection->ChildCount() == 0)
    return;
  if (platform::MessageBox(
          host_.Window(),
          "Are you sure you want to delete the selected object(s) ?",
          platform::kAppTitle, MbYesNo) != IdYes)
    return;
  ChangeScope change(SelectionChangeName("Delete"));
  TheSceneViews().EraseSelection(*selection);
  selection->DestroyControls();
  // The selection forgets its members before they go, so that it never
  // points at a deleted object.
  const DynArray<REAL_OBJECT *> members(selection->Children());
  selection->ClearSelection();
  Scene &scene = *TheScene();
  EvaluationChanges evaluations;
  for (REAL_OBJECT *member : members) {
    GROUP *parent = member->GetParent();
    if (parent == nullptr) {
      platform::MessageBox(host_.Window(),
                           "Can't delete the world object. Skipped.",
                           kErrorCaption, MbOk | MbIconExclamation);
      continue;
    }
    ForgetSpecial(scene, *member);
    evaluations.BeforeUnlink(*member);
    parent->Unlink(member);
    evaluations.Forget(*member);
    delete member;
  }
  // A group that lost a child shows another result, a dissolved one left
  // its other children without theirs.
  RebuildChangedEvaluations(evaluations);
  // The erase cut into the lines of the objects around: the views are
  // painted anew from the scene.
  host_.RepaintViewingArea();
  state.DeleteSelection();
  SendSelectionChanged();
}

} // namespace tav
