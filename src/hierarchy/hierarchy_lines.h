#pragma once

#include <cstddef>
#include <string>

namespace tav {

class REAL_OBJECT;

// The longest line the hierarchy view shows.
inline constexpr std::size_t kMaxHierarchyLine = 511;

// The hierarchy view's line of an object: three mark columns, each a mark
// or two blanks followed by a tab ("C" for comments, "T" for a texture of
// its own, "H" for hidden; objects without a texture part show blanks),
// two blanks, five blanks for each level below the world, and
// "<class name> [<name>]".
std::string HierarchyLine(REAL_OBJECT &object);

} // namespace tav
