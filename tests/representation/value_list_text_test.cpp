/*
 * Pins down the text form of a float list in both directions. Tables of inputs go through
 * ParseValueList and FormatValueList separately, and a last test feeds formatted text back to the
 * parser. Parsing gives an optional, so blank text that reads as a single zero stays distinct from
 * the empty text that gives no list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "representation/value_list_text.h"

namespace tav {
namespace {

TEST(ValueListText, Reading) {
  struct Case {
    std::string text;
    std::optional<std::vector<float>> values;
  };
  const std::vector<Case> cases = {
      {"0,0.25, 0.5,   0.75", std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}},
      {"0.12345", std::vector<float>{0.123f}},
      {"", std::nullopt},
      {"abc, 0.5", std::vector<float>{0.0f, 0.5f}}, // no number gives 0
      {"0.5abc", std::vector<float>{0.5f}},         // leading number counts
      {"0.5,", std::vector<float>{0.5f, 0.0f}},     // empty piece gives 0
      {"+0.25, -1.0004", std::vector<float>{0.25f, -1.0f}},
      {"1e400, 0.5, -1e400", std::vector<float>{0.5f}}, // overflow dropped
      {"1e-400", std::vector<float>{0.0f}}, // underflow is just small
      {"1e39, inf, nan, 2", std::vector<float>{2.0f}}, // no float value
      {" 7,\t2.5e1", std::vector<float>{7.0f, 25.0f}},
      {"   ", std::vector<float>{0.0f}},
  };
  for (const Case &c : cases) {
    const auto values = ParseValueList(c.text);
    // A mismatch has to end the test here, because the comparison below dereferences c.values
    // whenever a list was parsed.
    ASSERT_EQ(values.has_value(), c.values.has_value()) << '"' << c.text << '"';
    if (values) {
      EXPECT_EQ(*values, *c.values) << '"' << c.text << '"';
    }
  }
}

TEST(ValueListText, ReadsOnlyTheFirst2047Characters) {
  // One digit and 2045 spaces put the comma at place 2047. The cut text thus ends in a comma,
  // whose empty last piece gives 0 where the uncut text would give 2.
  std::string text = "1" + std::string(2045, ' ') + ",2,3";
  // Character 2047 is the comma; "2,3" lies beyond the limit.
  const auto values = ParseValueList(text);
  ASSERT_TRUE(values);
  EXPECT_EQ(*values, (std::vector<float>{1.0f, 0.0f}));
}

TEST(ValueListText, Showing) {
  struct Case {
    std::vector<float> values;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{0.0f, 0.25f, 0.5f, 0.75f}, "0, 0.25, 0.5, 0.75"},
      {{0.12345f, 1.0f}, "0.123, 1"},
      {{-0.0001f}, "0"}, // snapped to zero, shown without a sign
      {{123456.7f}, "1.2346e+05"},
      {{-2.5f}, "-2.5"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FormatValueList(c.values), c.text);
}

TEST(ValueListText, ShownListsReadBack) {
  // With at most three decimals, formatting loses nothing of these values, so exact comparison is
  // possible.
  const std::vector<float> values = {0.0f, 0.071f, 0.5f, 0.999f, 1.0f};
  EXPECT_EQ(ParseValueList(FormatValueList(values)), values);
}

} // namespace
} // namespace tav
