#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "export/targa_image.h"

namespace tav {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Header(int type, int width, int height, int depth, int descriptor,
             int idLength = 0) {
  Bytes header(18, 0);
  header[0] = static_cast<std::uint8_t>(idLength);
  header[2] = static_cast<std::uint8_t>(type);
  header[12] = static_cast<std::uint8_t>(width);
  header[13] = static_cast<std::uint8_t>(width >> 8);
  header[14] = static_cast<std::uint8_t>(height);
  header[15] = static_cast<std::uint8_t>(height >> 8);
  header[16] = static_cast<std::uint8_t>(depth);
  header[17] = static_cast<std::uint8_t>(descriptor);
  header.resize(header.size() + static_cast<std::size_t>(idLength), 'x');
  return header;
}

Bytes Join(Bytes a, const Bytes &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Red, green / blue, white as RGBA from the top row down.
const Bytes kPicture = {255, 0, 0,   255, 0,   255, 0,   255,
                        0,   0, 255, 255, 255, 255, 255, 255};

TEST(TargaImageTest, ReadsThePixelLayoutsTheRenderersWrite) {
  struct Case {
    const char *what;
    Bytes file;
    Bytes expected;
  } cases[] = {
      {"plain, top row first",
       Join(Header(2, 2, 2, 24, 0x20),
            {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255}),
       kPicture},
      {"plain, bottom row first, with an id",
       Join(Header(2, 2, 2, 24, 0, 3),
            {255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 255, 0}),
       kPicture},
      {"32 bits keep their alpha",
       Join(Header(2, 1, 1, 32, 0x28), {10, 20, 30, 40}),
       {30, 20, 10, 40}},
      {"run-length: a run and a literal packet",
       Join(Header(10, 3, 1, 24, 0x20), {0x81, 0, 0, 255, 0x00, 255, 0, 0}),
       {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255}},
      {"grey",
       Join(Header(3, 2, 1, 8, 0x20), {0, 200}),
       {0, 0, 0, 255, 200, 200, 200, 255}},
  };
  for (const Case &c : cases) {
    const auto image = DecodeTarga(c.file);
    ASSERT_TRUE(image) << c.what;
    EXPECT_EQ(image->pixels, c.expected) << c.what;
  }
  const auto image = DecodeTarga(cases[0].file);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
}

TEST(TargaImageTest, RefusesWhatItCannotReadWhole) {
  const Bytes plain = Join(Header(2, 2, 1, 24, 0x20), {1, 2, 3, 4, 5, 6});
  Bytes colourMapped = plain;
  colourMapped[1] = 1;
  struct Case {
    const char *what;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"a header alone cut short", Bytes(plain.begin(), plain.begin() + 10)},
      {"pixels cut short", Bytes(plain.begin(), plain.end() - 1)},
      {"a colour map", colourMapped},
      {"16 bits", Join(Header(2, 1, 1, 16, 0x20), {1, 2})},
      {"no pixels", Header(2, 0, 5, 24, 0x20)},
      {"a run past the last pixel",
       Join(Header(10, 2, 1, 24, 0x20), {0x82, 1, 2, 3})},
      {"a literal packet cut short",
       Join(Header(10, 2, 1, 24, 0x20), {0x01, 1, 2, 3})},
      {"a compressed file without its packets", Header(10, 2, 1, 24, 0x20)},
  };
  for (const Case &c : cases)
    EXPECT_FALSE(DecodeTarga(c.file)) << c.what;
}

} // namespace
} // namespace tav
