#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "export/render_command.h"

namespace tav {

// Builds a renderer's command line text and its argument vector together:
// each option is one argument, and the text is the options as the command
// line shows them.
class CommandBuilder {
public:
  explicit CommandBuilder(RenderCommand &command) : command_(command) {}

  // Adds text that is no argument of its own (separating blanks).
  void Text(std::string_view text) { command_.text += text; }
  // Adds an argument and its text.
  void Argument(std::string argument) {
    command_.text += argument;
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
  RenderCommand &command_;
};

} // namespace tav
