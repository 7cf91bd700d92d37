#pragma once

#include <optional>
#include <string_view>

#include "platform/device_context.h"

namespace tav {

// The INI section and keys where the main window's last place is kept.
inline constexpr std::string_view kWindowSection = "Window";
inline constexpr std::string_view kWindowXKey = "X";
inline constexpr std::string_view kWindowYKey = "Y";
inline constexpr std::string_view kWindowWidthKey = "Width";
inline constexpr std::string_view kWindowHeightKey = "Height";
inline constexpr std::string_view kWindowMaximizedKey = "Maximized";

// Where the main window stands when it is not maximised, and whether it is.
struct WindowPlacement {
  platform::Rect normal;
  bool maximized = true;

  friend bool operator==(const WindowPlacement &,
                         const WindowPlacement &) = default;
};

// The share of the screen a first start takes, centred.
inline constexpr double kFirstStartShare = 0.8;

// Where the main window starts on a screen whose free area is `screen`: the
// saved place when there is one, cut to the screen and moved onto it, else
// 80 % of the screen in its middle, widened to firstWidth (what its
// contents want) where the screen allows; never below minWidth x minHeight
// (nor above the screen). A first start is maximised.
WindowPlacement StartPlacement(const platform::Rect &screen,
                               const std::optional<WindowPlacement> &saved,
                               int minWidth, int minHeight, int firstWidth = 0);

// The place saved in TAV.INI; nothing unless all four numbers are there
// and the size is positive.
std::optional<WindowPlacement> ReadWindowPlacement();
// Saves the place in TAV.INI. False when the file cannot be written.
bool WriteWindowPlacement(const WindowPlacement &placement);

} // namespace tav
