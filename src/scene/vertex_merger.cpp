#include "scene/vertex_merger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>

namespace tav {

namespace {

constexpr std::size_t kInitialSlots = 1024;
// How far back in the corners a repeated point is looked for before the
// table: two triangles.
constexpr std::size_t kRepeatWindow = 6;
// How far ahead of the lookups the table slots are fetched.
constexpr std::size_t kPrefetchDistance = 8;

// The key of a coordinate: its bit pattern, with -0 taken as 0 so that the
// two zeros, which compare equal, merge.
std::uint32_t CoordinateKey(float f) {
  const auto bits = std::bit_cast<std::uint32_t>(f);
  return bits == 0x80000000u ? 0u : bits;
}

} // namespace

VertexMerger::Key VertexMerger::KeyOf(const Vector3 &p) {
  return {CoordinateKey(p.x), CoordinateKey(p.y), CoordinateKey(p.z)};
}

std::size_t VertexMerger::SlotOf(const Key &key) const {
  std::uint64_t h = key.x * 0x9E3779B97F4A7C15ull;
  h ^= key.y * 0xC2B2AE3D27D4EB4Full;
  h ^= key.z * 0x165667B19E3779F9ull;
  h ^= h >> 32;
  // The top bits of a multiplicative hash pick the slot.
  return static_cast<std::size_t>((h * 0xD6E8FEB86659FD93ull) >> shift_);
}

void VertexMerger::Reserve(std::size_t count) {
  // At most half the slots are used, so probes stay short. Growing before
  // anything is added leaves everything as it was when the memory cannot be
  // had.
  while ((vertices_.size() + count) * 2 > slots_.size())
    Grow();
}

void VertexMerger::Grow() {
  const std::size_t size = slots_.empty() ? kInitialSlots : slots_.size() * 2;
  std::vector<Slot> old(size, Slot{0, 0, 0, kEmpty});
  old.swap(slots_);
  shift_ = 64 - std::countr_zero(size);
  const std::size_t mask = size - 1;
  for (const Slot &s : old) {
    if (s.index == kEmpty)
      continue;
    std::size_t i = SlotOf({s.x, s.y, s.z});
    while (slots_[i].index != kEmpty)
      i = (i + 1) & mask;
    slots_[i] = s;
  }
}

std::uint32_t VertexMerger::Insert(const Key &key, std::size_t slot,
                                   const Vector3 &p) {
  const std::size_t mask = slots_.size() - 1;
  for (;; slot = (slot + 1) & mask) {
    const Slot &s = slots_[slot];
    if (s.index == kEmpty)
      break;
    if (s.x == key.x && s.y == key.y && s.z == key.z)
      return s.index;
  }
  // 32-bit indices: one index value marks a free slot.
  if (vertices_.size() >= kEmpty)
    throw std::bad_alloc();
  const auto index = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back(p);
  slots_[slot] = {key.x, key.y, key.z, index};
  if (index == 0) {
    bounds_ = {p, p};
  } else {
    bounds_.min.x = std::min(bounds_.min.x, p.x);
    bounds_.min.y = std::min(bounds_.min.y, p.y);
    bounds_.min.z = std::min(bounds_.min.z, p.z);
    bounds_.max.x = std::max(bounds_.max.x, p.x);
    bounds_.max.y = std::max(bounds_.max.y, p.y);
    bounds_.max.z = std::max(bounds_.max.z, p.z);
  }
  return index;
}

std::uint32_t VertexMerger::Add(const Vector3 &p) {
  Reserve(1);
  const Key key = KeyOf(p);
  return Insert(key, SlotOf(key), p);
}

void VertexMerger::AddAll(std::span<const Vector3> points,
                          std::span<std::uint32_t> indices) {
  constexpr std::size_t kChunk = 256;
  std::array<Key, kChunk> keys;
  std::array<std::size_t, kChunk> slots;
  // For each point, the earlier point of the chunk with the same key, or
  // kChunk; and the points that need the table.
  std::array<std::uint16_t, kChunk> same;
  std::array<std::uint16_t, kChunk> lookups;
  for (std::size_t start = 0; start < points.size(); start += kChunk) {
    const std::size_t n = std::min(kChunk, points.size() - start);
    // The slots found stay valid while no vertex of the chunk grows the
    // table.
    Reserve(n);
    std::size_t m = 0;
    for (std::size_t i = 0; i < n; ++i) {
      keys[i] = KeyOf(points[start + i]);
      same[i] = static_cast<std::uint16_t>(kChunk);
      // The corners of neighbouring triangles often repeat a few points
      // later; such a point has the index of the earlier one.
      for (std::size_t d = 1; d <= std::min(i, kRepeatWindow); ++d) {
        if (keys[i - d] == keys[i]) {
          same[i] = static_cast<std::uint16_t>(i - d);
          break;
        }
      }
      if (same[i] == kChunk) {
        slots[i] = SlotOf(keys[i]);
        lookups[m++] = static_cast<std::uint16_t>(i);
      }
    }
    for (std::size_t k = 0; k < std::min(m, kPrefetchDistance); ++k)
      __builtin_prefetch(&slots_[slots[lookups[k]]]);
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (same[i] != kChunk) {
        indices[start + i] = indices[start + same[i]];
        continue;
      }
      if (k + kPrefetchDistance < m)
        __builtin_prefetch(&slots_[slots[lookups[k + kPrefetchDistance]]]);
      ++k;
      indices[start + i] = Insert(keys[i], slots[i], points[start + i]);
    }
  }
}

void VertexMerger::MoveInto(TriangleMesh &mesh) {
  mesh.vertices = std::move(vertices_);
  mesh.bounds = bounds_;
  vertices_.clear();
  bounds_ = {kOrigin, kOrigin};
  slots_ = {};
}

void VertexMerger::ReserveVertices(std::size_t count) {
  try {
    vertices_.reserve(count);
  } catch (const std::bad_alloc &) {
    // they grow as they come
  }
}

} // namespace tav
