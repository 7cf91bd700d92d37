#include "app/message_bar_layout.h"

#include <algorithm>

#include "app/message_bar_texts.h"

namespace tav {
namespace {

constexpr int kGap = 4;
constexpr int kLineWidth = 2;

platform::Rect At(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

} // namespace

MessageBarLayout LayMessageBarOut(int cw, int ch, int barHeight,
                                  int promptWidth, int barWidth) {
  constexpr std::array<int, MessageBarLayout::kFieldCount> kIds = {
      kPromptField,   kCoordinateField,    kWorkingPlaneField,    kModeField,
      kSnapFlagField, kAngleSnapFlagField, kUniformScaleFlagField};
  // In average character widths; the prompt's comes below.
  constexpr std::array<int, MessageBarLayout::kFieldCount> kWidths = {
      MessageBarLayout::kPromptCharacters, 20, 12, 8, 2, 2, 2};
  std::array<int, MessageBarLayout::kFieldCount> widths;
  int total = kGap;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    widths[i] = kWidths[i] * cw;
    total += widths[i] + kGap;
  }
  widths[0] = std::max(widths[0], promptWidth);
  total += widths[0] - kWidths[0] * cw;
  if (barWidth > 0 && total > barWidth)
    widths[0] = std::max(widths[0] - (total - barWidth),
                         MessageBarLayout::kNarrowestPromptCharacters * cw);
  MessageBarLayout layout;
  layout.ids = kIds;
  int x = kGap;
  for (std::size_t i = 0; i < MessageBarLayout::kFieldCount; ++i) {
    if (i > 0)
      layout.separators[i - 1] = At(x - kGap, 1, kLineWidth, barHeight - 1);
    layout.fields[i] = At(x, 2, widths[i], ch + 2);
    x += widths[i] + kGap;
  }
  return layout;
}

std::array<platform::Rect, 4> MessageBarFrame(int w, int h) {
  return {At(0, 0, w, kLineWidth), At(0, 0, kLineWidth, h),
          At(0, h - kLineWidth, w, kLineWidth),
          At(w - kLineWidth, 0, kLineWidth, h)};
}

MainWindowLayout LayMainWindowOut(int w, int h) {
  constexpr int tw = MainWindowLayout::kToolboxWidth;
  constexpr int bh = MainWindowLayout::kMessageBarHeight;
  MainWindowLayout layout;
  layout.viewingArea = At(0, 0, w - tw, h - bh);
  layout.toolbox = At(w - tw, 0, tw, h - bh);
  layout.messageBar = At(0, h - bh, w, bh);
  return layout;
}

} // namespace tav
