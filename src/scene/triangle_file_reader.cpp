#include "scene/triangle_file_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <new>
#include <system_error>

// fast_float (Debian's libfast-float-dev) parses the numbers faster than the
// standard library; both give the correctly rounded float.
#if __has_include(<fast_float/fast_float.h>)
#include <fast_float/fast_float.h>
#define TAV_HAS_FAST_FLOAT 1
#endif

namespace tav {

namespace {

constexpr std::size_t kInitialSlots = 1024;
// The file is read in blocks of this size.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
static_assert(kBlockSize > kMaxTriangleLineLength);

// The file's triangles are merged in runs of this many.
constexpr std::size_t kRunTriangles = 256;
// How far ahead of the lookups the table slots are fetched.
constexpr std::size_t kPrefetchDistance = 8;

// The key of a coordinate: its bit pattern, with -0 taken as 0 so that the
// two zeros, which compare equal, merge.
std::uint32_t CoordinateKey(float f) {
  const auto bits = std::bit_cast<std::uint32_t>(f);
  return bits == 0x80000000u ? 0u : bits;
}

// The correctly rounded float of the decimal text at p.
std::from_chars_result ParseFloat(const char *p, const char *end,
                                  float &value) {
#ifdef TAV_HAS_FAST_FLOAT
  const auto parsed = fast_float::from_chars(p, end, value);
  return {parsed.ptr, parsed.ec};
#else
  return std::from_chars(p, end, value);
#endif
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.'; }

void SkipBlanks(const char *&p, const char *end) {
  while (p != end && IsBlank(*p))
    ++p;
}

// A decimal number at p: an optional sign, then digits with an optional
// decimal point and exponent. Names such as "inf" and "nan" are no numbers,
// nor is a value beyond the float range; one too small for a float becomes
// the nearest float.
bool ParseNumber(const char *&p, const char *end, float &out) {
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    ++p;
  }
  if (p == end || !StartsNumber(*p))
    return false;
  float value = 0.0f;
  auto parsed = ParseFloat(p, end, value);
  if (parsed.ec == std::errc::result_out_of_range) {
    double wide = 0.0;
    parsed = std::from_chars(p, end, wide);
    value = static_cast<float>(wide);
  }
  if (parsed.ec != std::errc{} || !std::isfinite(value))
    return false;
  p = parsed.ptr;
  out = negative ? -value : value;
  return true;
}

enum class LineKind { kTriangle, kBlank, kBad };

// One line without its line break: nine numbers separated by blanks.
LineKind ParseLine(const char *p, const char *end, float (&values)[9]) {
  SkipBlanks(p, end);
  if (p == end)
    return LineKind::kBlank;
  for (int k = 0; k < 9; ++k) {
    if (k > 0) {
      if (p == end || !IsBlank(*p))
        return LineKind::kBad;
      SkipBlanks(p, end);
      if (p == end)
        return LineKind::kBad;
    }
    if (!ParseNumber(p, end, values[k]))
      return LineKind::kBad;
  }
  SkipBlanks(p, end);
  return p == end ? LineKind::kTriangle : LineKind::kBad;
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
  for (std::size_t start = 0; start < points.size(); start += kChunk) {
    const std::size_t n = std::min(kChunk, points.size() - start);
    // The slots found stay valid while no vertex of the chunk grows the
    // table.
    Reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      keys[i] = KeyOf(points[start + i]);
      slots[i] = SlotOf(keys[i]);
      if (i < kPrefetchDistance)
        __builtin_prefetch(&slots_[slots[i]]);
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (i + kPrefetchDistance < n)
        __builtin_prefetch(&slots_[slots[i + kPrefetchDistance]]);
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

TriangleFileResult ReadTriangleFile(std::istream &in) {
  using Status = TriangleFileResult::Status;
  TriangleFileResult result;
  if (!in.good()) {
    result.status = Status::kUnreadable;
    return result;
  }
  std::vector<Triangle> &triangles = result.mesh.triangles;
  VertexMerger merger;
  // The corners of the triangles parsed but not yet merged.
  std::array<Vector3, 3 * kRunTriangles> corners;
  std::array<std::uint32_t, 3 * kRunTriangles> indices;
  std::size_t pending = 0;
  const auto mergePending = [&] {
    const std::size_t n = 3 * pending;
    merger.AddAll(std::span(corners).first(n), std::span(indices).first(n));
    for (std::size_t k = 0; k < n; k += 3)
      triangles.push_back({indices[k], indices[k + 1], indices[k + 2]});
    pending = 0;
  };
  try {
    std::vector<char> buffer(kBlockSize);
    // The unread part of the buffer is [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
    bool atEnd = false;
    float v[9];
    // A line too long to be a triangle stops the reading there, so that a
    // file without line breaks never grows the buffer.
    const auto badLine = [&] {
      mergePending();
      result.status = Status::kBadLine;
      result.badTriangle = static_cast<std::uint32_t>(triangles.size() + 1);
    };
    for (;;) {
      const char *data = buffer.data();
      while (const void *found = std::memchr(data + begin, '\n', end - begin)) {
        const char *lineEnd = static_cast<const char *>(found);
        const LineKind kind =
            lineEnd - (data + begin) > std::ptrdiff_t{kMaxTriangleLineLength}
                ? LineKind::kBad
                : ParseLine(data + begin, lineEnd, v);
        if (kind == LineKind::kTriangle) {
          Vector3 *c = &corners[3 * pending];
          c[0] = {v[0], v[1], v[2]};
          c[1] = {v[3], v[4], v[5]};
          c[2] = {v[6], v[7], v[8]};
          if (++pending == kRunTriangles)
            mergePending();
        } else if (kind == LineKind::kBad) {
          badLine();
          merger.MoveInto(result.mesh);
          return result;
        }
        begin = static_cast<std::size_t>(lineEnd - data) + 1;
      }
      const std::size_t rest = end - begin;
      if (rest > kMaxTriangleLineLength) {
        badLine();
        break;
      }
      // What is left after the last read is a last line without a line
      // break, which holds no triangle.
      if (atEnd)
        break;
      std::memmove(buffer.data(), buffer.data() + begin, rest);
      begin = 0;
      end = rest;
      in.read(buffer.data() + end,
              static_cast<std::streamsize>(buffer.size() - end));
      const std::streamsize got = in.gcount();
      end += static_cast<std::size_t>(got);
      if (got == 0 || !in)
        atEnd = true;
    }
    if (result.status == Status::kComplete)
      mergePending();
  } catch (const std::bad_alloc &) {
    result.status = Status::kOutOfMemory;
  }
  merger.MoveInto(result.mesh);
  return result;
}

} // namespace tav
