#pragma once

#include <string_view>

#include "platform/device_context.h"
#include "platform/dialog.h"

namespace tav {

// The caption colours of the toolbox pages' owner-drawn buttons.
inline constexpr platform::ColorRef kCaptionColour = platform::Rgb(0, 200, 200);
inline constexpr platform::ColorRef kCaptionDimColour =
    platform::Rgb(75, 75, 90);
inline constexpr platform::ColorRef kCaptionLightColour =
    platform::Rgb(255, 255, 255);
inline constexpr platform::ColorRef kCaptionShadowColour =
    platform::Rgb(0, 0, 0);

// Draws an owner-drawn page button: only its caption (the button's text, at
// most 31 characters), centred on a transparent background and drawn twice,
// one pixel apart. Pressed: dim, then white one pixel lower right. Not
// pressed: a black shadow one pixel lower right, then the text in white
// when the button has the focus, dim when it is disabled, else cyan.
void DrawPageButtonCaption(platform::DeviceContext &dc,
                           const platform::DrawItemState &state,
                           std::string_view text);

} // namespace tav
