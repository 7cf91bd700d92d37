#include "support/menu_items.h"

namespace tav::test {
namespace {

void Collect(const std::vector<platform::MenuItem> &items,
             std::vector<const platform::MenuItem *> &commands) {
  for (const platform::MenuItem &item : items) {
    if (item.IsPopup())
      Collect(item.items, commands);
    else
      commands.push_back(&item);
  }
}

} // namespace

std::vector<const platform::MenuItem *>
CommandItems(const std::vector<platform::MenuItem> &items) {
  std::vector<const platform::MenuItem *> commands;
  Collect(items, commands);
  return commands;
}

} // namespace tav::test
