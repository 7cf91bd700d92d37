#pragma once

#include "platform/dialog.h"

namespace tav {

// The "About" dialog: the program's picture, drawn into the owner-drawn
// button 101, its name and an OK button that closes it.
const platform::DialogTemplate &AboutDialogTemplate();

class AboutDialog : public platform::DialogProcedure {
public:
  static constexpr int kPicture = 101;

  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  void OnDrawItem(platform::Dialog &dialog, int id,
                  const platform::DrawItemState &state,
                  platform::DeviceContext &dc) override;
};

// Draws the program's picture into the rectangle: a wire-frame sphere on a
// grid, in the colours of the views.
void DrawProgramPicture(platform::DeviceContext &dc,
                        const platform::Rect &rect);

void RunAboutDialog(platform::WindowHandle owner);

} // namespace tav
