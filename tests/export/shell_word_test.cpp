#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "export/shell_word.h"
#include "golden_scene.h"
#include "platform/program_start.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// What sh makes of the quoted word: it prints the word back.
std::string AsShReadsIt(const std::string &quoted, const fs::path &dir) {
  const fs::path output = dir / "printed";
  const platform::ProgramRun run = platform::RunProgramAndWait(
      "sh", {"-c", "printf '%s' " + quoted}, dir.string(), output.string());
  EXPECT_TRUE(run.started) << run.error;
  EXPECT_EQ(run.exitStatus, 0) << quoted;
  return test::ReadBytes(output);
}

TEST(ShellWordTest, ShReadsEveryWordBackUnchanged) {
  struct Case {
    std::string word;
    std::string quoted;
  } cases[] = {
      {"/usr/bin/povray", "/usr/bin/povray"},
      {"-i/home/me/scenes/A_1.pov", "-i/home/me/scenes/A_1.pov"},
      {"+A0.15", "+A0.15"},
      {"", "''"},
      {"-o/home/a b/S.tga", "'-o/home/a b/S.tga'"},
      {"it's", "'it'\\''s'"},
      {"a$(touch x)b.pov", "'a$(touch x)b.pov'"},
      {"`touch x`", "'`touch x`'"},
      {"c:\\ray\\pov", "'c:\\ray\\pov'"},
      {"a;touch x&|<>*?[]{}!", "'a;touch x&|<>*?[]{}!'"},
      {"~root", "'~root'"},
      {"#not a comment", "'#not a comment'"},
      {"A=b", "'A=b'"},
      {"\"$HOME\"", "'\"$HOME\"'"},
      {"tab\there", "'tab\there'"},
      {"''", "''\\'''\\'''"},
  };
  const fs::path dir = test::MakeTempDirectory();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(ShellWord(c.word), c.quoted);
    EXPECT_EQ(AsShReadsIt(ShellWord(c.word), dir), c.word);
    EXPECT_TRUE(FitsOneLine(c.word));
  }
  // Nothing ran but printf.
  EXPECT_FALSE(fs::exists(dir / "x"));
  fs::remove_all(dir);
}

TEST(ShellWordTest, LineBreaksAndNulDoNotFitOneLine) {
  for (const std::string &word : {std::string("a\nb"), std::string("a\rb"),
                                  std::string("a\0b", 3), std::string("\n")})
    EXPECT_FALSE(FitsOneLine(word));
}

} // namespace
} // namespace tav
