#pragma once

namespace tav::platform {

class Dialog;

// The modeless tool windows whose keyboard input the message loop hands to
// them before anything else: while the focus is inside one of them, its
// mnemonics (Alt and a letter) press its controls; elsewhere they mean
// nothing, so they never compete with the main menu's. Up to four slots;
// their owner empties a slot before the dialog goes.
inline constexpr int kToolWindowSlots = 4;

// Puts the dialog in the slot; null empties it. Slots out of range are
// ignored.
void SetToolWindow(int slot, Dialog *dialog);
// The dialog in the slot, or null.
Dialog *ToolWindow(int slot);

} // namespace tav::platform
