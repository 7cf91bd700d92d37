#include "platform/command_arguments.h"

#include <algorithm>
#include <utility>

namespace tav::platform {

CommandArguments::CommandArguments(std::string_view operandName,
                                   std::string &operand)
    : operandName_(operandName), operand_(operand) {}

CommandArguments &CommandArguments::Flag(std::string_view name, bool &target,
                                         bool value, Repeat repeat) {
  options_.push_back({name, false, repeat, &target, value, {}});
  return *this;
}

CommandArguments &CommandArguments::Value(std::string_view name,
                                          std::string &target, Repeat repeat) {
  return Value(
      name,
      [&target](const std::string &value, std::string &) {
        target = value;
        return true;
      },
      repeat);
}

CommandArguments &CommandArguments::Value(std::string_view name, Take take,
                                          Repeat repeat) {
  options_.push_back({name, true, repeat, nullptr, true, std::move(take)});
  return *this;
}

bool CommandArguments::Parse(std::span<const std::string> words,
                             std::string &error) const {
  std::vector<bool> given(options_.size(), false);
  bool haveOperand = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string &word = words[i];
    if (!word.starts_with('-')) {
      // An empty word names no file.
      if (word.empty()) {
        error = "no " + std::string(operandName_) + " given";
        return false;
      }
      if (haveOperand) {
        error = "more than one " + std::string(operandName_) + ": " + word;
        return false;
      }
      operand_ = word;
      haveOperand = true;
      continue;
    }
    const auto found =
        std::find_if(options_.begin(), options_.end(),
                     [&](const Option &option) { return option.name == word; });
    if (found == options_.end()) {
      error = "unknown option: " + word;
      return false;
    }
    const auto index = static_cast<std::size_t>(found - options_.begin());
    if (given[index] && found->repeat == Repeat::Refused) {
      error = "option " + word + " given more than once";
      return false;
    }
    given[index] = true;
    if (!found->takesValue) {
      *found->flag = found->flagValue;
      continue;
    }
    if (i + 1 >= words.size()) {
      error = "option " + word + " needs a value";
      return false;
    }
    if (!found->take(words[++i], error))
      return false;
  }
  if (!haveOperand) {
    error = "no " + std::string(operandName_) + " given";
    return false;
  }
  return true;
}

} // namespace tav::platform
