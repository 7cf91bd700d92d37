#pragma once

#include <cstddef>
#include <string_view>

#include "platform/window.h"

namespace tav {

class GROUP;
class REAL_OBJECT;
class Scene;
class World;

// What the commands that move objects between groups check before they
// change anything, and what they put right afterwards.

// Whether object is root itself or lies anywhere below it.
bool IsInSubtree(const REAL_OBJECT &object, const REAL_OBJECT &root);

// Whether object may become a child of a new group that is then linked
// under parent, without the tree nesting deeper than a scene may.
bool CanNestInNewGroupUnder(const GROUP &parent, REAL_OBJECT &object);

// Tells the user that the object cannot go into the group because its
// groups nest too deep (caption "Error").
void ReportNestedTooDeep(platform::WindowHandle owner, std::string_view name);

// Whether the world can take count more children; when it cannot, the user
// is told (caption "Error"), so that no object is left outside the tree.
bool WorldTakes(platform::WindowHandle owner, const World &world,
                std::size_t count);

// After objects moved into or out of groups: the scene's camera and light
// lists follow the tree. They are rebuilt (and the viewports told) only when
// the tree's cameras or lights now stand in another order; the camera that
// export and rendering use stays the same camera.
void FollowSpecialLists(Scene &scene);

} // namespace tav
