/*
 * Passes Qt byte arrays and images on to the platform layer's SafeWrite as plain bytes.
 */
#include "platform/qt/qt_safe_write.h"

#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <span>

namespace tav::platform::qt {

SafeWriteResult SafeWrite(const std::filesystem::path &path,
                          const QByteArray &bytes) {
  return platform::SafeWrite(
      path, std::span<const std::uint8_t>(
                reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                static_cast<std::size_t>(bytes.size())));
}

SafeWriteResult SafeWriteImage(const std::filesystem::path &path,
                               const QImage &image, const char *format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The checks run from left to right, so a null image never reaches the encoder. When one fails,
  // the function returns before the path has been touched.
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
      !image.save(&buffer, format))
    return {false, path.string(), "The image could not be encoded."};
  buffer.close();
  return SafeWrite(path, bytes);
}

} // namespace tav::platform::qt
