/*
 * Checks the clean-up of include sources: a table of source and expected texts goes through
 * NormaliseIncludeText, and one declaration goes through NormaliseIncludeFile to show that the
 * stream version applies the same rules to a whole source.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "document/include_normaliser.h"

namespace tav {
namespace {

TEST(IncludeNormaliserTest, RulesOfTheCleanUp) {
  struct Case {
    const char *what;
    std::string source;
    std::string expected;
    // When true, \x7F follows the line end put after a closing brace that returns to depth zero;
    // the inner {b} of "x{a{b}c}y{}" gets none.
    bool mark = false;
  };
  const Case cases[] = {
      {"tab to three blanks", "a\tb", "a   b"},
      {"tab inside a comment", "x/*\t*/y", "x   y"},
      {"division slash removed", "a / b/c", "a  bc"},
      {"multiplication kept", "2*3", "2*3"},
      {"runs of empty lines", "a\n\n\nb\n \nc", "a\nb\n \nc"},
      {"line comment", "a // c { = }\nb", "a \nb"},
      {"block comment joins lines", "a/* x\n y */b\n", "ab\n"},
      {"nested comments", "a/* 1 /* 2 */ 3 */b", "ab"},
      {"twice nested", "a/* 1 /* 2 /* 3 */ 2 */ 1 */b", "ab"},
      {"slashes inside a block comment", "a/* http://x */b\nc", "ab\nc"},
      {"top-level equals", "#declare A = 1", "#declare A \n=\n 1"},
      {"equals inside braces", "{a=b}", "{\na=b}\n"},
      {"top-level blocks", "x{a{b}c}y", "x{\na{b}c}\ny"},
      {"marked block ends", "x{a{b}c}y{}", "x{\na{b}c}\n\x7Fy{\n}\n\x7F", true},
      {"braces and equals in comments", "/* { = */x{}// }\n", "x{\n}\n\n"},
      {"carriage returns of line ends", "a\r\n\r\nb\rc", "a\nb\rc"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(NormaliseIncludeText(c.source, c.mark), c.expected) << c.what;
  }
}

TEST(IncludeNormaliserTest, StreamsReadTheWholeSource) {
  std::istringstream source("#declare T = texture {\tpigment { P }\n}\n");
  std::ostringstream destination;
  NormaliseIncludeFile(source, destination, true);
  // The last line end is the source's own: the mark stands before it, so it does not count as an
  // empty line and is kept.
  EXPECT_EQ(destination.str(),
            "#declare T \n=\n texture {\n   pigment { P }\n}\n\x7F\n");
}

} // namespace
} // namespace tav
