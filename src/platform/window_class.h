#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device_context.h"

namespace tav::platform {

// What windows of one class share: the brush that erases them before they
// paint and their cursor (a name of cursor.h). Changing a class changes
// every window of it.
struct WindowClass {
  std::string name;
  StockBrush background = StockBrush::White;
  std::string cursor = "Arrow";
};

// Registers or replaces a class.
void RegisterWindowClass(const WindowClass &windowClass);

// The background of a class; white for classes never registered.
StockBrush ClassBackground(std::string_view name);
void SetClassBackground(std::string_view name, StockBrush brush);

// The cursor of a class; the arrow for classes never registered.
std::string ClassCursor(std::string_view name);

// The colour of a stock brush; nothing for the hollow brush.
std::optional<ColorRef> StockBrushColor(StockBrush brush);

} // namespace tav::platform
