#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tav {

// The indices 0 .. n-1 of the depths ordered by depth, smallest first,
// equal depths in the order of their indices: the order std::sort gives
// the pairs (depth, index). The depths are numbers, never NaN; -0 and 0 are
// equal. A radix sort on the depths' bits, so that ordering the triangles
// of a large picture takes time in proportion to their number.
std::vector<std::uint32_t> IndicesByDepth(std::span<const float> depths);

} // namespace tav
