#include "export/targa_image.h"

#include <cstddef>
#include <utility>

namespace tav {
namespace {

constexpr std::size_t kHeaderSize = 18;
// Pictures larger than this are refused rather than allocated.
constexpr std::uint64_t kMaxPixels = 1ull << 28;

int Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

} // namespace

std::optional<RgbaImage> DecodeTarga(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize)
    return std::nullopt;
  const std::size_t idLength = bytes[0];
  const int colourMapType = bytes[1];
  const int type = bytes[2];
  const int width = Word(bytes, 12);
  const int height = Word(bytes, 14);
  const int depth = bytes[16];
  const int descriptor = bytes[17];
  const bool grey = type == 3 || type == 11;
  const bool encoded = type == 10 || type == 11;
  if (colourMapType != 0 || !(type == 2 || type == 3 || encoded) ||
      width == 0 || height == 0)
    return std::nullopt;
  if (grey ? depth != 8 : depth != 24 && depth != 32)
    return std::nullopt;
  const std::uint64_t count =
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (count > kMaxPixels)
    return std::nullopt;

  const std::size_t pixelSize = static_cast<std::size_t>(depth / 8);
  std::size_t at = kHeaderSize + idLength;
  RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(count) * 4);

  // The pixels in file order; rows are turned round afterwards.
  std::size_t written = 0;
  auto put = [&](std::size_t from) {
    std::uint8_t *out = &image.pixels[written * 4];
    if (grey) {
      out[0] = out[1] = out[2] = bytes[from];
      out[3] = 255;
    } else {
      out[0] = bytes[from + 2];
      out[1] = bytes[from + 1];
      out[2] = bytes[from];
      out[3] = pixelSize == 4 ? bytes[from + 3] : 255;
    }
    ++written;
  };
  while (written < count) {
    if (!encoded) {
      if (bytes.size() - at < pixelSize)
        return std::nullopt;
      put(at);
      at += pixelSize;
      continue;
    }
    if (at >= bytes.size())
      return std::nullopt;
    const int packet = bytes[at++];
    const std::size_t run = static_cast<std::size_t>(packet & 0x7F) + 1;
    if (run > count - written)
      return std::nullopt;
    if (packet & 0x80) {
      if (bytes.size() - at < pixelSize)
        return std::nullopt;
      for (std::size_t i = 0; i < run; ++i)
        put(at);
      at += pixelSize;
    } else {
      if ((bytes.size() - at) / pixelSize < run)
        return std::nullopt;
      for (std::size_t i = 0; i < run; ++i, at += pixelSize)
        put(at);
    }
  }

  // Bit 5 of the descriptor: the first row is the top one; otherwise the
  // file starts at the bottom. Right-to-left files (bit 4) do not occur.
  if (!(descriptor & 0x20)) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
      for (std::size_t i = 0; i < rowBytes; ++i)
        std::swap(
            image.pixels[static_cast<std::size_t>(top) * rowBytes + i],
            image.pixels[static_cast<std::size_t>(bottom) * rowBytes + i]);
  }
  return image;
}

} // namespace tav
