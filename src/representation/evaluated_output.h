#pragma once

#include <cstddef>

namespace tav {

// The room reserved at once for the output lists of one evaluated CSG
// display, so that a usual piece needs one allocation per list; a larger
// result makes the lists grow.
inline constexpr std::size_t kEvaluatedVertexCapacity = 2048;
inline constexpr std::size_t kEvaluatedEdgeCapacity = 2048;
inline constexpr std::size_t kEvaluatedTriangleCapacity = 4000;

} // namespace tav
