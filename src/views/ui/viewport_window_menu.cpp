/*
 * Holds the window menu of the viewports as one table, built on the first call and handed out by
 * reference from then on. The order of its entries is fixed by the header's popup positions.
 */
#include "views/ui/viewport_window_menu.h"

namespace tav {

const platform::MenuTemplate &ViewportWindowMenuTemplate() {
  using platform::MfGrayed;
  using platform::MfPopup;
  using platform::MfSeparator;
  // Counting the leading separator as 0, Camera is entry 11 and Spotlight 12; an entry added above
  // them shifts both constants.
  static const platform::MenuTemplate menu{
      "Viewport",
      {
          {"", 0, MfSeparator},
          {"&Hidden surface", kCmdHiddenSurface},
          {"[Shaded &preview...]", kCmdShadedPreview, MfGrayed},
          {"", 0, MfSeparator},
          {"&Top", kCmdTopView},
          {"&Bottom", kCmdBottomView},
          {"&Right", kCmdRightView},
          {"&Left", kCmdLeftView},
          {"&Front", kCmdFrontView},
          {"&Back", kCmdBackView},
          {"&User", kCmdUserView},
          {"&Camera", 0, MfPopup | MfGrayed, {{"Camera #1", kCmdFirstCamera}}},
          {"&Spotlight",
           0,
           MfPopup | MfGrayed,
           {{"&Light #1", kCmdFirstSpotlight}}},
          {"&Print...", kCmdPrintView},
          {"To &Metafile...", kCmdToMetafile},
          // Exports the view as a PNG image.
          {"&To Bitmap...", kCmdToBitmap},
      }};
  return menu;
}

} // namespace tav
