#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "export/render_command.h"
#include "export/shell_word.h"

namespace tav {

// Builds a renderer's command line text and its argument vector together:
// each option is one argument, and the text is the options as the command
// line shows them, each word quoted for sh where it needs it.
class CommandBuilder {
public:
  explicit CommandBuilder(RenderCommand &command) : command_(command) {}

  // The program, the first word of the text.
  void Program(std::string_view program) { Word(program); }
  // Adds text that is no argument of its own (separating blanks).
  void Text(std::string_view text) { command_.text += text; }
  // Adds an argument and its text.
  void Argument(std::string argument) {
    Word(argument);
    command_.arguments.push_back(std::move(argument));
  }
  // " " + argument, as most options are written.
  void Option(std::string argument) {
    Text(" ");
    Argument(std::move(argument));
  }
  // argument + " ", as the Polyray options are written.
  void TrailingOption(std::string argument) {
    Argument(std::move(argument));
    Text(" ");
  }

private:
  void Word(std::string_view word) {
    command_.text += ShellWord(word);
    if (!FitsOneLine(word) && command_.batchProblem.empty())
      command_.batchProblem =
          "a file name of the renderer's command line holds a line break, "
          "which the one-line batch file cannot hold";
  }

  RenderCommand &command_;
};

} // namespace tav
