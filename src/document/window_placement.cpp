/*
 * Works out the main window's rectangle at a start and carries it to and from the INI file. The
 * file holds position and size, so reading adds them up to the right and bottom edges again. What
 * ReadWindowPlacement returns can go straight into StartPlacement, which takes an absent place as
 * a first start and fits a saved one to the present screen.
 */
#include "document/window_placement.h"

#include <algorithm>
#include <string>

#include "document/ini_file_name.h"
#include "platform/profile.h"

namespace tav {
namespace {

// A key that is missing reads as this.
constexpr int kMissing = -0x7fffffff;

int ReadKey(std::string_view key) {
  return platform::ReadProfileInt(kWindowSection, key, kMissing, kIniFileName);
}

bool WriteKey(std::string_view key, int value) {
  return platform::WriteProfileString(kWindowSection, key,
                                      std::to_string(value), kIniFileName);
}

// Moves the span [start, start + length) inside [low, high), cutting it
// when it is longer.
void FitSpan(int &start, int &length, int low, int high) {
  // The length is cut first, since std::clamp needs low to be no greater than high - length. In
  // the span 0 to 1000, a start of 900 with length 300 moves to 700.
  length = std::min(length, high - low);
  start = std::clamp(start, low, high - length);
}

} // namespace

WindowPlacement StartPlacement(const platform::Rect &screen,
                               const std::optional<WindowPlacement> &saved,
                               int minWidth, int minHeight, int firstWidth) {
  WindowPlacement placement;
  int x, y, w, h;
  if (saved) {
    placement.maximized = saved->maximized;
    x = saved->normal.left;
    y = saved->normal.top;
    w = saved->normal.Width();
    h = saved->normal.Height();
  } else {
    // On a 1000 x 500 screen at the origin this gives 800 x 400 at (100, 50). A firstWidth of 900
    // makes it 900 wide at x 50.
    w = std::max(static_cast<int>(screen.Width() * kFirstStartShare),
                 std::min(firstWidth, screen.Width()));
    h = static_cast<int>(screen.Height() * kFirstStartShare);
    x = screen.left + (screen.Width() - w) / 2;
    y = screen.top + (screen.Height() - h) / 2;
  }
  // Applied after the centring, so a window enlarged here grows to the right and downwards until
  // FitSpan moves it back onto the screen.
  w = std::max(w, minWidth);
  h = std::max(h, minHeight);
  // A screen smaller than the minimum keeps the minimum at its corner.
  if (screen.Width() >= minWidth && screen.Height() >= minHeight) {
    FitSpan(x, w, screen.left, screen.right);
    FitSpan(y, h, screen.top, screen.bottom);
  } else {
    x = screen.left;
    y = screen.top;
  }
  placement.normal = {x, y, x + w, y + h};
  return placement;
}

std::optional<WindowPlacement> ReadWindowPlacement() {
  const int x = ReadKey(kWindowXKey);
  const int y = ReadKey(kWindowYKey);
  const int w = ReadKey(kWindowWidthKey);
  const int h = ReadKey(kWindowHeightKey);
  // kMissing is negative, so the size tests catch a missing width or height as well. A position
  // may be negative and needs the comparison with kMissing.
  if (x == kMissing || y == kMissing || w <= 0 || h <= 0)
    return std::nullopt;
  WindowPlacement placement;
  placement.normal = {x, y, x + w, y + h};
  placement.maximized =
      platform::ReadProfileInt(kWindowSection, kWindowMaximizedKey, 0,
                               kIniFileName) != 0;
  return placement;
}

bool WriteWindowPlacement(const WindowPlacement &placement) {
  const platform::Rect &r = placement.normal;
  bool written = WriteKey(kWindowXKey, r.left);
  // WriteKey stands before && so that each key is still tried after an earlier one has failed.
  written = WriteKey(kWindowYKey, r.top) && written;
  written = WriteKey(kWindowWidthKey, r.Width()) && written;
  written = WriteKey(kWindowHeightKey, r.Height()) && written;
  return WriteKey(kWindowMaximizedKey, placement.maximized ? 1 : 0) && written;
}

} // namespace tav
