#pragma once

#include <string_view>

#include "geometry/matrix4.h"

namespace tav {

// What a camera view reads of the camera it looks through. The camera's
// frame is its placement matrix: row 3 the look-from point, row 2 the
// direction to the look-at point (its length the distance), rows 0 and 1 the
// film's right and up directions (their lengths the film width and height).
class ViewCamera {
public:
  virtual const Matrix4 &CameraFrame() const = 0;
  // The inverse of the frame (world to eye); the camera caches it.
  virtual const Matrix4 &CameraFrameInverse() = 0;
  virtual std::string_view CameraName() const = 0;

protected:
  ViewCamera() = default;
  ViewCamera(const ViewCamera &) = default;
  ViewCamera &operator=(const ViewCamera &) = default;
  ~ViewCamera() = default;
};

} // namespace tav
