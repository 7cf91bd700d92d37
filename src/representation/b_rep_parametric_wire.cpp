/*
 * Draws its vertices as one open polyline, where a coarser detail step joins points further apart
 * instead of dropping segments.
 */
#include "representation/b_rep_parametric_wire.h"

#include "representation/segment_run.h"

namespace tav {

B_REP_PARAMETRIC_WIRE::B_REP_PARAMETRIC_WIRE(std::uint32_t pointCount)
    : pointCount_(pointCount) {
  Allocate(pointCount);
}

bool B_REP_PARAMETRIC_WIRE::Draw(CANVAS &canvas, const DetailLevel &detail) {
  if (!PrepareViewport(canvas))
    return false;
  const ViewPoint *points = projected_[canvas.index].data();
  const std::uint8_t *out = outside_[canvas.index].data();
  const std::size_t n = vertices_.size();
  const std::size_t s = StrideFor(detail, static_cast<std::uint32_t>(n), false);
  // f + s < n, written so that it cannot wrap.
  SegmentRun run(canvas);
  // With n = 10 and s = 4 the segments are 0-4 and 4-8, and point 9 is not reached. Testing s < n
  // first keeps the unsigned n - s from wrapping.
  for (std::size_t f = 0; s < n && f < n - s; f += s) {
    if (out[f] || out[f + s])
      continue;
    if (run.Add(points[f], points[f + s]))
      return true;
  }
  return run.Flush();
}

} // namespace tav
