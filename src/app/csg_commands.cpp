#include "app/csg_commands.h"

#include <memory>

#include "app/group_moves.h"
#include "app/modify_commands.h"
#include "document/scene.h"
#include "platform/message_box.h"
#include "scene/object_selection.h"
#include "scene/solid_difference.h"
#include "scene/solid_intersection.h"
#include "scene/solid_union.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"
#include "scene/world.h"
#include "views/scene_views.h"

namespace tav {
namespace {

constexpr std::string_view kNotWorldChildren =
    "Objects to be joined in a composite solid must be children of the "
    "World-node.\n\rThe operation is aborted.\n\rYou can relink an object to "
    "the root by using 'Remove Child' in Modify | Group.";

std::unique_ptr<SOLID_GROUP> MakeCsgGroup(CsgKind kind,
                                          const DynArray<REAL_OBJECT *> &list) {
  switch (kind) {
  case CsgKind::Union:
    return std::make_unique<SolidUnion>(list);
  case CsgKind::Difference:
    return std::make_unique<SolidDifference>(list);
  case CsgKind::Intersection:
    break;
  }
  return std::make_unique<SolidIntersection>(list);
}

} // namespace

void ReportNoSelection() {
  platform::MessageBox(nullptr,
                       "No selection, option should have been disabled",
                       "Error", platform::MbOk);
}

void CreateCsgGroup(CsgKind kind, ModifyContext &context) {
  if (context.selection == nullptr) {
    ReportNoSelection();
    return;
  }
  if (!CanBuildCsg(ButtonContextOf(context)))
    return;
  World &world = context.scene.World();
  // The list is taken first: the members move while the group is built.
  const DynArray<REAL_OBJECT *> members(context.selection->Children());
  for (REAL_OBJECT *member : members) {
    if (member->GetParent() != &world) {
      platform::MessageBox(context.page, kNotWorldChildren, "Error",
                           platform::MbOk | platform::MbIconExclamation);
      return;
    }
  }
  for (REAL_OBJECT *member : members) {
    if (!CanNestInNewGroupUnder(world, *member)) {
      ReportNestedTooDeep(context.page, member->GetName());
      return;
    }
  }
  const int answer =
      platform::MessageBox(context.page, "Evaluate now ?", "Create Solid",
                           platform::MbYesNoCancel | platform::MbIconQuestion);
  if (answer == platform::IdCancel)
    return;

  TheSceneViews().EraseSelection(*context.selection);
  DynArray<REAL_OBJECT *> operands;
  for (REAL_OBJECT *member : members) {
    world.Unlink(member);
    operands.Add(member);
  }
  std::unique_ptr<SOLID_GROUP> group = MakeCsgGroup(kind, operands);
  if (answer == platform::IdYes) {
    group->SetEvalFlag(1);
    group->DeleteRepresentation();
    group->BuildRepresentation();
  }
  SOLID_GROUP *linked = group.release();
  world.Link(linked);
  TheSceneViews().DrawObject(*linked);
}

void TrimSurface(TrimKind kind, ModifyContext &context) {
  if (context.selection == nullptr) {
    ReportNoSelection();
    return;
  }
  if (!CanTrim(ButtonContextOf(context)))
    return;
  World &world = context.scene.World();
  REAL_OBJECT *surface = context.selection->Child(0);
  REAL_OBJECT *solid = context.selection->Child(1);
  // Neither may hold the other: the pair becomes two siblings.
  if (IsInSubtree(*surface, *solid) || IsInSubtree(*solid, *surface) ||
      surface->GetParent() == nullptr || solid->GetParent() == nullptr)
    return;
  for (REAL_OBJECT *member : {surface, solid}) {
    if (!CanNestInNewGroupUnder(world, *member)) {
      ReportNestedTooDeep(context.page, member->GetName());
      return;
    }
  }
  // Groups that dissolve on the way never add to the World's children.
  const bool fromWorld =
      surface->GetParent() == &world || solid->GetParent() == &world;
  if (!fromWorld && !WorldTakes(context.page, world, 1))
    return;

  TheSceneViews().EraseSelection(*context.selection);
  // The surface's group may dissolve when it leaves, so the solid's parent
  // is asked only afterwards.
  surface->GetParent()->Unlink(surface);
  solid->GetParent()->Unlink(solid);
  std::unique_ptr<TRIMMED_SURFACE> trimmed;
  if (kind == TrimKind::Difference)
    trimmed = std::make_unique<SurfaceSolidDifference>(surface, solid);
  else
    trimmed = std::make_unique<SurfaceSolidIntersection>(surface, solid);
  trimmed->DeleteRepresentation();
  trimmed->SetEvalFlag(1);
  trimmed->BuildRepresentation();
  TRIMMED_SURFACE *linked = trimmed.release();
  world.Link(linked);
  TheSceneViews().DrawObject(*linked);
  // Groups that dissolved passed their cameras and lights on.
  FollowSpecialLists(context.scene);
}

} // namespace tav
