#include "scene/group_nesting.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "scene/group.h"

namespace tav {

int GroupLevels(REAL_OBJECT &object) {
  // Walked with a list of its own: the subtree may be deeper than the
  // limit, which is what the caller wants to find out.
  int deepest = 0;
  std::vector<std::pair<GROUP *, int>> open;
  if (GROUP *group = object.AsGroup())
    open.emplace_back(group, 1);
  while (!open.empty()) {
    const auto [group, level] = open.back();
    open.pop_back();
    deepest = std::max(deepest, level);
    for (REAL_OBJECT *child : group->Children()) {
      if (GROUP *inner = child->AsGroup())
        open.emplace_back(inner, level + 1);
    }
  }
  return deepest;
}

int GroupDepth(const GROUP &group) {
  int depth = 1;
  for (const GROUP *g = group.GetParent(); g != nullptr; g = g->GetParent())
    ++depth;
  return depth;
}

bool CanNestUnder(const GROUP &parent, REAL_OBJECT &object) {
  return GroupDepth(parent) + GroupLevels(object) <= kMaxGroupDepth;
}

} // namespace tav
