#pragma once

#include <QCursor>

#include <string_view>

namespace tav::platform::qt {

// The cursor of a name of platform/cursor.h: the program's own cursors are
// drawn here, the system ones are Qt's; unknown names give the arrow.
QCursor CursorNamed(std::string_view name);

// The cursor of a window class (platform/window_class.h).
QCursor CursorOfClass(std::string_view className);

} // namespace tav::platform::qt
