#pragma once

namespace tav {

class REAL_OBJECT;
class Scene;

// The scene's camera and light lists follow the tree: both are rebuilt from
// the world (tree order) and the views are told.
void RebuildSpecialLists(Scene &scene);

// Before an object is deleted: the cameras and lights of its subtree (the
// object itself included) leave the lists, views that look through such a
// camera let it go, and the views are told of the changed lists.
void ForgetSpecial(Scene &scene, REAL_OBJECT &object);

} // namespace tav
