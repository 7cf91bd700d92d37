#include "views/depth_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace tav {
namespace {

// Below this many the comparison sort is as quick.
constexpr std::size_t kRadixFrom = 512;

// The bits of a depth as an unsigned number of the same order: negative
// numbers have all bits flipped, the others the sign bit set; -0 is 0.
std::uint32_t OrderedBits(float depth) {
  std::uint32_t bits = std::bit_cast<std::uint32_t>(depth);
  if (bits == 0x80000000u)
    bits = 0;
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

} // namespace

std::vector<std::uint32_t> IndicesByDepth(std::span<const float> depths) {
  const std::size_t n = depths.size();
  std::vector<std::uint32_t> indices(n);
  if (n < kRadixFrom) {
    std::vector<std::pair<float, std::uint32_t>> pairs(n);
    for (std::size_t i = 0; i < n; ++i)
      pairs[i] = {depths[i], static_cast<std::uint32_t>(i)};
    std::sort(pairs.begin(), pairs.end());
    for (std::size_t i = 0; i < n; ++i)
      indices[i] = pairs[i].second;
    return indices;
  }
  // The depth's bits above the index, sorted a byte at a time from the
  // lowest; each pass keeps the order of equal bytes, so equal depths keep
  // the order of their indices. A byte that all depths share needs no pass.
  std::vector<std::uint64_t> keys(n);
  std::vector<std::uint64_t> other(n);
  std::array<std::array<std::size_t, 256>, 4> counts{};
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t bits = OrderedBits(depths[i]);
    keys[i] = std::uint64_t{bits} << 32 | i;
    for (int d = 0; d < 4; ++d)
      ++counts[d][(bits >> (8 * d)) & 0xFF];
  }
  for (int d = 0; d < 4; ++d) {
    std::array<std::size_t, 256> &count = counts[d];
    const int shift = 32 + 8 * d;
    if (count[(keys[0] >> shift) & 0xFF] == n)
      continue;
    std::size_t at = 0;
    for (std::size_t &c : count)
      at += std::exchange(c, at);
    for (const std::uint64_t key : keys)
      other[count[(key >> shift) & 0xFF]++] = key;
    keys.swap(other);
  }
  for (std::size_t i = 0; i < n; ++i)
    indices[i] = static_cast<std::uint32_t>(keys[i]);
  return indices;
}

} // namespace tav
