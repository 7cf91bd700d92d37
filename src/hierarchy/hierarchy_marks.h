#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/dyn_array.h"

namespace tav {

class GROUP;
class REAL_OBJECT;

inline constexpr std::string_view kFirstMarkedMissingMessage =
    "'First' object expected, not found. Please contact author";

// What the hierarchy view keeps while it is open, apart from its window:
// the listed objects (line i shows object i), the marked lines as the list
// last reported them, and the object that was marked first, which leads
// the selection that the marks make.
class HierarchyMarks {
public:
  // Fills the list from the tree: the root, then each child's subtree in
  // child order.
  void CollectTree(GROUP &root);
  const DynArray<REAL_OBJECT *> &TreeObjects() const { return treeObjects_; }
  // The object of a line; null beyond the end.
  REAL_OBJECT *ObjectAt(int line) const;

  // The lines to mark for a selection (the first line of each member, in
  // member order); the first member becomes the first-marked object. The
  // marked lines stay as they were reported.
  std::vector<int> TakeSelection(std::span<REAL_OBJECT *const> members);

  // The list reports its marked lines (in increasing order) after a click
  // on the line `clicked`. Unmarking the first-marked object, or leaving a
  // single line marked, makes the object of the first marked line the
  // first-marked one.
  void OnMarksChanged(std::vector<int> marked, int clicked);
  // "Select None".
  void Clear();

  const std::vector<int> &MarkedLines() const { return markedLines_; }
  REAL_OBJECT *FirstMarked() const { return firstMarked_; }

  // The confirmed marked objects: the first-marked object, then the others
  // in line order. False (with the objects of the marked lines still
  // given) when lines are marked but no first-marked object is known.
  bool MarkedObjects(DynArray<REAL_OBJECT *> &result) const;

private:
  DynArray<REAL_OBJECT *> treeObjects_;
  std::vector<int> markedLines_;
  REAL_OBJECT *firstMarked_ = nullptr;
};

} // namespace tav
