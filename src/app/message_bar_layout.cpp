#include "app/message_bar_layout.h"

#include "app/message_bar_texts.h"

namespace tav {
namespace {

constexpr int kGap = 4;
constexpr int kLineWidth = 2;

platform::Rect At(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

} // namespace

MessageBarLayout LayMessageBarOut(int cw, int ch, int barHeight) {
  constexpr std::array<int, MessageBarLayout::kFieldCount> kIds = {
      kPromptField,   kCoordinateField,    kWorkingPlaneField,    kModeField,
      kSnapFlagField, kAngleSnapFlagField, kUniformScaleFlagField};
  constexpr std::array<int, MessageBarLayout::kFieldCount> kWidths = {
      60, 20, 12, 8, 2, 2, 2};
  MessageBarLayout layout;
  layout.ids = kIds;
  int x = kGap;
  for (std::size_t i = 0; i < MessageBarLayout::kFieldCount; ++i) {
    if (i > 0)
      layout.separators[i - 1] = At(x - kGap, 1, kLineWidth, barHeight - 1);
    layout.fields[i] = At(x, 2, kWidths[i] * cw, ch + 2);
    x += kWidths[i] * cw + kGap;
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
