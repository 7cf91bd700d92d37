#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/registered_messages.h"

namespace tav::platform {

// A top-level or child window as the core sees it: something that can own a
// message box, be found by its class name and title, and receive registered
// messages (HandleMessage). The Qt layer and the tests provide the concrete
// windows.
class Window : public MessageTarget {
public:
  Window() = default;
  ~Window() override;

  virtual std::string ClassName() const = 0;
  virtual std::string Title() const = 0;
};

using WindowHandle = Window *;

// Live windows register themselves so that the core can find them by name.
void RegisterWindow(WindowHandle window);
void UnregisterWindow(WindowHandle window);

// The first registered window whose class name matches and, when a title is
// given, whose title matches too; null when there is none.
WindowHandle FindWindow(std::string_view className,
                        std::optional<std::string_view> title = std::nullopt);

// The program's title, which is also the class name of its main window.
inline constexpr std::string_view kAppTitle = "TAV: The Demo";

// The main window, found by its class name; null before it exists.
WindowHandle MainWindow();

} // namespace tav::platform
