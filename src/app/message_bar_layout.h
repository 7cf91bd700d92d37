#pragma once

#include <array>
#include <cstddef>

#include "platform/device_context.h"

namespace tav {

// Where the message bar puts its fields, from the average character width cw
// and the character height ch of its font: fields at y = 2, ch + 2 high,
// left to right prompt (60 cw), coordinates (20 cw), working plane (12 cw),
// mode (8 cw) and the three flags (2 cw each), the first at x = 4 and each
// 4 pixels after the one before; a 2-pixel separator line from y = 1 down to
// the bar's bottom stands 4 pixels left of every field but the first.
struct MessageBarLayout {
  static constexpr std::size_t kFieldCount = 7;
  static constexpr int kBarHeight = 25;
  static constexpr int kPromptCharacters = 60;
  static constexpr int kNarrowestPromptCharacters = 10;

  // In the order of the bar, with their child ids.
  std::array<int, kFieldCount> ids;
  std::array<platform::Rect, kFieldCount> fields;
  std::array<platform::Rect, kFieldCount - 1> separators;
};

// promptWidth asks for a wider prompt field than 60 cw (pixels; the width
// of the longest prompt). A bar of barWidth pixels (0: any width) too narrow
// for all fields narrows the prompt field, down to 10 cw.
MessageBarLayout LayMessageBarOut(int cw, int ch,
                                  int barHeight = MessageBarLayout::kBarHeight,
                                  int promptWidth = 0, int barWidth = 0);

// The frame lines of a bar of width w and height h: top, left, bottom,
// right, each 2 pixels thick.
std::array<platform::Rect, 4> MessageBarFrame(int w, int h);

// The main window's client area of width w and height h: the viewing area
// takes all but the toolbox column (110 pixels) at the right and the message
// bar (25 pixels) at the bottom.
struct MainWindowLayout {
  static constexpr int kToolboxWidth = 110;
  static constexpr int kMessageBarHeight = 25;
  static constexpr int kMinimumWidth = 400;
  static constexpr int kMinimumHeight = 300;

  platform::Rect viewingArea;
  platform::Rect toolbox;
  platform::Rect messageBar;
};

MainWindowLayout LayMainWindowOut(int w, int h);

} // namespace tav
