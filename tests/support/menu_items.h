#pragma once

#include <vector>

#include "platform/menu.h"

namespace tav::test {

// The command items of a menu, its popups opened, in menu order.
std::vector<const platform::MenuItem *>
CommandItems(const std::vector<platform::MenuItem> &items);

} // namespace tav::test
