#include "export/number_forms.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <ostream>

#include "export/export_notes.h"
#include "geometry/angles.h"

namespace tav {
namespace {

constexpr int kComponentDigits = 5;
constexpr int kNumberDigits = 6;

char *Put(char *first, std::string_view text) {
  std::memcpy(first, text.data(), text.size());
  return first + text.size();
}

// Below this magnitude a vector component is rounding noise of the
// transform arithmetic (a shear factor of 1e-15 of a turned object).
constexpr double kComponentNoise = 1e-9;

// std::to_chars in general format with a precision produces exactly the
// text of printf's %.Ng. No renderer reads "nan" or "inf": a value that is
// not finite is written as 0. Negative zero is written as 0: "-0" only
// says that a rounding came from below.
char *General(char *first, double value, int digits) {
  if (!std::isfinite(value) || value == 0.0)
    return Put(first, "0");
  return std::to_chars(first, first + kMaxNumberChars, value,
                       std::chars_format::general, digits)
      .ptr;
}

template <typename Component>
char *Triple(char *first, double a, double b, double c, Component component) {
  first = Put(first, "< ");
  first = component(first, a);
  first = Put(first, ", ");
  first = component(first, b);
  first = Put(first, ", ");
  first = component(first, c);
  return Put(first, " >");
}

// The colour component as the renderers read it: a fraction of full
// intensity, rounded to a float.
double ColourFraction(std::uint8_t c) { return static_cast<float>(c / 255.0); }

template <typename Format> NumberText Text(Format format) {
  NumberText text;
  text.SetEnd(format(text.Begin()));
  return text;
}

void Write(std::ostream &out, const NumberText &text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The export notes hear of every value written as 0 in its place.
void CheckFinite(std::ostream &out, std::initializer_list<double> values) {
  for (const double value : values) {
    if (!std::isfinite(value)) {
      NoteNonFiniteNumber(out);
      return;
    }
  }
}

char *FormatComponent(char *first, double value) {
  if (std::fabs(value) < kComponentNoise)
    return Put(first, "0");
  return General(first, value, kComponentDigits);
}

char *FormatUnsigned(char *first, unsigned long long value) {
  return std::to_chars(first, first + kMaxNumberChars, value).ptr;
}

char *FormatAngles(char *first, float x, float y, float z) {
  return Triple(first, RadiansToDegrees(x), RadiansToDegrees(y),
                RadiansToDegrees(z), FormatComponent);
}

char *FormatColour(char *first, std::uint8_t r, std::uint8_t g,
                   std::uint8_t b) {
  return Triple(first, ColourFraction(r), ColourFraction(g), ColourFraction(b),
                FormatNumber);
}

NumberText ComponentText(double value) {
  return Text([&](char *p) { return FormatComponent(p, value); });
}

NumberText NumberFormText(double value) {
  return Text([&](char *p) { return FormatNumber(p, value); });
}

NumberText AnglesText(float x, float y, float z) {
  return Text([&](char *p) { return FormatAngles(p, x, y, z); });
}

NumberText ColourText(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Text([&](char *p) { return FormatColour(p, r, g, b); });
}

} // namespace

char *FormatNumber(char *first, double value) {
  return General(first, value, kNumberDigits);
}

char *FormatVector(char *first, float x, float y, float z) {
  return Triple(first, x, y, z, FormatComponent);
}

NumberText VectorText(float x, float y, float z) {
  return Text([&](char *p) { return FormatVector(p, x, y, z); });
}

void WriteComponent(std::ostream &out, double value) {
  CheckFinite(out, {value});
  Write(out, ComponentText(value));
}
void WriteNumber(std::ostream &out, double value) {
  CheckFinite(out, {value});
  Write(out, NumberFormText(value));
}
void WriteUnsigned(std::ostream &out, unsigned long long value) {
  Write(out, Text([&](char *p) { return FormatUnsigned(p, value); }));
}
void WriteVector(std::ostream &out, float x, float y, float z) {
  CheckFinite(out, {x, y, z});
  Write(out, VectorText(x, y, z));
}
void WriteVector(std::ostream &out, const Vector3 &v) {
  WriteVector(out, v.x, v.y, v.z);
}
void WriteAngles(std::ostream &out, float x, float y, float z) {
  CheckFinite(out, {x, y, z});
  Write(out, AnglesText(x, y, z));
}
void WriteAngles(std::ostream &out, const Vector3 &v) {
  WriteAngles(out, v.x, v.y, v.z);
}
void WriteColour(std::ostream &out, std::uint8_t r, std::uint8_t g,
                 std::uint8_t b) {
  Write(out, ColourText(r, g, b));
}

void AppendComponent(std::string &out, double value) {
  out += ComponentText(value).View();
}
void AppendUnsigned(std::string &out, unsigned long long value) {
  out += Text([&](char *p) { return FormatUnsigned(p, value); }).View();
}
void AppendVector(std::string &out, float x, float y, float z) {
  out += VectorText(x, y, z).View();
}
void AppendVector(std::string &out, const Vector3 &v) {
  out += VectorText(v).View();
}

} // namespace tav
