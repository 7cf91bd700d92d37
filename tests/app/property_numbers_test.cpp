#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/property_numbers.h"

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

TEST(PropertyNumbersTest, ShowsFiveSignificantDigits) {
  EXPECT_EQ(ShownNumber(1.234567), "1.2346");
  EXPECT_EQ(ShownNumber(20.0), "20");
  EXPECT_EQ(ShownNumber(-0.0), "0");
  EXPECT_EQ(ShownNumber(1234567.0), "1.2346e+06");
  EXPECT_EQ(ShownSnapped(12.3456), "12.346");
  EXPECT_EQ(ShownSnapped(0.123456), "0.123");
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
