#pragma once

#include <QByteArray>

#include <filesystem>

#include "platform/safe_write.h"

class QImage;

namespace tav::platform::qt {

// Qt's bytes through the safe write.
SafeWriteResult SafeWrite(const std::filesystem::path &path,
                          const QByteArray &bytes);

// The image encoded in memory in the format ("PNG"), then written through
// the safe write, so that a failed write never leaves a cut-short image.
SafeWriteResult SafeWriteImage(const std::filesystem::path &path,
                               const QImage &image, const char *format);

} // namespace tav::platform::qt
