#pragma once

namespace tav {

class GROUP;
class REAL_OBJECT;

// Groups nest at most this deep, the World counted as the first level:
// every operation on the tree recurses through it, and the scene file
// refuses a deeper tree both ways (its writer and its reader).
inline constexpr int kMaxGroupDepth = 256;

// The levels of groups in the subtree of object: 0 for an object that is no
// group, 1 for a group without groups among its children, and so on.
int GroupLevels(REAL_OBJECT &object);

// The level of the group in its tree: 1 for a group without a parent (the
// World), 2 for its child groups, and so on.
int GroupDepth(const GROUP &group);

// Whether object may become a child of parent without the tree nesting
// deeper than kMaxGroupDepth. Every command that puts an object into a
// group asks this first.
bool CanNestUnder(const GROUP &parent, REAL_OBJECT &object);

} // namespace tav
