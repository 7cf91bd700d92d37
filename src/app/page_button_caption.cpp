#include "app/page_button_caption.h"

namespace tav {
namespace {

constexpr std::size_t kMaxCaption = 31;

} // namespace

void DrawPageButtonCaption(platform::DeviceContext &dc,
                           const platform::DrawItemState &state,
                           std::string_view text) {
  text = text.substr(0, kMaxCaption);
  const platform::BackgroundMode mode =
      dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  const platform::Point extent = dc.TextExtent(text);
  const int x = state.rect.left + (state.rect.Width() - extent.x) / 2;
  const int y = state.rect.top + (state.rect.Height() - extent.y) / 2;
  const auto draw = [&](platform::ColorRef colour, int dx, int dy) {
    dc.SetTextColor(colour);
    dc.TextOut(x + dx, y + dy, text);
  };
  if (state.pressed) {
    draw(kCaptionDimColour, 0, 0);
    draw(kCaptionLightColour, 1, 1);
  } else {
    draw(kCaptionShadowColour, 1, 1);
    draw(state.focused    ? kCaptionLightColour
         : state.disabled ? kCaptionDimColour
                          : kCaptionColour,
         0, 0);
  }
  dc.SetBackgroundMode(mode);
}

} // namespace tav
