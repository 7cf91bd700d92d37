#pragma once

#include <cstdint>

#include "geometry/matrix4.h"
#include "geometry/vector3.h"
#include "platform/device_context.h"

namespace tav {

// What unprojection reads of the editor state: the working plane and the
// snap switch with its spacing.
struct WorkingPlaneInputs {
  std::int16_t axis = 0; // 0 XY, 1 XZ, 2 ZY
  Matrix4 plane;         // row 3 is the working plane's origin
  bool snapOn = false;
  float snapSpacing = 5.0f;

  Vector3 Origin() const { return RowVector(plane, 3); }
};

// What the grid is drawn with.
struct GridInputs {
  float spacing = 50.0f;
  float extent = 500.0f;
  platform::ColorRef colour = platform::Rgb(200, 200, 200);
};

// The current values from the program's state and settings records (the
// settings' defaults while no settings record exists).
WorkingPlaneInputs CurrentWorkingPlane();
GridInputs CurrentGrid();
// The side of the square a click picks in, in pixels.
int CurrentHotspotSize();

} // namespace tav
