#pragma once

#include <string_view>
#include <vector>

#include "platform/dialog.h"

namespace tav::platform {

// What most modal dialogs do alike.

// Appends OK (the default button), Cancel and "&Help", stacked from (x, y)
// 18 units apart, each `width` wide and 14 high.
void AddOkCancelHelp(std::vector<ControlTemplate> &controls, int x, int y,
                     int width = 48);

// Cancel closes the dialog with 0; Help opens the help file at `helpTopic`.
// True when the id was one of the two.
bool CancelOrHelp(Dialog &dialog, int id, std::string_view helpTopic);

// Refuses a typed entry: "Error" with the message and an exclamation mark,
// then the focus goes to the control that holds it.
void RefuseEntry(Dialog &dialog, int field, std::string_view message);

} // namespace tav::platform
