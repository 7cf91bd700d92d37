#pragma once

#include "geometry/vector3.h"

namespace tav {

class GROUP;
class HAS_TEXTURE;

// The tolerance of every evaluated CSG display, in world units: a boundary
// point is located to within this distance.
inline constexpr float kBoundaryTolerance = 1.0f;

// Locates the boundary between the kept and the removed part of the piece's
// surface on the segment from a to b, of which exactly one end is removed
// (aRemoved tells which). The segment is halved towards the boundary, one
// question to the group per halving, until the kept and the removed end are
// at most tolerance apart; the result is the midpoint of the last pair. A
// segment no longer than tolerance gives its midpoint without a question.
Vector3 FindBoundaryPoint(const Vector3 &a, bool aRemoved, const Vector3 &b,
                          float tolerance, GROUP *group, HAS_TEXTURE &piece);

} // namespace tav
