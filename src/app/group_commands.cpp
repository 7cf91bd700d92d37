#include "app/group_commands.h"

#include <memory>

#include "app/group_moves.h"
#include "app/modify_commands.h"
#include "document/scene.h"
#include "platform/message_box.h"
#include "platform/registered_messages.h"
#include "scene/composite.h"
#include "scene/group_nesting.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/scene_views.h"

namespace tav {
namespace {

constexpr std::string_view kError = "Error";
constexpr std::string_view kNotification = "Notification";

void Warn(platform::WindowHandle owner, std::string_view text) {
  platform::MessageBox(owner, text, kError,
                       platform::MbOk | platform::MbIconExclamation);
}

void Notify(platform::WindowHandle owner, std::string_view text) {
  platform::MessageBox(owner, text, kNotification,
                       platform::MbOk | platform::MbIconInformation);
}

// The deselection step of a pick, its drawing left to the repaint that
// follows the erase of the whole selection.
void Deselect(ObjectSelection &selection, REAL_OBJECT &object) {
  object.HideControls();
  selection.Deselect(&object);
}

} // namespace

void JoinSelected(ModifyContext &context) {
  ObjectSelection *selection = context.selection;
  if (selection == nullptr || selection->ChildCount() == 0) {
    Warn(context.page, "Need at least one object in selection.");
    return;
  }
  World &world = context.scene.World();
  if (!WorldTakes(context.page, world, 1))
    return;
  auto composite = std::make_unique<Composite>();
  const DynArray<REAL_OBJECT *> members(selection->Children());
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : members) {
    GROUP *parent = member->GetParent();
    if (member == &world || parent == nullptr) {
      Warn(context.page, "Can't link world. Skipped");
      continue;
    }
    if (!CanNestInNewGroupUnder(world, *member)) {
      ReportNestedTooDeep(context.page, member->GetName());
      continue;
    }
    parent->Unlink(member);
    composite->Link(member);
  }
  // A composite without children would be an empty union in the renderer's
  // text (and a group the tree does not allow).
  if (composite->ChildCount() == 0)
    return;
  Composite *joined = composite.release();
  world.Link(joined);
  Notify(context.page, "Objects joined");
  TheSceneViews().DrawObject(*joined);
  FollowSpecialLists(context.scene);
}

void RemoveChild(ModifyContext &context) {
  ObjectSelection *selection = context.selection;
  if (!CanRemoveChild(ButtonContextOf(context)))
    return;
  World &world = context.scene.World();
  const DynArray<REAL_OBJECT *> members(selection->Children());
  if (!WorldTakes(context.page, world, members.Count()))
    return;
  TheSceneViews().EraseSelection(*selection);
  for (REAL_OBJECT *member : members) {
    // The parent may dissolve and pass its other children up; the member's
    // own parent pointer is right throughout.
    member->GetParent()->Unlink(member);
    world.Link(member);
    member->UpdateRepresentation();
    TheSceneViews().DrawObject(*member);
  }
  FollowSpecialLists(context.scene);
  platform::SendMessage(context.mainWindow,
                        platform::AppMessages().selectionChanged);
  Notify(context.page, members.Count() == 1
                           ? "Object is child of world again"
                           : "Objects are children of world again");
}

void AddChild(ModifyContext &context) {
  ObjectSelection *selection = context.selection;
  if (!CanAddChild(ButtonContextOf(context)))
    return;
  World &world = context.scene.World();
  const DynArray<REAL_OBJECT *> members(selection->Children());
  GROUP *group = members.Get(0)->AsGroup();
  for (std::size_t i = 1; i < members.Count(); ++i) {
    if (!CanNestUnder(*group, *members.Get(i))) {
      ReportNestedTooDeep(context.page, members.Get(i)->GetName());
      return;
    }
  }
  TheSceneViews().EraseSelection(*selection);
  Deselect(*selection, *group);
  for (std::size_t i = 1; i < members.Count(); ++i) {
    REAL_OBJECT *member = members.Get(i);
    Deselect(*selection, *member);
    world.Unlink(member);
    group->Link(member);
  }
  selection->Select(group);
  selection->DestroyControls();
  selection->UpdateControls();
  selection->RefreshControls(0);
  TheSceneViews().DrawSelection(*selection);
  FollowSpecialLists(context.scene);
  Notify(context.page, members.Count() == 2 ? "Object added to group object"
                                            : "Objects added to group object");
  platform::PostMessage(context.mainWindow,
                        platform::AppMessages().selectionChanged);
}

} // namespace tav
