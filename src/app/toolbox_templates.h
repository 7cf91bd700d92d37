#pragma once

#include "platform/dialog.h"

namespace tav {

// The selector "ToolboxTop": Create/Modify and the six kinds above the
// separator line, below which the pages are shown.
const platform::DialogTemplate &ToolboxSelectorTemplate();

// The page of the page table's index (PageIndex): child dialogs without a
// caption, 60 x 120 dialog units (the camera create page 61 wide). Their
// command buttons are owner-drawn except "lib...", "put" and
// "set color..."; buttons in square brackets or parentheses, and the scroll
// bars and labels of the camera and light modify pages, are disabled.
const platform::DialogTemplate &ToolboxPageTemplate(int index);

} // namespace tav
