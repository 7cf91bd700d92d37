#pragma once

#include "geometry/matrix4.h"

namespace tav {

// The cubic Bezier basis matrix, shared by the patch and the curve. It is
// symmetric, so (P0, P1, P2, P3) x M gives the power coefficients
// (a3, a2, a1, a0) of a curve and M x G x M those of a patch.
inline constexpr Matrix4 kCubicBezierBasis{-1.0, 3.0,  -3.0, 1.0, //
                                           3.0,  -6.0, 3.0,  0.0, //
                                           -3.0, 3.0,  0.0,  0.0, //
                                           1.0,  0.0,  0.0,  0.0};

} // namespace tav
