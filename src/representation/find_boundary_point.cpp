#include "representation/find_boundary_point.h"

#include "representation/trim_grid.h"

namespace tav {

namespace {

double DistanceSquared(const Vector3 &a, const Vector3 &b) {
  const Vector3 d = b - a;
  return Dot(d, d);
}

} // namespace

Vector3 FindBoundaryPoint(const Vector3 &a, bool aRemoved, const Vector3 &b,
                          float tolerance, GROUP *group, HAS_TEXTURE &piece) {
  Vector3 kept = aRemoved ? b : a;
  Vector3 removed = aRemoved ? a : b;
  Vector3 middle = (kept + removed) * 0.5;
  const double limit = double{tolerance} * tolerance;
  while (DistanceSquared(kept, removed) > limit) {
    if (IsRemovedFromPiece(group, piece, middle))
      removed = middle;
    else
      kept = middle;
    const Vector3 next = (kept + removed) * 0.5;
    // Float halving ends where the midpoint no longer moves; stop there
    // rather than ask the same question forever.
    if (next == middle)
      break;
    middle = next;
  }
  return middle;
}

} // namespace tav
