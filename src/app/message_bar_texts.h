#pragma once

#include <string>
#include <string_view>

#include "geometry/vector3.h"

namespace tav {

// The child ids of the message bar's fields.
enum MessageBarField : int {
  kPromptField = 1,
  kCoordinateField = 7,
  kWorkingPlaneField = 8,
  kSnapFlagField = 9,
  kAngleSnapFlagField = 10,
  kUniformScaleFlagField = 11,
  kModeField = 12,
};

// What the fields show before the first update.
inline constexpr std::string_view kReadyText = "Ready";
inline constexpr std::string_view kOriginText = "0, 0, 0";

// The prompt field holds at most this many characters.
inline constexpr std::size_t kMaxPromptLength = 79;

// A point as "x, y, z": each coordinate rounded to a multiple of 0.001 and
// written with 3 significant digits in the shortest general notation
// ("12.3, 0.5, -1.25").
std::string CoordinateText(const Vector3 &point);

// One coordinate in that form.
std::string CoordinateNumberText(float value);

// 0 "XY (front)", 1 "XZ (top)", 2 "ZY (right)", anything else "error".
std::string_view WorkingPlaneName(int axis);

// 0 "Select", 1 "Snap", 2 "Create", 3 "View", anything else "Error".
std::string_view InteractionModeName(int mode);

// A switch flag: its letter when on, two blanks when off.
std::string FlagText(bool on, char letter);

// "Object: <name>, Type: <class name>".
std::string ObjectNameText(std::string_view name, std::string_view className);

} // namespace tav
