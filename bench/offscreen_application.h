#pragma once

#include <QApplication>

#include <cstdlib>
#include <string>

namespace tav::bench {

// The one application of a window benchmark, made by the first call; it
// runs on the offscreen platform unless QT_QPA_PLATFORM chooses another.
inline QApplication &OffscreenApplication(const char *program) {
  static int argc = 1;
  static std::string name = program;
  static char *argv[] = {name.data(), nullptr};
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(argc, argv);
  return app;
}

} // namespace tav::bench
