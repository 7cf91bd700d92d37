#pragma once

#include <optional>

#include "geometry/bounding_box.h"
#include "geometry/matrix4.h"
#include "platform/device_context.h"
#include "representation/canvas.h"

namespace tav {

class BASE3D;
class GROUP;
class REAL_OBJECT;
class Viewport;

// The part of the client rectangle a fitted box fills.
inline constexpr float kFitFill = 0.9f;

// Zooms and pans a parallel or user view so that the box's eight corners,
// as the view projects them, fill `fill` of the client rectangle in the
// tighter direction and are centred in it; what the objects under root
// cache for the view follows. False, changing nothing, for a view without a
// client area or a box that projects to nothing finite.
bool FitViewToBox(Viewport &view, BASE3D *root, const BoundingBox &box,
                  float fill = kFitFill);

// Where a camera view's camera goes to show the whole box: its location
// and the length of its direction axis (the distance to its look-at point).
struct CameraPlacement {
  Vector3 location;
  float directionLength = 1.0f;
};

// For a camera view (its camera's frame: rows 0 and 1 the film's right and
// up axes, row 2 the direction to its look-at point, row 3 its location):
// the camera keeps its orientation and its field of view, looks at the
// box's middle from where the corner that comes nearest the edge of the
// client rectangle lies on the edge of `fill` of it, and the look-at point
// becomes the box's middle. filmScale is the view's scale of eye x and y
// over depth into pixels. Nothing for a frame whose axes have no length or
// a view without a client area.
std::optional<CameraPlacement> FitCameraToBox(const Matrix4 &frame,
                                              const ViewPoint &filmScale,
                                              const platform::Rect &client,
                                              const BoundingBox &box,
                                              float fill = kFitFill);

// The box around the subtree below root, leaving out one object (the camera
// a view looks through, which cannot show itself). Nothing when nothing is
// left.
std::optional<BoundingBox> BoxWithout(GROUP &root, const REAL_OBJECT *left);

} // namespace tav
