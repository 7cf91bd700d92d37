#include "app/evaluation_changes.h"

#include <algorithm>

#include "app/group_moves.h"
#include "scene/group.h"
#include "views/scene_views.h"

namespace tav {
namespace {

// The groups whose children leave their evaluated display when they leave
// the group (as GROUP::Release has it).
bool Evaluates(GROUP &group) {
  return group.AsSolid() != nullptr || group.AsTrimmedSurface() != nullptr;
}

// The outermost of the evaluating groups that hold object, or object.
REAL_OBJECT *OutermostEvaluating(REAL_OBJECT &object) {
  REAL_OBJECT *at = &object;
  while (GROUP *parent = at->GetParent()) {
    if (parent->GetParent() == nullptr || !Evaluates(*parent))
      break;
    at = parent;
  }
  return at;
}

} // namespace

void EvaluationChanges::BeforeUnlink(REAL_OBJECT &object) {
  // Each group on the way up may dissolve in turn; the world does not.
  REAL_OBJECT *below = &object;
  for (GROUP *group = object.GetParent();
       group != nullptr && group->GetParent() != nullptr;
       group = group->GetParent()) {
    const bool evaluating = Evaluates(*group);
    for (REAL_OBJECT *child : group->Children())
      if (child != below)
        beside_.push_back({child, evaluating});
    below = group;
  }
}

void EvaluationChanges::Forget(const REAL_OBJECT &object) {
  std::erase_if(beside_, [&](const Beside &beside) {
    return IsInSubtree(*beside.object, object);
  });
}

std::vector<REAL_OBJECT *> EvaluationChanges::Outermost() const {
  std::vector<REAL_OBJECT *> found;
  for (const Beside &beside : beside_) {
    REAL_OBJECT *outermost = OutermostEvaluating(*beside.object);
    // Beside a plain group's child nothing was evaluated, unless an
    // evaluating group now holds it.
    if (outermost == beside.object && !beside.inEvaluatingGroup)
      continue;
    if (std::find(found.begin(), found.end(), outermost) == found.end())
      found.push_back(outermost);
  }
  // One inside another is built with it.
  std::vector<REAL_OBJECT *> outermost;
  for (REAL_OBJECT *object : found)
    if (std::none_of(found.begin(), found.end(), [&](REAL_OBJECT *other) {
          return other != object && IsInSubtree(*object, *other);
        }))
      outermost.push_back(object);
  return outermost;
}

void RebuildChangedEvaluations(const EvaluationChanges &changes) {
  SceneViews &views = TheSceneViews();
  for (REAL_OBJECT *object : changes.Outermost()) {
    views.EraseObject(*object);
    object->DeleteRepresentation();
    object->BuildRepresentation();
    views.DrawObject(*object);
  }
}

} // namespace tav
