#include "platform/window.h"

#include <algorithm>
#include <vector>

#include "platform/cursor.h"

namespace tav::platform {
namespace {

std::vector<WindowHandle> &LiveWindows() {
  static std::vector<WindowHandle> windows;
  return windows;
}

} // namespace

Window::~Window() {
  ReleaseCaptureOf(this);
  UnregisterWindow(this);
}

void RegisterWindow(WindowHandle window) {
  auto &windows = LiveWindows();
  if (window != nullptr &&
      std::find(windows.begin(), windows.end(), window) == windows.end())
    windows.push_back(window);
}

void UnregisterWindow(WindowHandle window) {
  auto &windows = LiveWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), window),
                windows.end());
}

WindowHandle FindWindow(std::string_view className,
                        std::optional<std::string_view> title) {
  for (WindowHandle window : LiveWindows()) {
    if (window->ClassName() != className)
      continue;
    if (title && window->Title() != *title)
      continue;
    return window;
  }
  return nullptr;
}

WindowHandle MainWindow() { return FindWindow(kAppTitle); }

} // namespace tav::platform
