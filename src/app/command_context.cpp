#include "app/command_context.h"

#include "scene/selection.h"

namespace tav {

bool AnySelected(const CommandContext &context) {
  return context.selection != nullptr && context.selection->ChildCount() > 0;
}

bool OneSelected(const CommandContext &context) {
  return context.selection != nullptr && context.selection->ChildCount() == 1;
}

bool AllSelectedHaveFreeLcs(const CommandContext &context) {
  return AnySelected(context) && context.selection->HasFreeLcs();
}

bool ClipboardHeld(const CommandContext &context) {
  return context.clipboardHeld;
}

bool CanUndo(const CommandContext &context) { return context.canUndo; }

bool CanRedo(const CommandContext &context) { return context.canRedo; }

} // namespace tav
