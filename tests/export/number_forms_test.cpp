#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>

#include "export/number_forms.h"

namespace tav {
namespace {

std::string Printf(const char *format, auto... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// The forms as the exporters write them.
std::string Component(double value) {
  std::string text;
  AppendComponent(text, value);
  return text;
}
std::string Number(double value) {
  std::ostringstream out;
  WriteNumber(out, value);
  return out.str();
}
std::string Angles(float x, float y, float z) {
  std::ostringstream out;
  WriteAngles(out, x, y, z);
  return out.str();
}

// Values at every boundary of the general notation: the switch to exponents
// at 1e-4 and at 1e5 (1e6 for six digits), rounding that carries into a new
// digit or a new exponent, negative zero, and the ends of the float and
// double ranges.
const double kValues[] = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.5,
    20.0,
    1.0 / 3.0,
    -2.0 / 3.0,
    3.141592653589793,
    123.456,
    12345.0,
    99999.0,
    99999.5,
    99999.4,
    100000.0,
    1e5,
    -1e5,
    123456.0,
    999999.0,
    999999.5,
    1e6,
    1e-4,
    0.0001,
    0.00010001,
    0.000099999,
    0.0000999995,
    0.00009999949,
    1e-5,
    -1e-5,
    9.99995,
    9.999949,
    9.9999951,
    0.999995,
    0.9999995,
    1.00005,
    1.000005,
    2.5,
    0.125,
    1.5e-7,
    6.02214076e23,
    -1.602176634e-19,
    1e100,
    1e-100,
    1e300,
    static_cast<double>(std::numeric_limits<float>::max()),
    static_cast<double>(std::numeric_limits<float>::min()),
    static_cast<double>(std::numeric_limits<float>::denorm_min()),
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
};

// Values that are not finite are written as 0: no renderer reads "inf".
// Negative zero is 0 too, and so is a component below 1e-9.
TEST(NumberFormsTest, ComponentAndNumberMatchTheGeneralConversion) {
  const auto expected = [](const char *format, auto value, double noise) {
    const double v = static_cast<double>(value);
    const bool zero = !std::isfinite(v) || v == 0.0 || std::fabs(v) < noise;
    return zero ? std::string("0") : Printf(format, value);
  };
  for (double value : kValues) {
    SCOPED_TRACE(Printf("%.17g", value));
    EXPECT_EQ(Component(value), expected("%.5g", value, 1e-9));
    EXPECT_EQ(Number(value),
              expected("%.6Lg", static_cast<long double>(value), 0.0));
    // The vector components are floats (the largest doubles overflow).
    const float f = static_cast<float>(value);
    EXPECT_EQ(Component(f), expected("%.5g", f, 1e-9));
  }
  EXPECT_EQ(Component(std::nan("")), "0");
  EXPECT_EQ(Number(-std::nan("")), "0");
}

TEST(NumberFormsTest, RandomValuesMatchTheGeneralConversion) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 20000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // Mantissa and exponent spread over the range the exporters meet.
    const double mantissa = static_cast<double>(state % 2000001) / 1e6 - 1.0;
    const int exponent = static_cast<int>((state >> 32) % 25) - 12;
    const double value = mantissa * std::pow(10.0, exponent);
    const float f = static_cast<float>(value);
    ASSERT_EQ(Component(f),
              std::fabs(f) < 1e-9 ? std::string("0") : Printf("%.5g", f))
        << value;
    ASSERT_EQ(Number(value), Printf("%.6Lg", static_cast<long double>(value)))
        << value;
  }
}

TEST(NumberFormsTest, VectorAngleColourAndUnsignedForms) {
  std::ostringstream out;
  WriteVector(out, Vector3(1.0f, -0.0f, 123456.0f));
  out << '|';
  WriteVector(out, 0.5f, 1e-5f, 20.0f);
  out << '|';
  WriteAngles(out, Vector3(3.14159274f, -1.57079637f, 0.0f));
  out << '|';
  WriteColour(out, 255, 128, 0);
  out << '|';
  WriteNumber(out, 0.1f);
  out << '|';
  WriteUnsigned(out, 4000000000u);
  EXPECT_EQ(out.str(), "< 1, 0, 1.2346e+05 >|< 0.5, 1e-05, 20 >|"
                       "< 180, -90, 0 >|< 1, 0.501961, 0 >|0.1|4000000000");

  // The same texts appended to a caller's string.
  std::string text = "scale ";
  AppendVector(text, 1.0f, -0.0f, 123456.0f);
  text += ' ';
  AppendComponent(text, 9.99995);
  text += ' ';
  AppendUnsigned(text, 8u);
  EXPECT_EQ(text,
            "scale < 1, 0, 1.2346e+05 > " + Printf("%.5g", 9.99995) + " 8");
}

// What the rounding of the transform arithmetic leaves: a turn of -0
// radians and shear factors of 1e-15 are written as 0, in every form;
// values from 1e-9 on keep their exponent.
TEST(NumberFormsTest, RoundingNoiseIsWrittenAsZero) {
  struct Case {
    double value;
    const char *component;
    const char *number;
  } cases[] = {
      {-0.0, "0", "0"},
      {1.1842e-15, "0", "1.1842e-15"},
      {-9.99e-10, "0", "-9.99e-10"},
      {1e-9, "1e-09", "1e-09"},
      {-2.4148e-06, "-2.4148e-06", "-2.4148e-06"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(Printf("%.17g", c.value));
    EXPECT_EQ(Component(c.value), c.component);
    EXPECT_EQ(Number(c.value), c.number);
  }
  EXPECT_EQ(Angles(-0.0f, -1e-12f, 0.0f), "< 0, 0, 0 >");
  EXPECT_EQ(VectorText(-0.0f, 1e-10f, -1e-10f).View(), "< 0, 0, 0 >");
}

TEST(NumberFormsTest, AnglesAreDegreesOfTheDoubleQuotient) {
  for (float radians : {0.1f, 1.0f, -2.5f, 6.2831855f, 1e-6f}) {
    const double degrees = radians / 3.141592653589793 * 180.0f;
    EXPECT_EQ(Angles(radians, 0.0f, 0.0f), Printf("< %.5g, 0, 0 >", degrees));
  }
}

TEST(NumberFormsTest, LongestTextsFitTheBuffer) {
  const double lowest = -std::numeric_limits<double>::denorm_min();
  const float big = -std::numeric_limits<float>::max();
  const NumberText vector = VectorText(big, big, big);
  EXPECT_EQ(vector.View(), Printf("< %.5g, %.5g, %.5g >", big, big, big));
  EXPECT_LE(Number(lowest).size(), kMaxNumberChars);
  EXPECT_LE(Component(-std::numeric_limits<double>::max()).size(),
            kMaxNumberChars);
}

} // namespace
} // namespace tav
