#pragma once

#include <QApplication>

namespace tav::bench {

// The one application of a window benchmark, made by its main function
// (bench/main/offscreen_bench_main.cpp) on the offscreen platform unless
// QT_QPA_PLATFORM chooses another.
inline QApplication &OffscreenApplication() {
  return *static_cast<QApplication *>(QCoreApplication::instance());
}

} // namespace tav::bench
