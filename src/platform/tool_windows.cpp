#include "platform/tool_windows.h"

#include <array>

namespace tav::platform {
namespace {

std::array<Dialog *, kToolWindowSlots> &Slots() {
  static std::array<Dialog *, kToolWindowSlots> slots{};
  return slots;
}

bool InRange(int slot) { return slot >= 0 && slot < kToolWindowSlots; }

} // namespace

void SetToolWindow(int slot, Dialog *dialog) {
  if (InRange(slot))
    Slots()[static_cast<std::size_t>(slot)] = dialog;
}

Dialog *ToolWindow(int slot) {
  return InRange(slot) ? Slots()[static_cast<std::size_t>(slot)] : nullptr;
}

} // namespace tav::platform
