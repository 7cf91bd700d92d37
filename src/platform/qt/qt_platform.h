#pragma once

namespace tav::platform::qt {

// Installs the Qt implementations of the platform layer's services. Call once
// a QApplication exists.
void InstallQtPlatform();

} // namespace tav::platform::qt
