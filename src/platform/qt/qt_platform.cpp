#include "platform/qt/qt_platform.h"

#include <memory>

#include "platform/qt/qt_message_box.h"

namespace tav::platform::qt {

void InstallQtPlatform() {
  SetMessageBoxHandler(std::make_unique<QtMessageBoxHandler>());
}

} // namespace tav::platform::qt
