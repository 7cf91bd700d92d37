#include "platform/menu.h"

#include <cctype>

namespace tav::platform {
namespace {

int Folded(int key) {
  return (key >= 0 && key < 0x80) ? std::tolower(key) : key;
}

} // namespace

std::optional<int> CommandForKey(std::span<const Accelerator> table, int key,
                                 unsigned modifiers) {
  for (const Accelerator &accelerator : table)
    if (Folded(accelerator.key) == Folded(key) &&
        accelerator.modifiers == modifiers)
      return accelerator.command;
  return std::nullopt;
}

} // namespace tav::platform
