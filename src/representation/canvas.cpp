/*
 * Run and batch calls fall back on the single-segment and single-point virtuals, so a canvas that
 * overrides only those still handles both.
 */
#include "representation/canvas.h"

namespace tav {

std::uint8_t CANVAS::DrawLine(const ViewPoint &, const ViewPoint &) {
  return 0;
}

std::uint8_t CANVAS::DrawLines(std::span<const ViewPoint> ends) {
  // An unpaired last point is ignored: five points give two segments, and none or one give 0.
  for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
    if (const std::uint8_t stop = DrawLine(ends[i], ends[i + 1]))
      return stop;
  }
  return 0;
}

void CANVAS::ProjectPoints(Vector3 *points, ViewPoint *out, std::uint8_t *flags,
                           std::uint32_t count, bool inPlace) {
  for (std::uint32_t i = 0; i < count; ++i) {
    out[i] = inPlace ? ProjectInPlace(points[i]) : Project(points[i]);
    // A coordinate of exactly 20000 still gets flag 0.
    flags[i] = IsOutsideDrawableRange(out[i]) ? OUT_OF_RANGE : 0;
  }
}

ViewPoint CANVAS::Project(const Vector3 &) { return {}; }

ViewPoint CANVAS::ProjectInPlace(Vector3 &) { return {}; }

} // namespace tav
