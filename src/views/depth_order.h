#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tav {

namespace platform {
class PieceWorkers;
}

// A depth's bits as an unsigned number of the same order (negative numbers
// below positive ones, -0 equal to 0) above a 32-bit index: sorted as
// numbers, such keys are ordered by depth, equal depths by index. The depth
// is a number, never NaN.
std::uint64_t DepthKey(float depth, std::uint32_t index);

// Sorts keys by their depth bits, keys of one depth in the order they have
// (their indices then need no sorting); a radix sort, so in time in
// proportion to their number, spread over the workers' threads.
void SortByDepth(std::vector<std::uint64_t> &keys,
                 platform::PieceWorkers &workers);

// The indices 0 .. n-1 of the depths ordered by depth, smallest first,
// equal depths in the order of their indices: the order std::sort gives
// the pairs (depth, index).
std::vector<std::uint32_t> IndicesByDepth(std::span<const float> depths);

} // namespace tav
