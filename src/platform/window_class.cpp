#include "platform/window_class.h"

#include <algorithm>
#include <vector>

namespace tav::platform {
namespace {

std::vector<WindowClass> &Classes() {
  static std::vector<WindowClass> classes;
  return classes;
}

WindowClass *Find(std::string_view name) {
  auto &classes = Classes();
  auto found =
      std::find_if(classes.begin(), classes.end(),
                   [name](const WindowClass &c) { return c.name == name; });
  return found == classes.end() ? nullptr : &*found;
}

} // namespace

void RegisterWindowClass(const WindowClass &windowClass) {
  if (WindowClass *existing = Find(windowClass.name))
    *existing = windowClass;
  else
    Classes().push_back(windowClass);
}

StockBrush ClassBackground(std::string_view name) {
  const WindowClass *found = Find(name);
  return found ? found->background : StockBrush::White;
}

void SetClassBackground(std::string_view name, StockBrush brush) {
  if (WindowClass *found = Find(name))
    found->background = brush;
  else
    Classes().push_back({std::string(name), brush});
}

std::string ClassCursor(std::string_view name) {
  const WindowClass *found = Find(name);
  return found ? found->cursor : std::string("Arrow");
}

std::optional<ColorRef> StockBrushColor(StockBrush brush) {
  switch (brush) {
  case StockBrush::White:
    return Rgb(255, 255, 255);
  case StockBrush::LightGray:
    return Rgb(192, 192, 192);
  case StockBrush::Gray:
    return Rgb(128, 128, 128);
  case StockBrush::DarkGray:
    return Rgb(64, 64, 64);
  case StockBrush::Black:
    return Rgb(0, 0, 0);
  case StockBrush::Hollow:
    return std::nullopt;
  }
  return std::nullopt;
}

} // namespace tav::platform
