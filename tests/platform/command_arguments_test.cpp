#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_arguments.h"

namespace tav::platform {
namespace {

// A command of every kind of option: a flag, a once-flag, a value option,
// a once-value option and one whose check refuses "bad".
struct Parsed {
  std::string operand;
  bool flag = false;
  bool once = false;
  std::string value;
  std::string onceValue;
  std::string checked;
  std::string error;
  bool ok = false;
};

Parsed Parse(const std::vector<std::string> &words) {
  Parsed p;
  CommandArguments parser("scene file", p.operand);
  parser.Flag("--flag", p.flag, true)
      .Flag("--once", p.once, true, CommandArguments::Repeat::Refused)
      .Value("-v", p.value)
      .Value("-1", p.onceValue, CommandArguments::Repeat::Refused)
      .Value("-c", [&p](const std::string &value, std::string &error) {
        if (value == "bad") {
          error = "not a good value: " + value;
          return false;
        }
        p.checked = value;
        return true;
      });
  p.ok = parser.Parse(words, p.error);
  return p;
}

TEST(CommandArgumentsTest, OptionsSetTheirVariablesInAnyOrder) {
  const Parsed p = Parse({"-v", "a", "s.tav", "--flag", "-c", "-x", "--once",
                          "-1", "-", "-v", "b"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.operand, "s.tav");
  EXPECT_TRUE(p.flag);
  EXPECT_TRUE(p.once);
  // A value is the next word, whatever it is; a repeated option replaces.
  EXPECT_EQ(p.checked, "-x");
  EXPECT_EQ(p.onceValue, "-");
  EXPECT_EQ(p.value, "b");
  const Parsed alone = Parse({"s.tav"});
  ASSERT_TRUE(alone.ok);
  EXPECT_FALSE(alone.flag);
  EXPECT_EQ(alone.value, "");
}

TEST(CommandArgumentsTest, TheFirstMistakeEndsTheReadingWithItsMessage) {
  const struct {
    std::vector<std::string> words;
    const char *error;
  } cases[] = {
      {{}, "no scene file given"},
      {{"--flag"}, "no scene file given"},
      {{""}, "no scene file given"},
      {{"s.tav", ""}, "no scene file given"},
      {{"s.tav", "t.tav"}, "more than one scene file: t.tav"},
      {{"s.tav", "-x"}, "unknown option: -x"},
      {{"s.tav", "-"}, "unknown option: -"},
      {{"s.tav", "--fla"}, "unknown option: --fla"},
      {{"s.tav", "-v"}, "option -v needs a value"},
      {{"s.tav", "-c", "bad"}, "not a good value: bad"},
      {{"s.tav", "--once", "--once"}, "option --once given more than once"},
      {{"s.tav", "-1", "a", "-1", "b"}, "option -1 given more than once"},
      // The first mistake is the one told.
      {{"-x", "s.tav", "t.tav"}, "unknown option: -x"},
      {{"s.tav", "t.tav", "-v"}, "more than one scene file: t.tav"},
  };
  for (const auto &c : cases) {
    const Parsed p = Parse(c.words);
    EXPECT_FALSE(p.ok) << c.error;
    EXPECT_EQ(p.error, c.error);
  }
}

} // namespace
} // namespace tav::platform
