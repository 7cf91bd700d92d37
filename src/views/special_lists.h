#pragma once

#include <array>

#include "platform/registered_messages.h"

namespace tav {

class REAL_OBJECT;
class Scene;

// The scene's camera and light lists follow the tree: they are rebuilt from
// the world in tree order, and the viewport windows are told with "The
// Cameras Changed" and "The Spotlights Changed" so that their menus follow.
void RebuildCameraList(Scene &scene);
void RebuildLightList(Scene &scene);
void RebuildSpecialLists(Scene &scene);

// Before an object is deleted: the cameras and lights of its subtree (the
// object itself included) leave the lists, views that look through such a
// camera let it go, and the viewport windows hear of the lists that changed
// (of the lights only when a spot light went).
void ForgetSpecial(Scene &scene, REAL_OBJECT &object);

// Spot lights in the scene's light list.
int CountSpotLights(const Scene &scene);

// The windows of the four views, in slot order; null where a slot has no view
// or its view no window.
std::array<platform::MessageTarget *, 4> ViewportWindows();

// Sends the message to every viewport window there is.
void SendToViewportWindows(unsigned message);

} // namespace tav
