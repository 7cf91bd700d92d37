#include "views/depth_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <utility>

#include "platform/piece_workers.h"

namespace tav {
namespace {

// Below this many the comparison sort is as quick.
constexpr std::size_t kRadixFrom = 512;
// Below this many keys one thread sorts them.
constexpr std::size_t kPiecesFrom = 65536;

using Counts = std::array<std::size_t, 256>;

} // namespace

std::uint64_t DepthKey(float depth, std::uint32_t index) {
  std::uint32_t bits = std::bit_cast<std::uint32_t>(depth);
  if (bits == 0x80000000u)
    bits = 0;
  bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
  return std::uint64_t{bits} << 32 | index;
}

void SortByDepth(std::vector<std::uint64_t> &keys,
                 platform::PieceWorkers &workers) {
  const std::size_t n = keys.size();
  if (n < kRadixFrom) {
    std::stable_sort(
        keys.begin(), keys.end(),
        [](std::uint64_t a, std::uint64_t b) { return (a >> 32) < (b >> 32); });
    return;
  }
  // A byte of the depth bits at a time from the lowest; each pass keeps the
  // order of equal bytes. The keys are cut into pieces: each piece counts
  // its bytes, and its keys go to the places after those of the same byte
  // in the pieces before it, so the pass is the same on any number of
  // threads. A byte that all keys share needs no pass.
  const std::size_t pieces =
      n < kPiecesFrom ? 1 : std::max<std::size_t>(1, 4 * workers.Threads());
  std::vector<std::uint64_t> other(n);
  std::vector<Counts> counts(pieces);
  for (int d = 0; d < 4; ++d) {
    const int shift = 32 + 8 * d;
    platform::ForEachRange(
        workers, n, pieces,
        [&](std::size_t piece, std::size_t from, std::size_t to) {
          Counts &c = counts[piece];
          c.fill(0);
          for (std::size_t i = from; i < to; ++i)
            ++c[(keys[i] >> shift) & 0xFF];
        });
    const std::size_t shared = (keys[0] >> shift) & 0xFF;
    std::size_t sharing = 0;
    for (const Counts &c : counts)
      sharing += c[shared];
    if (sharing == n)
      continue;
    std::size_t at = 0;
    for (std::size_t byte = 0; byte < 256; ++byte)
      for (Counts &c : counts)
        at += std::exchange(c[byte], at);
    platform::ForEachRange(
        workers, n, pieces,
        [&](std::size_t piece, std::size_t from, std::size_t to) {
          Counts &c = counts[piece];
          for (std::size_t i = from; i < to; ++i)
            other[c[(keys[i] >> shift) & 0xFF]++] = keys[i];
        });
    keys.swap(other);
  }
}

std::vector<std::uint32_t> IndicesByDepth(std::span<const float> depths) {
  std::vector<std::uint64_t> keys(depths.size());
  for (std::size_t i = 0; i < depths.size(); ++i)
    keys[i] = DepthKey(depths[i], static_cast<std::uint32_t>(i));
  platform::PieceWorkers workers(
      depths.size() < kPiecesFrom
          ? 0
          : platform::PieceWorkers::ThreadsFor(depths.size(),
                                               platform::kMaxPieceThreads));
  SortByDepth(keys, workers);
  std::vector<std::uint32_t> indices(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    indices[i] = static_cast<std::uint32_t>(keys[i]);
  return indices;
}

} // namespace tav
