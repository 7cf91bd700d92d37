#pragma once

namespace tav {

class SELECTION;

// What the enabled state of a command depends on.
struct CommandContext {
  const SELECTION *selection = nullptr; // null: nothing is selected
  bool clipboardHeld = false;
  bool canUndo = false;
  bool canRedo = false;
};

// When the commands on the selection, the clipboard and the history are
// enabled. Set Center and Reset LCS need a selection whose every member has
// a free Lcs (primitives have a fixed one); Mirror and Delete at least one
// member; Copy and Cut exactly one.
bool AnySelected(const CommandContext &context);
bool OneSelected(const CommandContext &context);
bool AllSelectedHaveFreeLcs(const CommandContext &context);
bool ClipboardHeld(const CommandContext &context);
bool CanUndo(const CommandContext &context);
bool CanRedo(const CommandContext &context);

} // namespace tav
