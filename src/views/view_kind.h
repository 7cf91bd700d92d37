#pragma once

#include <cstdint>

namespace tav {

// What a view shows; the number is what the window menu and the views store.
enum class ViewKind : std::int16_t {
  Top = 0,
  Right = 1,
  Front = 2,
  Bottom = 3,
  Left = 4,
  Back = 5,
  User = 6,
  Camera = 7,
  Spotlight = 8, // reserved: no view class shows a spotlight
};

// The plane of a view's grid and of the working plane.
inline constexpr std::int16_t kPlaneXY = 0; // front
inline constexpr std::int16_t kPlaneXZ = 1; // top
inline constexpr std::int16_t kPlaneZY = 2; // right

} // namespace tav
