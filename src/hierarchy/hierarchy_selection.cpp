#include "hierarchy/hierarchy_selection.h"

#include <unordered_set>

#include "document/state.h"
#include "platform/registered_messages.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/picking.h"
#include "views/viewport_table.h"

namespace tav {

void RebuildSelectionFromMarks(State &state, World &world) {
  ObjectSelection *current = state.Selection();
  DynArray<REAL_OBJECT *> candidates(state.MarkedObjects.Count());
  world.CollectListed(state.MarkedObjects, candidates);

  std::vector<REAL_OBJECT *> wanted;
  wanted.reserve(candidates.Count());
  for (REAL_OBJECT *object : candidates)
    if (object->IsVisible() && object->IsShownWithAncestors())
      wanted.push_back(object);

  // Sets, so that a large marking of a large selection stays linear.
  const std::unordered_set<REAL_OBJECT *> wantedSet(wanted.begin(),
                                                    wanted.end());
  SelectionChange change;
  if (current != nullptr) {
    const DynArray<REAL_OBJECT *> &members = current->Children();
    const std::unordered_set<REAL_OBJECT *> memberSet(members.begin(),
                                                      members.end());
    for (REAL_OBJECT *member : members)
      if (!wantedSet.contains(member))
        change.deselect.push_back(member);
    for (REAL_OBJECT *object : wanted)
      if (!memberSet.contains(object))
        change.select.push_back(object);
  } else {
    change.select = wanted;
  }

  ObjectSelection &selection = state.EnsureSelection();
  ApplySelectionChange(selection, change, Viewports());
  if (!wanted.empty())
    selection.RetainOnly(state.MarkedObjects);
  platform::PostMessage(platform::MainWindow(),
                        platform::AppMessages().selectionChanged);
}

} // namespace tav
