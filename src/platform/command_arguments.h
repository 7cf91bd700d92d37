#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tav::platform {

// The words after a command's name, read by the same rules for every
// command of the program:
// - a word that starts with '-' is an option: a flag stands alone, a value
//   option takes the next word, whatever it is, as its value;
// - any other word is the command's one operand (the file it works on);
// - an option given again replaces its value, unless it is declared once;
// - the first mistake ends the reading with its message: an unknown option,
//   an option without its value or with a value its check refuses, a
//   once-option given again, a second operand, no operand (an empty word
//   names none).
// The options are declared with the variables they set:
//   CommandArguments arguments("scene file", scene);
//   arguments.Flag("--json", json, true, Repeat::Refused);
//   arguments.Value("-o", output);
//   if (!arguments.Parse(words, error)) ...
class CommandArguments {
public:
  enum class Repeat { Replaces, Refused };
  // Takes the value into its variable; false, with the reason in error,
  // when the value is none the option can take.
  using Take =
      std::function<bool(const std::string &value, std::string &error)>;

  // The operand, named so in the messages ("no scene file given").
  CommandArguments(std::string_view operandName, std::string &operand);

  // The flag sets target to value.
  CommandArguments &Flag(std::string_view name, bool &target, bool value,
                         Repeat repeat = Repeat::Replaces);
  CommandArguments &Value(std::string_view name, std::string &target,
                          Repeat repeat = Repeat::Replaces);
  CommandArguments &Value(std::string_view name, Take take,
                          Repeat repeat = Repeat::Replaces);

  bool Parse(std::span<const std::string> words, std::string &error) const;

private:
  struct Option {
    std::string_view name;
    bool takesValue = false;
    Repeat repeat = Repeat::Replaces;
    bool *flag = nullptr;
    bool flagValue = true;
    Take take;
  };

  std::string_view operandName_;
  std::string &operand_;
  std::vector<Option> options_;
};

} // namespace tav::platform
