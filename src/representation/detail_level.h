#pragma once

#include <cstdint>

namespace tav {

// How much of a representation a drawing, projection or hit test covers.
// Skip draws only every step-th edge; Box draws the bounding representation
// instead of the full one.
struct DetailLevel {
  static constexpr std::int16_t kFull = 0;
  static constexpr std::int16_t kSkip = 1;
  static constexpr std::int16_t kBox = 2;

  std::int16_t level = kFull;
  std::int16_t step = 1;

  friend constexpr bool operator==(const DetailLevel &,
                                   const DetailLevel &) = default;
};

// The coarser of a requested record and an object's own record: when both are
// Skip the larger step wins (compared unsigned), otherwise the larger level
// (compared signed); ties keep the requested record. Level and step always
// travel together.
constexpr DetailLevel CombineDetail(const DetailLevel &requested,
                                    const DetailLevel &own) {
  if (requested.level == DetailLevel::kSkip &&
      own.level == DetailLevel::kSkip) {
    return static_cast<std::uint16_t>(own.step) >
                   static_cast<std::uint16_t>(requested.step)
               ? own
               : requested;
  }
  return own.level > requested.level ? own : requested;
}

// The pen a drawing pass paints with.
enum class DrawMode : std::int16_t {
  Draw = 0,       // copy pen, object or selection colour
  Erase = 1,      // copy pen, erase colour
  RubberBand = 2, // XOR pen, drag colour
};

} // namespace tav
