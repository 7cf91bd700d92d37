#include "hierarchy/hierarchy_marks.h"

#include <unordered_map>

#include "scene/group.h"

namespace tav {

void HierarchyMarks::CollectTree(GROUP &root) {
  treeObjects_.Clear();
  root.CollectObjects(treeObjects_);
}

REAL_OBJECT *HierarchyMarks::ObjectAt(int line) const {
  if (line < 0 || static_cast<std::size_t>(line) >= treeObjects_.Count())
    return nullptr;
  return treeObjects_.Get(static_cast<std::size_t>(line));
}

std::vector<int>
HierarchyMarks::TakeSelection(std::span<REAL_OBJECT *const> members) {
  std::vector<int> lines;
  if (members.empty())
    return lines;
  // One pass over the list, so that a large selection in a large tree does
  // not search the list once per member.
  std::unordered_map<const REAL_OBJECT *, int> first;
  first.reserve(treeObjects_.Count());
  for (std::size_t i = 0; i < treeObjects_.Count(); ++i)
    first.emplace(treeObjects_.Get(i), static_cast<int>(i));
  for (REAL_OBJECT *member : members)
    if (auto found = first.find(member); found != first.end())
      lines.push_back(found->second);
  firstMarked_ = members.front();
  return lines;
}

void HierarchyMarks::OnMarksChanged(std::vector<int> marked, int clicked) {
  markedLines_ = std::move(marked);
  if (markedLines_.empty()) {
    firstMarked_ = nullptr;
    return;
  }
  if (markedLines_.size() != 1 && ObjectAt(clicked) != firstMarked_)
    return;
  firstMarked_ = ObjectAt(markedLines_.front());
}

void HierarchyMarks::Clear() {
  markedLines_.clear();
  firstMarked_ = nullptr;
}

bool HierarchyMarks::MarkedObjects(DynArray<REAL_OBJECT *> &result) const {
  result.Clear();
  if (markedLines_.empty())
    return true;
  if (firstMarked_ != nullptr)
    result.Add(firstMarked_);
  for (int line : markedLines_)
    if (REAL_OBJECT *object = ObjectAt(line); object && object != firstMarked_)
      result.Add(object);
  return firstMarked_ != nullptr;
}

} // namespace tav
