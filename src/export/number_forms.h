#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "geometry/vector3.h"

namespace tav {

// The number forms of all renderer text, formatted without allocating:
// - vector component: 5 significant digits, shortest general notation
//   (%.5g), a magnitude below 1e-9 written as 0;
// - number: 6 significant digits, general notation (%.6Lg; every value the
//   exporters hold is a float or double, which a long double holds exactly,
//   so the text is that of the double);
// - integer: plain decimal;
// - vector "< x, y, z >", angles (the vector in degrees), colour (8-bit
//   components over 255 as floats, each in number form).
// Negative zero is written as 0 in every form. A value that is not finite
// (NaN, infinity) is written as 0, which every renderer reads; the stream
// writers tell the export notes of it.

// The longest text one number of any form takes.
inline constexpr std::size_t kMaxNumberChars = 24;

// Holds one formatted text; big enough for any of the forms.
class NumberText {
public:
  static constexpr std::size_t kCapacity = 3 * kMaxNumberChars + 8;

  std::string_view View() const { return {buffer_, size_}; }
  const char *data() const { return buffer_; }
  std::size_t size() const { return size_; }

  char *Begin() { return buffer_; }
  void SetEnd(const char *end) {
    size_ = static_cast<std::size_t>(end - buffer_);
  }

private:
  char buffer_[kCapacity];
  std::size_t size_ = 0;
};

// Low-level writers: each writes at first, needs kMaxNumberChars bytes (a
// vector form 3 * kMaxNumberChars + 8) and returns the end of its text.
char *FormatNumber(char *first, double value);
char *FormatVector(char *first, float x, float y, float z);

NumberText VectorText(float x, float y, float z);
inline NumberText VectorText(const Vector3 &v) {
  return VectorText(v.x, v.y, v.z);
}

// Stream writers, used by every exporter.
void WriteComponent(std::ostream &out, double value);
void WriteNumber(std::ostream &out, double value);
void WriteUnsigned(std::ostream &out, unsigned long long value);
void WriteVector(std::ostream &out, float x, float y, float z);
void WriteVector(std::ostream &out, const Vector3 &v);
void WriteAngles(std::ostream &out, float x, float y, float z);
void WriteAngles(std::ostream &out, const Vector3 &v);
void WriteColour(std::ostream &out, std::uint8_t r, std::uint8_t g,
                 std::uint8_t b);

// String writers: append to the caller's text.
void AppendComponent(std::string &out, double value);
void AppendUnsigned(std::string &out, unsigned long long value);
void AppendVector(std::string &out, float x, float y, float z);
void AppendVector(std::string &out, const Vector3 &v);

} // namespace tav
