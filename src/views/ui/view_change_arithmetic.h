#pragma once

#include <cstdint>

#include "geometry/vector3.h"

namespace tav {

class BASE3D;

// Pixels of mouse travel that make one radian of rotation.
inline constexpr float kPixelsPerRadian = 75.0f;

// The zoom a zoom drag gives from the zoom at the press and the total
// vertical travel (pixels, y upward): 100 pixels up double it, 100 down
// halve it, whatever the path.
float DragZoom(float pressZoom, int totalDy);

// One notch of the mouse wheel (an angle of 120 eighths of a degree) counts
// as this many pixels of zoom drag or of dolly.
inline constexpr float kWheelNotchPixels = 25.0f;

// The zoom factor of a turn of the wheel by notches (positive away from the
// user: closer): each notch as a zoom drag of 25 pixels (1.25, or 0.8 back).
float WheelZoomFactor(float notches);

// The user view's angles after a rotate drag: (a0 - DY/75, b0 + DX/75, 0)
// from the angles at the press.
Vector3 DragAngles(const Vector3 &pressAngles, int totalDx, int totalDy);

// Camera moves of the camera views, each through the camera's own controls
// (dx, dy: the mouse step in pixels, y upward).
//
// Left button: pan along the camera's own x and y axes.
void PanCamera(BASE3D &camera, int dx, int dy);
// Left button: the film width w becomes max(w - dy, 0.1), the film height
// in proportion; dragging up narrows the film.
void ZoomCameraFilm(BASE3D &camera, int dy);
// Left button: orbit about the look-at point by (0, dy/75, -dx/75).
void OrbitCamera(BASE3D &camera, int dx, int dy);
// Right button: walk along the viewing direction.
void WalkCamera(BASE3D &camera, int dy);
// Right button: the distance d to the look-at point becomes
// max(d - dy, 0.1), the whole camera scaled about the look-at point.
void DollyCamera(BASE3D &camera, int dy);
// Right button: turn about the camera's location by (0, -dy/75, dx/75).
void LookAroundCamera(BASE3D &camera, int dx, int dy);
// Puts the camera at a location with the given distance to its look-at
// point (its axes scaled alike), through its position and scale controls.
void PlaceCamera(BASE3D &camera, const Vector3 &location,
                 float directionLength);

} // namespace tav
