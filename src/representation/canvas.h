#pragma once

#include <cstdint>
#include <span>

#include "geometry/vector3.h"

namespace tav {

// A point in view coordinates: pixels from the window centre, y upward.
struct ViewPoint {
  float x = 0.0f;
  float y = 0.0f;

  friend constexpr bool operator==(const ViewPoint &,
                                   const ViewPoint &) = default;
};

static_assert(sizeof(ViewPoint) == 8);

// The number of viewport slots of the viewing area; every representation
// keeps one projection cache per slot.
inline constexpr int kViewportSlots = 4;

// Flag value of a projected point that must not be drawn.
inline constexpr std::uint8_t OUT_OF_RANGE = 1;

// The limit of 16-bit device coordinates.
inline constexpr float kDrawableLimit = 20000.0f;

// True when a projected point lies beyond +-20000 in x or y.
constexpr bool IsOutsideDrawableRange(const ViewPoint &p) {
  return p.x < -kDrawableLimit || p.x > kDrawableLimit ||
         p.y < -kDrawableLimit || p.y > kDrawableLimit;
}

// Anything scene geometry can be drawn onto: representations ask it to
// project their points and to draw 2D segments, and the canvas decides what
// drawing means (a window, a printer, a pick test).
class CANVAS {
public:
  CANVAS() = default;
  CANVAS(const CANVAS &) = default;
  CANVAS &operator=(const CANVAS &) = default;
  virtual ~CANVAS() = default;

  // Draws the segment a-b given in view coordinates. A non-zero result stops
  // the drawing of the current representation (a pick test found a hit).
  // The base canvas draws nothing and returns 0.
  virtual std::uint8_t DrawLine(const ViewPoint &a, const ViewPoint &b);
  // The segments ends[0]-ends[1], ends[2]-ends[3], ... in turn as DrawLine
  // draws them, up to the first that answers non-zero, whose answer it
  // gives. Representations hand their segments over in runs, so that a
  // canvas can draw a run at once.
  virtual std::uint8_t DrawLines(std::span<const ViewPoint> ends);

  // Projects count points into out and sets flags[i] to OUT_OF_RANGE when
  // point i must not be drawn, else 0. With inPlace the points themselves are
  // overwritten with (x, y, depth); otherwise they are left alone. The base
  // version loops over Project / ProjectInPlace; views override it with a
  // tight loop of their own.
  virtual void ProjectPoints(Vector3 *points, ViewPoint *out,
                             std::uint8_t *flags, std::uint32_t count,
                             bool inPlace);

  // The view point of world point p. The base canvas has no projection and
  // answers (0, 0).
  virtual ViewPoint Project(const Vector3 &p);

  // Overwrites p with (x, y, depth) and returns (x, y); depth grows away from
  // the viewer. The base canvas leaves p alone and answers (0, 0).
  virtual ViewPoint ProjectInPlace(Vector3 &p);

  // The viewport slot (0..3) this canvas draws in; selects the projection
  // caches of the representations.
  std::int16_t index = 0;
};

// True when index names one of the viewport slots.
constexpr bool IsViewportSlot(int index) {
  return index >= 0 && index < kViewportSlots;
}

} // namespace tav
