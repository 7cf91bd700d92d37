#pragma once

#include "platform/menu.h"

namespace tav {

// The commands of a viewport window's window menu.
enum ViewportCommand : int {
  kCmdPrintView = 0,
  kCmdTopView = 1,
  kCmdBottomView = 2,
  kCmdRightView = 3,
  kCmdLeftView = 4,
  kCmdFrontView = 5,
  kCmdBackView = 6,
  kCmdUserView = 7,
  kCmdFirstCamera = 100,    // 100 + i: the view through camera i
  kCmdFirstSpotlight = 200, // 200 + i: spotlight i (no view shows one)
  kCmdToMetafile = 300,
  kCmdToBitmap = 350,
  kCmdShadedPreview = 400,
  kCmdHiddenSurface = 500,
};

// The positions of the two popups in the window menu. The menu starts with
// the separator the stock entries leave behind; Qt does not show a leading
// separator.
inline constexpr int kCameraPopupPosition = 11;
inline constexpr int kSpotlightPopupPosition = 12;

// The window menu: "&Hidden surface", the grayed "[Shaded &preview...]", the
// seven view commands, the "&Camera" and "&Spotlight" popups (grayed, each
// with its resource's single item "Camera #1" or "&Light #1" until the
// first refill), "&Print...", "To &Metafile..." and "&To Bitmap...".
const platform::MenuTemplate &ViewportWindowMenuTemplate();

} // namespace tav
