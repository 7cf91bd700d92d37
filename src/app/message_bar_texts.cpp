#include "app/message_bar_texts.h"

#include <charconv>
#include <cmath>

#include "geometry/rounding.h"

namespace tav {

std::string CoordinateNumberText(float value) {
  double rounded = SnapToGrid(value, 0.001f);
  // A coordinate that rounds to zero from below reads "0", not "-0".
  if (rounded == 0.0 || std::isnan(rounded))
    rounded = 0.0;
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded,
                                    std::chars_format::general, 3);
  if (error != std::errc())
    return "0";
  return std::string(buffer, end);
}

std::string CoordinateText(const Vector3 &point) {
  return CoordinateNumberText(point.x) + ", " + CoordinateNumberText(point.y) +
         ", " + CoordinateNumberText(point.z);
}

std::string_view WorkingPlaneName(int axis) {
  switch (axis) {
  case 0:
    return "XY (front)";
  case 1:
    return "XZ (top)";
  case 2:
    return "ZY (right)";
  default:
    return "error";
  }
}

std::string_view InteractionModeName(int mode) {
  switch (mode) {
  case 0:
    return "Select";
  case 1:
    return "Snap";
  case 2:
    return "Create";
  case 3:
    return "View";
  default:
    return "Error";
  }
}

std::string FlagText(bool on, char letter) {
  return on ? std::string(1, letter) : std::string("  ");
}

std::string ObjectNameText(std::string_view name, std::string_view className) {
  std::string text = "Object: ";
  text += name;
  text += ", Type: ";
  text += className;
  return text;
}

} // namespace tav
