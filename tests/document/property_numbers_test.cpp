#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "document/property_numbers.h"

namespace tav {
namespace {

TEST(PropertyNumbersTest, ReadsTheLeadingNumberAndZeroForEverythingElse) {
  const struct {
    const char *text;
    float value;
  } cases[] = {
      {"1.5", 1.5f},    {"  -2.25", -2.25f}, {"+3", 3.0f},  {"12abc", 12.0f},
      {"abc", 0.0f},    {"", 0.0f},          {"+-1", 0.0f}, {"1e3", 1000.0f},
      {"1e39", 0.0f},   {"-1e39", 0.0f},     {"inf", 0.0f}, {"nan", 0.0f},
      {"1e-400", 0.0f},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
  // Only the first characters are read.
  EXPECT_EQ(ReadNumber("123456789012345678", 14), 12345678901234.0f);
  EXPECT_EQ(ReadNumber("1234", 2), 12.0f);
}

TEST(PropertyNumbersTest, SnapsToThousandthsWithHalvesTowardZero) {
  EXPECT_EQ(SnapToThousandth(0.0004f), 0.0f);
  EXPECT_EQ(SnapToThousandth(-0.0004f), 0.0f);
  EXPECT_FALSE(std::signbit(SnapToThousandth(-0.0004f)));
  EXPECT_EQ(SnapToThousandth(12.3456f), 12.346f);
  EXPECT_EQ(SnapToThousandth(0.75f), 0.75f);
  EXPECT_EQ(ReadSnapped("0.12345"), 0.123f);
}

// The nearest float to a decimal, as the dialogs read typed text.
float FloatOf(const std::string &decimal) {
  float value = 0.0f;
  std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  return value;
}

// A typed exact half goes toward zero whether its nearest float lies above
// the decimal (0.0015, 0.0005, 0.0035) or below it (0.0025).
TEST(PropertyNumbersTest, TypedHalvesGoTowardZeroWhereverTheirFloatLies) {
  ASSERT_GT(double{0.0015f}, 0.0015);
  ASSERT_LT(double{0.0025f}, 0.0025);
  const struct {
    const char *typed;
    const char *snapped;
  } cases[] = {
      {"0.0015", "0.001"},    {"0.0005", "0"},       {"0.0025", "0.002"},
      {"0.0035", "0.003"},    {"-0.0015", "-0.001"}, {"-0.0005", "0"},
      {"-0.0025", "-0.002"},  {"1.0005", "1"},       {"12.3455", "12.345"},
      {"-7.0035", "-7.003"},  {"100.0005", "100"},   {"2048.0015", "2048.001"},
      {"0.00151", "0.002"},   {"0.00149", "0.001"},  {"-0.00151", "-0.002"},
      {"12.3456", "12.346"},  {"0.75", "0.75"},      {"1e10", "1e10"},
      {"-3.4e38", "-3.4e38"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(SnapToThousandth(FloatOf(c.typed)), FloatOf(c.snapped))
        << c.typed;
    EXPECT_EQ(ReadSnapped(c.typed), FloatOf(c.snapped)) << c.typed;
  }
  EXPECT_FALSE(std::signbit(SnapToThousandth(FloatOf("-0.0005"))));
  EXPECT_FALSE(std::signbit(ReadSnapped("-0.0005")));

  // Every half of a thousandth up to 200 in magnitude.
  for (int m = 0; m <= 200000; ++m) {
    const std::string whole = std::to_string(m);
    ASSERT_EQ(SnapToThousandth(FloatOf(whole + ".5e-3")),
              FloatOf(whole + "e-3"))
        << whole << ".5e-3";
    ASSERT_EQ(SnapToThousandth(FloatOf("-" + whole + ".5e-3")),
              FloatOf("-" + whole + "e-3"))
        << "-" << whole << ".5e-3";
  }
}

// Only the float that stands for the half is taken as the half: its
// neighbours are other decimals and round to the nearer multiple.
TEST(PropertyNumbersTest, TheNeighboursOfAHalfAreNoHalves) {
  const float half = FloatOf("0.0015");
  EXPECT_EQ(SnapToThousandth(std::nextafter(half, 1.0f)), FloatOf("0.002"));
  EXPECT_EQ(SnapToThousandth(std::nextafter(half, 0.0f)), FloatOf("0.001"));
  const float belowHalf = FloatOf("0.0025");
  EXPECT_EQ(SnapToThousandth(std::nextafter(belowHalf, 1.0f)),
            FloatOf("0.003"));
  // Typed digits beyond a float's still count: these texts read as the
  // same float as "0.0015".
  ASSERT_EQ(FloatOf("0.00150000001"), half);
  EXPECT_EQ(ReadSnapped("0.00150000001"), FloatOf("0.002"));
  EXPECT_EQ(ReadSnapped("-0.00150000001"), FloatOf("-0.002"));
  EXPECT_EQ(ReadSnapped("0.00149999999"), FloatOf("0.001"));
}

TEST(PropertyNumbersTest, ShowsFiveSignificantDigits) {
  EXPECT_EQ(ShownNumber(1.234567), "1.2346");
  EXPECT_EQ(ShownNumber(20.0), "20");
  EXPECT_EQ(ShownNumber(-0.0), "0");
  EXPECT_EQ(ShownNumber(1234567.0), "1.2346e+06");
  EXPECT_EQ(ShownSnapped(12.3456), "12.346");
  EXPECT_EQ(ShownSnapped(0.123456), "0.123");
  // Snapped values keep their three decimals below 100; the exact halves
  // shown are the ones typed.
  EXPECT_EQ(ShownSnapped(0.0015f), "0.001");
  EXPECT_EQ(ShownSnapped(0.0005f), "0");
  EXPECT_EQ(ShownSnapped(-0.0015f), "-0.001");
  EXPECT_EQ(ShownSnapped(-0.0005f), "0");
  EXPECT_EQ(ShownSnapped(0.0025f), "0.002");
  EXPECT_EQ(ShownSnapped(12.3455f), "12.345");
}

TEST(PropertyNumbersTest, IntegerEntriesLieStrictlyBetweenTheBounds) {
  EXPECT_EQ(InOpenRange(1u, 1, 128), std::nullopt);
  EXPECT_EQ(InOpenRange(2u, 1, 128), 2u);
  EXPECT_EQ(InOpenRange(127u, 1, 128), 127u);
  EXPECT_EQ(InOpenRange(128u, 1, 128), std::nullopt);
  EXPECT_EQ(InOpenRange(std::nullopt, 1, 128), std::nullopt);
}

} // namespace
} // namespace tav
